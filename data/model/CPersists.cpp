#include "data/model/CPersists.h"

namespace Quorvan93 {

void CPersists::Copy(const CPersists& Source) {
    items_.clear();
    for (const auto& item : Source.items_) items_.push_back(std::make_shared<CPersist1H>(*item));
}

std::shared_ptr<CPersist1H> CPersists::Item(std::int16_t index) const {
    if (index < 1 || index > Count()) return nullptr;
    return items_[static_cast<size_t>(index - 1)];
}

void CPersists::Add1H(const std::shared_ptr<CPersist1H>& aPersist) { items_.push_back(aPersist); }

std::int16_t CPersists::Find1H(const std::string&) const { return -1; }

void CPersists::Remove1H(std::int16_t index) {
    if (index < 1 || index > Count()) return;
    items_[static_cast<size_t>(index - 1)] = items_.back();
    items_.pop_back();
}

double CPersists::Sum1H(const std::string&) const { return 0; }

void CPersists::Load(const std::string&) {}

void CPersists::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
