#include "data/records/RecordSupport.h"

#include <algorithm>
#include <cmath>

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

namespace {

// Whether the value's text reads back as the value itself, so that the way through the text
// can be skipped: so for the Double nearest to a decimal N / 10^k with N below 1E+15 and k at
// most 4 (most amounts and rates), whose text is that decimal, which either reader takes back
// to the nearest Double. Zero reads back as +0 whatever its sign, so it is left out here.
bool ReadsBackAsItself(double value) {
    static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    if (value == 0 || !(std::fabs(value) < 1e15)) return false;
    for (const double power : kPowers) {
        const double whole = std::nearbyint(value * power);
        if (std::fabs(whole) < 1e15 && whole / power == value) return true;
    }
    return false;
}

}  // namespace

double AmountThroughText(double number) {
    if (number == 0) return 0;
    if (ReadsBackAsItself(number)) return number;
    return platform::TextToDouble(NumberText(number));
}

double RateThroughText(double number) {
    if (number == 0) return 0;
    if (ReadsBackAsItself(number)) return number;
    return platform::Val(NumberText(number));
}

double RateField(const Canvora93::clsParser& fields, int position) {
    return RateThroughText(fields.GetNumber(position));
}

bool NumberFieldFailed(const Canvora93::clsParser& fields, int position, double number) {
    if (number != 0) return false;
    const std::string field = fields.GetString(position);
    return !field.empty() && !platform::IsNumeric(field);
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
