#pragma once
// Where each record stands in the link dialog's grid, by its record code and universal code,
// so that a link change finds its rows without a walk over thousands of rows, and nothing is
// allocated per lookup. A record may stand in several rows (an account list may hold one
// number twice).

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quorvan {

class RecordRows {
public:
    void Clear() {
        sections_.clear();
        next_.clear();
        repeats_ = false;
    }

    // Makes room for about `rows` rows, `ofSection` of them of that record code.
    void Reserve(int rows, const std::string& Section, int ofSection) {
        next_.reserve(static_cast<size_t>(rows) + 1);
        CodesOf(Section).reserve(static_cast<size_t>(ofSection));
    }

    // Rows are added in growing order.
    void Add(const std::string& Section, const std::string& code, int row) {
        if (next_.size() <= static_cast<size_t>(row)) next_.resize(static_cast<size_t>(row) + 1, 0);
        auto& codes = CodesOf(Section);
        const auto [found, added] = codes.try_emplace(code, Chain{row, row});
        if (added) return;
        next_[static_cast<size_t>(found->second.last)] = row;
        found->second.last = row;
        repeats_ = true;
    }

    // Whether some record stands in more than one row: otherwise a record's first row is the
    // row of its key.
    bool HasRepeats() const { return repeats_; }

    // Calls `visit(row)` for the record's rows in order while it answers true.
    template <class Visit>
    void ForEach(const std::string& Section, const std::string& code, Visit visit) const {
        for (const auto& [section, codes] : sections_) {
            if (section != Section) continue;
            const auto found = codes.find(code);
            if (found == codes.end()) return;
            for (int row = found->second.first; row != 0; row = next_[static_cast<size_t>(row)])
                if (!visit(row)) return;
            return;
        }
    }

private:
    struct Chain {
        int first;
        int last;
    };
    using Codes = std::unordered_map<std::string, Chain>;

    Codes& CodesOf(const std::string& Section) {
        for (auto& [section, codes] : sections_)
            if (section == Section) return codes;
        return sections_.emplace_back(Section, Codes{}).second;
    }

    // A handful of record codes, each with its codes.
    std::vector<std::pair<std::string, Codes>> sections_;
    // For each row, the next row of the same record (0: none).
    std::vector<int> next_;
    bool repeats_ = false;
};

}  // namespace Quorvan
