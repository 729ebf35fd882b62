#include "data/records/RecordSupport.h"

#include <algorithm>

#include "data/model/CData.h"
#include "platform/Regional.h"
#include "tools/clsParser.h"

namespace Quorvan93::records {

bool IsOneOf(std::string_view cell, std::initializer_list<std::string_view> cells) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

std::string JoinFields(std::initializer_list<std::string> fields) {
    std::string line;
    for (const auto& field : fields) {
        if (&field != fields.begin()) line += '\t';
        line += field;
    }
    return line;
}

std::string NumberText(double value) { return platform::DoubleToText(value); }

double RateField(const Canvora93::clsParser& fields, int position) {
    return platform::Val(NumberText(fields.GetNumber(position)));
}

std::string CodeWithRate(const std::string& code, double rate) { return code + NumberText(rate); }

double RoundingOf(double amount) {
    return platform::TextToDouble(platform::FormatNumber(amount, "0.00")) -
           platform::TextToDouble(platform::FormatNumber(amount, "0"));
}

double ToCents(double amount) {
    return platform::TextToDouble(platform::FormatNumber(amount, "###########0.00"));
}

bool WritesLine(bool setup, bool isNew, const CData* statement, const char* section) {
    if (setup || !isNew) return true;
    if (statement == nullptr) throw platform::Error(platform::kErrObjectRequired);
    return statement->IsUsedSection(section);
}

}  // namespace Quorvan93::records
