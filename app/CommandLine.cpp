/*
 * Splits the command line at its double quotes and picks the path by the number of fields.
 */
#include "app/CommandLine.h"

#include "tools/clsParser.h"

namespace Quorvan {

namespace {

// Blanks only, as the desktop's trimming does; tabs stay.
std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    // "  a b " has its first non-blank at 2 and its last at 4, so three characters are kept: "a
    // b".
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string DataFilePath(const std::string& commandLine) {
    Canvora93::clsParser parser;
    const auto fields = parser.Initialize(commandLine, "\"");
    if (fields == 1) return commandLine;
    if (fields % 2 == 0 && fields >= 8) return parser.GetString(1);
    return TrimBlanks(parser.GetString(1));
}

}  // namespace Quorvan
