#include "data/records/LinkPositions.h"

#include <algorithm>
#include <typeinfo>

#include "data/records/CAccount.h"
#include "data/records/CFTCCode.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CLink.h"
#include "data/records/CPayroll.h"
#include "data/records/CWTaxCode.h"
#include "data/records/RecordRevisions.h"

namespace Quorvan93 {

std::string LinkPositions::Key(const std::string& code, const std::string& Section) {
    return Section + '\t' + code;
}

// A link without its record answers empty texts, as the walk compares them.
std::string LinkPositions::Key(const CLink& link) { return Key(link.code(), link.Section()); }

// The records whose codes tell the revision when they change.
bool LinkPositions::IsKnown(const CLink& link) {
    const auto& record = link.Data();
    if (!record) return true;
    const auto& object = *record;
    const auto& type = typeid(object);
    return type == typeid(CAccount) || type == typeid(CFTCCode) || type == typeid(CGTaxCode) ||
           type == typeid(CWTaxCode) || type == typeid(CPayroll);
}

// The positions are first built when a link is looked for: reading thousands of links that
// nobody looks for builds nothing.
void LinkPositions::Clear() {
    usable_ = true;
    built_ = false;
    positions_.clear();
}

bool LinkPositions::Build(const Links& links) {
    positions_.clear();
    built_ = false;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (!IsKnown(*links[i])) {
            usable_ = false;
            positions_.clear();
            return false;
        }
        positions_[Key(*links[i])].push_back(i);
    }
    built_ = true;
    revision_ = records::IdentityRevision();
    return true;
}

void LinkPositions::Add(const Links& links) {
    if (!IsKnown(*links.back())) {
        usable_ = false;
        built_ = false;
        positions_.clear();
        return;
    }
    positions_[Key(*links.back())].push_back(links.size() - 1);
}

void LinkPositions::Removing(const Links& links, std::size_t position) {
    if (!built_ || revision_ != records::IdentityRevision()) {
        built_ = false;
        return;
    }
    auto drop = [&](std::size_t from) {
        const auto key = Key(*links[from]);
        auto& at = positions_[key];
        const auto found = std::lower_bound(at.begin(), at.end(), from);
        if (found != at.end() && *found == from) at.erase(found);
        if (at.empty()) positions_.erase(key);
    };
    drop(position);
    const std::size_t last = links.size() - 1;
    if (last == position) return;
    drop(last);
    auto& moved = positions_[Key(*links[last])];
    moved.insert(std::lower_bound(moved.begin(), moved.end(), position), position);
}

std::optional<std::int16_t> LinkPositions::Find(const Links& links, const std::string& code,
                                                const std::string& Section) {
    if (!usable_) return std::nullopt;
    if ((!built_ || revision_ != records::IdentityRevision()) && !Build(links)) return std::nullopt;
    const auto found = positions_.find(Key(code, Section));
    if (found == positions_.end() || found->second.empty()) return std::int16_t{-1};
    return static_cast<std::int16_t>(found->second.front() + 1);
}

}  // namespace Quorvan93
