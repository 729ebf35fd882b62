/*
 * Compares two cells after rounding both, so cents alone need not decide: 10.50 against 10.00
 * becomes 10 against 10 and answers false.
 */
#include "views/sections/PaymentAnswer.h"

#include "platform/Currency.h"
#include "platform/Regional.h"

namespace Panora93 {

namespace {

platform::Currency Rounded(const Quorvan93::CValue& cell) {
    const auto& amount = cell.Amount();
    if (!amount) return {};
    return platform::Currency::FromDouble(
        platform::RoundHalfEvenToWholeDollars(amount->ToDouble()));
}

}  // namespace

bool FirstIsMore(const Quorvan93::CValue& first, const Quorvan93::CValue& second) {
    return Rounded(second) < Rounded(first);
}

}  // namespace Panora93
