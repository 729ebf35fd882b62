#pragma once
// The texts of the findings, kept as the library's string table: looked up by id (1000 to
// 1047) each time a finding is made.

#include <string>

namespace Quorvan93 {

// The size check's finding for a cell whose text is not a number, which it must not call too
// large.
inline constexpr int kNotANumberText = 1047;

// The text of string id `id`; fails (error 326) for an id the table does not hold.
const std::string& ErrorMessageText(int id);

}  // namespace Quorvan93
