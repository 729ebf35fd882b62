#include "data/records/CLinks.h"

#include "data/records/CLinkList.h"
#include "platform/Regional.h"

namespace Quorvan93 {

const std::vector<std::string>& CLinks::CellNames() {
    static const std::vector<std::string> names = {
        "G1", "G2", "G3", "G4", "G7", "G10", "G11", "G13", "G14", "G15", "G18",
        "W1", "W2", "W3", "W4", "T1", "F3",  "1A",  "1C",  "1D",  "1E",  "1F",
        "1H", "5A", "5B", "6A", "6B", "7",   "7A",  "7C",  "7D",  "7Z"};
    return names;
}

CLinks::CLinks() {
    for (const auto& cell : CellNames()) lists_.push_back(std::make_shared<CLinkList>(cell, this));
}

CLinks::~CLinks() = default;

std::shared_ptr<CLinkList> CLinks::Item(const std::string& cell) const {
    for (const auto& list : lists_)
        if (platform::EqualsNoCase(list->cell(), cell)) return list;
    return nullptr;
}

void CLinks::NoEvents(bool value) { noEvents_ = value; }
void CLinks::Copy(const CLinks& Source) { linked_ = Source.linked_; }
void CLinks::Clear() {}
void CLinks::Refresh() {}
void CLinks::Sort() {}
double CLinks::AccountAmount(const std::string&) const { return 0; }
double CLinks::Rounding(const std::string&) const { return 0; }
void CLinks::SetParent(CData* data) { parent_ = data; }
void CLinks::Load(const std::string&) {}
void CLinks::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
