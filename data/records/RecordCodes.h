#pragma once
// The universal codes of a list of records, without the records: what the setup merge keeps of
// the setup's records, which it only compares by code with the statement's. Codes stand at
// positions 1 to Count like the records of a RecordList, with the same limit of 32,767, and
// are looked up the same way.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/RecordIndex.h"
#include "platform/Error.h"

namespace Quorvan93::records {

class RecordCodes {
    // The code at a 1-based position, as the index confirms its candidates.
    auto CodeAt() const {
        return [this](std::int16_t position) -> std::string_view {
            return codes_[static_cast<size_t>(position - 1)];
        };
    }

public:
    static constexpr std::int32_t kMaxCount = 32767;

    std::int32_t Count() const { return static_cast<std::int32_t>(codes_.size()); }

    // The first position holding the code, or -1.
    std::int16_t Find(std::string_view code) const {
        if (!indexed_) BuildIndex();
        return index_.Find(code, CodeAt());
    }
    bool Exists(std::string_view code) const { return Find(code) != -1; }

    // Stores the code at position Count + 1, whether or not it is held; beyond 32,767 codes an
    // overflow, as RecordList's Append.
    void Append(std::string_view code) {
        if (Count() >= kMaxCount) throw platform::Error(platform::kErrOverflow);
        codes_.emplace_back(code);
        if (indexed_) index_.Insert(codes_.back(), static_cast<std::int16_t>(Count()), CodeAt());
    }

    // Append, unless the code is held already; an overflow only for a code not held, as
    // RecordList's AppendIfNew.
    void AppendIfNew(std::string code) {
        if (!indexed_) BuildIndex();
        if (Count() >= kMaxCount) {
            if (index_.Find(code, CodeAt()) != -1) return;
            throw platform::Error(platform::kErrOverflow);
        }
        const auto position = static_cast<std::int16_t>(Count() + 1);
        // The index holds a view of the code only once it is stored.
        codes_.push_back(std::move(code));
        if (!index_.Insert(codes_.back(), position, CodeAt())) codes_.pop_back();
    }

    // Room for that many codes (at most the limit), in the list and in its index, so that a list
    // read whole is not moved or rehashed as it grows.
    void Reserve(std::int32_t count) {
        const auto room = static_cast<size_t>(std::clamp(count, 0, kMaxCount));
        codes_.reserve(room);
        if (indexed_) index_.Reserve(room);
    }

    // The codes in position order.
    auto begin() const { return codes_.cbegin(); }
    auto end() const { return codes_.cend(); }

private:
    // The index is built by the first lookup, so that a list only appended to hashes nothing.
    void BuildIndex() const {
        // Room for the codes reserved too, which AppendIfNew goes on to enter.
        index_.Build(codes_.size(), codes_.capacity(), CodeAt());
        indexed_ = true;
    }

    std::vector<std::string> codes_;
    mutable RecordIndex index_;
    mutable bool indexed_ = false;
};

}  // namespace Quorvan93::records
