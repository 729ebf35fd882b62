#pragma once
// Character-wise work on the UTF-8 text held in memory, where one character may take several
// bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The UTF-8 byte order mark, with which a file says that its text is UTF-8.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// The number of characters: the bytes that begin one.
std::size_t CharacterCount(std::string_view text);
// Removes the last character, with all of its bytes; an empty text stays empty.
void DropLastCharacter(std::string& text);
// Whether the bytes are UTF-8 as text in memory is: every character in its shortest form, none
// a surrogate or beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);

}  // namespace platform
