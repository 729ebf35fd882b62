/*
 * Words the names used in rule questions and headings: codes with their rates, pairs of cells, and
 * captions folded onto one line.
 */
#include "app/links/LinkPromptTexts.h"

#include "data/model/CData.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Regional.h"

namespace Quorvan {

namespace {

template <class Code>
std::string RatedName(const std::shared_ptr<Code>& record, const std::string& code) {
    if (!record) return code;
    return record->code() + " [" + platform::FormatNumber(record->Rate(), "0.0") + "%] ";
}

}  // namespace

std::string CodeCaption(const Quorvan93::CData& data, const std::string& Section,
                        const std::string& code) {
    if (Section == "D0") return RatedName(data.GSTTaxCodes()->Item(code), code);
    if (Section == "D1") return RatedName(data.WithholdingTaxCodes()->Item(code), code);
    if (Section == "D2") return code;
    return {};
}

std::string JoinPair(const std::string& first, const std::string& second) {
    // Names equal but for letter case keep the order in which they were given.
    const bool firstIsLower = platform::UpperCase(first) <= platform::UpperCase(second);
    return firstIsLower ? first + " and " + second : second + " and " + first;
}

}  // namespace Quorvan

namespace Quorvan {

std::string OneLine(std::string text) {
    // The next search starts at the blank just put in, so no pair is missed; a CR or LF standing
    // alone stays as it is.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " ");
    return text;
}

}  // namespace Quorvan
