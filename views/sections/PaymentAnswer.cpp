#include "views/sections/PaymentAnswer.h"

#include <cmath>

#include "platform/Currency.h"
#include "platform/Regional.h"

namespace Panora93 {

namespace {

platform::Currency WholeDollars(const std::string& text) {
    if (!platform::IsNumeric(text)) return {};
    return platform::Currency::FromDouble(std::nearbyint(platform::TextToDouble(text)));
}

}  // namespace

bool FirstIsMore(const std::string& first, const std::string& second) {
    return WholeDollars(second) < WholeDollars(first);
}

}  // namespace Panora93
