#pragma once
// The line of one record in the data, backup and setup files: fields separated by single TABs,
// the record code first.

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/records/CodeHash.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

// The line split into its 1-based fields.
Canvora93::clsParser SplitFields(std::string_view line);
// The same into a parser that a reader keeps for all its lines, whose storage each line reuses
// rather than allocating its own. The fields view the line itself: they hold while it stands.
// Every record line of a file comes through here: it is split without a call of its own.
inline void SplitFields(std::string_view line, Canvora93::clsParser& fields) {
    fields.InitializeViewAtTab(line);
}

// The fields joined with a TAB between each two; a TAB, CR or LF inside a field is written as a
// blank, so that the line reads back as the same fields.
std::string JoinFields(std::initializer_list<std::string> fields);

}  // namespace Quorvan93
