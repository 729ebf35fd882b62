#include "data/records/CLinkList.h"

#include <algorithm>
#include <array>

namespace Quorvan93 {

bool CLinkList::IsLinkOnly() const {
    if (cell_ == "1A") return linkOnly_;
    static constexpr std::array<const char*, 10> kLinkOnly = {"1F", "1H", "5A", "5B", "6A",
                                                              "6B", "7",  "7A", "7C", "7Z"};
    return std::any_of(kLinkOnly.begin(), kLinkOnly.end(),
                       [this](const char* cell) { return cell_ == cell; });
}

bool CLinkList::Exists(const std::string&, const std::string&) const { return false; }

}  // namespace Quorvan93
