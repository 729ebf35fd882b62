#pragma once
// The lines of one file refused as it is read, for the one message that names them after the
// read: a file of many bad lines is named by its first few, with how many more there were.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvan93 {

class RefusedLines {
public:
    // The line `line`, the `number`th of its file, with what became of it (`note`, shown after
    // the line and never cut short); no note where the message says it for every line.
    void Add(std::string_view line, std::int64_t number, std::string_view note = {});
    bool Empty() const { return count_ == 0; }
    // The lines as the message lists them, each begun with a line end ("\r\nLine 12: P0
    // 30/06/2024 abc"), its fields apart by a blank and a long one cut short, then how many
    // more were refused.
    std::string Listing() const;

private:
    struct Line {
        std::int64_t number = 0;
        std::string shown;
        std::string note;
    };
    // The first lines refused, as they are shown, and how many were refused in all.
    std::vector<Line> shown_;
    std::int64_t count_ = 0;
};

}  // namespace Quorvan93
