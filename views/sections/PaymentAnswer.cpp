#include "views/sections/PaymentAnswer.h"

#include "platform/Currency.h"
#include "platform/Regional.h"

namespace Panora93 {

namespace {

platform::Currency Rounded(const std::string& text) {
    if (!platform::IsNumeric(text)) return {};
    return platform::Currency::FromDouble(
        platform::RoundHalfEvenToWholeDollars(platform::TextToDouble(text)));
}

}  // namespace

bool FirstIsMore(const std::string& first, const std::string& second) {
    return Rounded(second) < Rounded(first);
}

}  // namespace Panora93
