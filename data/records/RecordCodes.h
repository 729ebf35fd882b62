#pragma once
// The universal codes of a list of records, without the records: what the setup merge keeps of
// the setup's records, which it only compares by code with the statement's. Codes stand at
// positions 1 to Count like the records of a RecordList, with the same limit of 32,767, and
// are looked up the same way. They are kept side by side in one text, not a string each: a
// setup of twenty thousand accounts otherwise asked for more than half a megabyte of fresh
// memory at every read.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/RecordIndex.h"
#include "platform/Error.h"

namespace Quorvan93::records {

class RecordCodes {
    // The code at a 1-based position, as the index confirms its candidates.
    auto CodeAt() const {
        return [this](std::int16_t position) { return At(static_cast<size_t>(position - 1)); };
    }

public:
    static constexpr std::int32_t kMaxCount = 32767;

    std::int32_t Count() const { return static_cast<std::int32_t>(ends_.size()); }

    // The code at a 0-based place, in position order.
    std::string_view At(std::size_t place) const {
        const std::size_t begin = place == 0 ? 0 : ends_[place - 1];
        return std::string_view(text_).substr(begin, ends_[place] - begin);
    }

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
        Store(code);
        if (indexed_) index_.Insert(code, static_cast<std::int16_t>(Count()), CodeAt());
    }

    // Append, unless the code is held already; an overflow only for a code not held, as
    // RecordList's AppendIfNew.
    void AppendIfNew(std::string_view code) {
        if (!indexed_) BuildIndex();
        if (Count() >= kMaxCount) {
            if (index_.Find(code, CodeAt()) != -1) return;
            throw platform::Error(platform::kErrOverflow);
        }
        const auto position = static_cast<std::int16_t>(Count() + 1);
        // The index confirms against the codes stored, so the code is stored before it is
        // entered, and taken back when it was held.
        Store(code);
        if (!index_.Insert(code, position, CodeAt())) {
            text_.resize(text_.size() - code.size());
            ends_.pop_back();
        }
    }

    // Room for that many codes (at most the limit), in the list and in its index, so that a list
    // read whole is not moved or rehashed as it grows.
    void Reserve(std::int32_t count) {
        const auto room = static_cast<size_t>(std::clamp(count, 0, kMaxCount));
        ends_.reserve(room);
        text_.reserve(room * kUsualCodeBytes);
        if (indexed_) index_.Reserve(room);
    }

    // The codes in position order, as views of the text kept.
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const RecordCodes* codes, std::size_t place) : codes_(codes), place_(place) {}
        std::string_view operator*() const { return codes_->At(place_); }
        Iterator& operator++() {
            ++place_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++place_;
            return before;
        }
        Iterator operator+(difference_type n) const {
            return {codes_, static_cast<std::size_t>(static_cast<difference_type>(place_) + n)};
        }
        difference_type operator-(const Iterator& other) const {
            return static_cast<difference_type>(place_) -
                   static_cast<difference_type>(other.place_);
        }
        bool operator==(const Iterator& other) const { return place_ == other.place_; }

    private:
        const RecordCodes* codes_ = nullptr;
        std::size_t place_ = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, ends_.size()}; }

private:
    // About as long as an account number, or a tax code with its rate and variant.
    static constexpr std::size_t kUsualCodeBytes = 12;

    void Store(std::string_view code) {
        text_.append(code);
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
    // The index is built by the first lookup, so that a list only appended to hashes nothing.
    void BuildIndex() const {
        // Room for the codes reserved too, which AppendIfNew goes on to enter.
        index_.Build(ends_.size(), ends_.capacity(), CodeAt());
        indexed_ = true;
    }

    // Every code, one after the other, and where each ends in the text.
    std::string text_;
    std::vector<std::uint32_t> ends_;
    mutable RecordIndex index_;
    mutable bool indexed_ = false;
};

}  // namespace Quorvan93::records
