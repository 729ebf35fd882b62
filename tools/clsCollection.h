#pragma once
// An ordered, 1-based list of values with optional unique text keys, searchable by value.
// The link rules hand one to the link dialog as the list of cells to act on.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Variant.h"

namespace Canvora93 {

class clsCollection {
public:
    using Variant = platform::Variant;

    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    // Appends the item, under `varKey` unless it is empty; a key in use fails (457).
    void Add(const Variant& varItem, const std::string& varKey = "");
    void AddEx(const std::vector<Variant>& varItems);
    // A whole number is a position (outside 1 to Count fails with 5); any other value removes
    // the first equal item, if any.
    void Remove(const Variant& varItem);
    // Position of the first item equal to `varItem`; -1 when none.
    std::int32_t Find(const Variant& varItem) const;
    void Clear();
    // A whole number is a position (outside 1 to Count fails with 5); any other value answers
    // the first equal item, or an empty text.
    Variant Item(const Variant& varItem) const;

private:
    size_t Index(const Variant& position) const;

    std::vector<Variant> items_;
    std::vector<std::string> keys_;
};

}  // namespace Canvora93
