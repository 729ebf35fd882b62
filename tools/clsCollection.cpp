/*
 * Values and their keys sit in two parallel vectors, so an item and its key share one index and
 * every change must touch both. Whole-number arguments pass through Index, which turns a 1-based
 * position into a vector index; other values pass through Find, where -1 means no match.
 */
#include "tools/clsCollection.h"

#include <algorithm>

#include "platform/Error.h"
#include "platform/Regional.h"

namespace Canvora93 {

void clsCollection::Add(const Variant& varItem, const std::string& varKey) {
    // Keys are compared without regard to case, so "Ab" collides with "aB". The check comes before
    // both appends, so a refused item leaves the list unchanged.
    if (!varKey.empty() && std::any_of(keys_.begin(), keys_.end(), [&](const std::string& k) {
            return platform::EqualsNoCase(k, varKey);
        }))
        throw platform::Error(platform::kErrDuplicateKey);
    items_.push_back(varItem);
    keys_.push_back(varKey);
}

void clsCollection::AddEx(const std::vector<Variant>& varItems) {
    for (const auto& item : varItems) Add(item);
}

size_t clsCollection::Index(const Variant& position) const {
    const auto p = static_cast<long long>(position.ToDouble());
    // With three items, 3 gives index 2, while 0 and 4 fail.
    if (p < 1 || p > Count()) throw platform::Error(platform::kErrInvalidCall);
    return static_cast<size_t>(p - 1);
}

void clsCollection::Remove(const Variant& varItem) {
    size_t index;
    // A number such as 5 means the fifth item, even when the list holds the value 5.
    if (varItem.IsWholeNumber()) {
        index = Index(varItem);
    } else {
        const std::int32_t found = Find(varItem);
        if (found == -1) return;
        index = static_cast<size_t>(found - 1);
    }
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::int32_t clsCollection::Find(const Variant& varItem) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (Variant::Equal(items_[i], varItem)) return static_cast<std::int32_t>(i + 1);
    return -1;
}

void clsCollection::Clear() {
    items_.clear();
    keys_.clear();
}

clsCollection::Variant clsCollection::Item(const Variant& varItem) const {
    if (varItem.IsWholeNumber()) return items_[Index(varItem)];
    const std::int32_t found = Find(varItem);
    return found == -1 ? Variant(std::string{}) : items_[static_cast<size_t>(found - 1)];
}

}  // namespace Canvora93
