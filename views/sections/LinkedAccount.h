#pragma once
// The caption of an account label: the account a link-only cell's first link documents.

#include <string>

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

// "Account: " and the code of the cell's first linked record, when the cell is link-only and
// linked; otherwise the empty text.
std::string LinkedAccountCaption(const Quorvan93::CData& data, const std::string& cell);

}  // namespace Panora93
