#pragma once
// Windows-1252, the encoding of the files the system reads and writes, to and from the UTF-8
// text held in memory.

#include <string>
#include <string_view>

namespace platform {

std::string Cp1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold, and bytes that are not UTF-8, become "?".
std::string Utf8ToCp1252(std::string_view text);
// Whether every character of the UTF-8 text has a byte in the code page, so that
// Utf8ToCp1252 gives it back without a "?" of its own.
bool FitsCp1252(std::string_view text);

}  // namespace platform
