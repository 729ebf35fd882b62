#include "data/model/RecordLine.h"

namespace Quorvan93 {

// The parser keeps a copy of the line, which may go before its fields are read.
Canvora93::clsParser SplitFields(std::string_view line) {
    Canvora93::clsParser parser;
    parser.Initialize(line, "\t");
    return parser;
}

std::string JoinFields(std::initializer_list<std::string> fields) {
    std::string line;
    for (const auto& field : fields) {
        if (&field != fields.begin()) line += '\t';
        // Texts from outside (a workbook's cells, a data file's names) may hold a TAB or a line
        // break, which would split the field or the line when the file is read back: each is
        // written as a blank.
        for (const char c : field) line += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    return line;
}

}  // namespace Quorvan93
