#pragma once
// How the link rule prompts name records and cells.

#include <string>

namespace Quorvan93 {
class CData;
}

namespace Quorvan {

// The name of a record in a question: a GST ("D0") or withholding ("D1") code as its code and
// its rate, "GST [10.0%] " (the trailing blank is the questions' own); a payroll category
// ("D2") by its name; any other record code gives an empty text. A code the statement does not
// hold is named by the code it was asked for.
std::string CodeCaption(const Quorvan93::CData& data, const std::string& Section,
                        const std::string& code);

// Two cell names joined by " and ", the one lower in a comparison without letter case first:
// "W1 and W2", "G10 and G2".
std::string JoinPair(const std::string& first, const std::string& second);

}  // namespace Quorvan

namespace Quorvan {

// The text on one line: each CR LF becomes one blank.
std::string OneLine(std::string text);

}  // namespace Quorvan
