#include "data/cells/CErrors.h"

#include "platform/Error.h"

namespace Quorvan93 {

std::shared_ptr<CError> CErrors::Item(std::int32_t index) const {
    if (index < 1 || index > Count()) return nullptr;
    return entries_[static_cast<size_t>(index - 1)];
}

void CErrors::Clear() {
    while (!entries_.empty()) {
        auto entry = entries_.front();
        entries_.erase(entries_.begin());
        events.RemoveError.Raise(entry);
    }
}

bool CErrors::LogError() { return Count() > 0; }

void CErrors::ModifiedFlag(int index, bool value) {
    if (index < 0 || index > 16) throw platform::Error(platform::kErrSubscript);
    modified_[static_cast<size_t>(index)] = value;
}

bool CErrors::ModifiedFlag(int index) const {
    if (index < 0 || index > 16) throw platform::Error(platform::kErrSubscript);
    return modified_[static_cast<size_t>(index)];
}

void CErrors::CheckDocumentID() {}
void CErrors::CheckContact() {}
void CErrors::CheckTime() {}
void CErrors::CheckABN() {}
void CErrors::CheckBranch() {}
void CErrors::CheckPhone() {}
void CErrors::CheckSectionSetup(const std::string&) {}
void CErrors::CheckLink(const std::string&) {}

void CErrors::CheckMaxValue(const std::string&) {}
void CErrors::CheckNegative(const std::string&) {}
void CErrors::CheckBlank(const std::string&) {}
void CErrors::CheckReason(const std::string&, const std::vector<std::string>&) {}
void CErrors::CheckMissing(const std::string&, const std::vector<std::string>&) {}
void CErrors::CheckInstalmentRate() {}

}  // namespace Quorvan93
