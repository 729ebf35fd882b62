#pragma once
// The workbook's UTF-16 text as the UTF-8 held in memory.

#include <string>
#include <string_view>

namespace platform::workbook {

// A surrogate without its partner becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units);

}  // namespace platform::workbook
