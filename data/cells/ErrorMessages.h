#pragma once
// The texts of the findings, kept as the library's string table: looked up by id each time a
// finding is made. The texts are the messages of the findings table's rows (Findings.cpp).

#include <string>

namespace Quorvan93 {

// The text of string id `id`; fails (error 326) for an id the table does not hold.
const std::string& ErrorMessageText(int id);

}  // namespace Quorvan93
