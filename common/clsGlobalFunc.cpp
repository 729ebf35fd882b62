/*
 * Turns small values into other forms: amounts into grouped figures or English words, colours into
 * their bytes, names and values into XML text. The members share no state and need no order of
 * calls. NumberToString, SummArray and xClng run their conversions under platform::Guarded and
 * still return a result when one fails, while the error box, month name and folder dialog are
 * handed straight to the platform.
 */
#include "common/clsGlobalFunc.h"

#include "platform/Date.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Sysmora93 {

using platform::Variant;

Variant clsGlobalFunc::Max(const Variant& Num1, const Variant& Num2) {
    // Compare may give no result, so c is tested before its value is read; Num2 is then the
    // answer, as on a tie.
    auto c = Variant::Compare(Num1, Num2);
    return c && *c > 0 ? Num1 : Num2;
}

Variant clsGlobalFunc::Min(const Variant& Num1, const Variant& Num2) {
    auto c = Variant::Compare(Num1, Num2);
    return c && *c < 0 ? Num1 : Num2;
}

void clsGlobalFunc::ErrorMessage(const platform::Error& Error, const std::string& strModule) {
    platform::ShowErrorBox(Error, strModule);
}

std::string clsGlobalFunc::GetMonthString(int iMonth) { return platform::MonthName(iMonth); }

// The mask also drops sign bits the right shift brings in: 0x00FF8001 gives blue 255, green 128
// and red 1.
std::int16_t clsGlobalFunc::GetBlue(std::int32_t Color) { return (Color >> 16) & 0xFF; }
std::int16_t clsGlobalFunc::GetGreen(std::int32_t Color) { return (Color >> 8) & 0xFF; }
std::int16_t clsGlobalFunc::GetRed(std::int32_t Color) { return Color & 0xFF; }

std::string clsGlobalFunc::MaskIt(const std::string& Curr) {
    // Without a point, find gives npos and substr keeps the whole text.
    std::string result =
        platform::FormatText(Curr.substr(0, Curr.find('.')), "###,###,###,###,##0");
    if (result == "-" || platform::Trim(result).empty()) result = "0";
    return result;
}

std::string clsGlobalFunc::CreateXMLNode(const std::string& NodeName, const std::string& NodeValue,
                                         const std::vector<Variant>& NodeAttributes) {
    std::string node = "<" + NodeName;
    // Each attribute is written as it stands, so it must come ready made, in the form
    // CreateXMLAttribute returns.
    for (const auto& attribute : NodeAttributes) node += " " + attribute.ToText();
    return node + ">" + NodeValue + "</" + NodeName + ">";
}

std::string clsGlobalFunc::CreateXMLAttribute(const std::string& AttName,
                                              const std::string& AttValue) {
    return AttName + "=\"" + AttValue + "\"";
}

namespace {

std::string Words(std::int64_t n) {
    static constexpr const char* kOnes[] = {
        "",          "One ",     "Two ",     "Three ",     "Four ",     "Five ",    "Six ",
        "Seven ",    "Eight ",   "Nine ",    "Ten ",       "Eleven ",   "Twelve ",  "Thirteen ",
        "Fourteen ", "Fifteen ", "Sixteen ", "Seventeen ", "Eighteen ", "Nineteen "};
    static constexpr const char* kTens[] = {"",       "",       "Twenty ",  "Thirty ", "Forty ",
                                            "Fifty ", "Sixty ", "Seventy ", "Eighty ", "Ninety "};
    if (n >= 1000000) return Words(n / 1000000) + "Million " + Words(n % 1000000);
    if (n >= 1000) return Words(n / 1000) + "Thousand " + Words(n % 1000);
    // 1234 becomes "One Thousand Two Hundred and Thirty Four "; the "and" comes only after
    // hundreds, so 1005 gives "One Thousand Five ".
    if (n >= 100) return Words(n / 100) + "Hundred " + (n % 100 ? "and " + Words(n % 100) : "");
    if (n >= 20) return kTens[n / 10] + Words(n % 10);
    // 0 adds no word, which lets 2000 end at "Two Thousand ".
    return n > 0 ? kOnes[n] : "";
}

}  // namespace

std::string clsGlobalFunc::NumberToString(double Number) {
    // Rounded once, so that every part of the words comes from the same whole number; a
    // number beyond a whole number's range is written in figures.
    std::string words;
    if (platform::Guarded(platform::kQuietly, [&] { words = Words(platform::ToLong(Number)); }))
        return words;
    return platform::FormatNumber(Number, "###,###,###,##0");
}

std::string clsGlobalFunc::BrowseForFolder(enCSIDL_CONSTANTS, enBIF_FLAGS,
                                           const std::string& strDialogTitle) {
    return platform::CurrentUi().BrowseForFolder(strDialogTitle);
}

Variant clsGlobalFunc::SummArray(const std::vector<Variant>& aArray) {
    // An empty array gives this 16-bit 0.
    Variant sum(static_cast<std::int16_t>(0));
    // What was summed before the element that could not be added stands.
    platform::Guarded(platform::kQuietly, [&] {
        for (const auto& element : aArray) sum = Variant::Add(sum, element);
    });
    return sum;
}

std::int32_t clsGlobalFunc::xClng(const Variant& varValue) {
    return platform::Guarded(platform::kQuietly, std::int32_t{0}, [&]() -> std::int32_t {
        if (varValue.IsNull()) return 0;
        if (varValue.IsText() && !platform::IsNumeric(varValue.ToText())) return 0;
        return platform::ToLong(varValue.ToDouble());
    });
}

}  // namespace Sysmora93
