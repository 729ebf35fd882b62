#include "data/model/RecordLine.h"

namespace Quorvan93 {

Canvora93::clsParser SplitFields(const std::string& line) {
    Canvora93::clsParser parser;
    SplitFields(line, parser);
    return parser;
}

void SplitFields(const std::string& line, Canvora93::clsParser& fields) {
    static const std::string kTab = "\t";
    fields.Initialize(line, kTab);
}

std::string JoinFields(std::initializer_list<std::string> fields) {
    std::string line;
    for (const auto& field : fields) {
        if (&field != fields.begin()) line += '\t';
        line += field;
    }
    return line;
}

}  // namespace Quorvan93
