#pragma once
// A line of a file as a message shows what was found there: its fields apart by a blank, a long
// one cut short.

#include <string>
#include <string_view>

namespace platform {

// The line's fields apart by a blank, its end cut where it runs long (followed by "..."),
// blanks at its end dropped.
std::string ShownLine(std::string_view line);

}  // namespace platform
