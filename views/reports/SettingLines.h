#pragma once
// A block of settings lines built as data: each line with the condition that prints it.

#include <initializer_list>
#include <string>
#include <vector>

namespace Panora93 {

struct SettingLine {
    bool printed;
    std::string text;
};

inline std::vector<std::string> PrintedLines(std::initializer_list<SettingLine> lines) {
    std::vector<std::string> printed;
    for (const auto& line : lines)
        if (line.printed) printed.push_back(line.text);
    return printed;
}

}  // namespace Panora93
