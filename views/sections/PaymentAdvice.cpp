#include "views/sections/PaymentAdvice.h"

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/FormTypes.h"

namespace Panora93 {

using namespace Quorvan93;

std::string PaymentAdviceTitle(const CData& data) {
    return data.IsABN() ? "PAYMENT ADVICE - 60" : "PAYMENT ADVICE - 59";
}

std::string PaymentAdviceNumberLabel(const CData& data) {
    std::string label = data.GetCaption("ABN", true, false);
    if (label.empty()) label = data.IsABN() ? "ABN" : "TFN";
    return label;
}

PaymentAdviceParts PaymentAdviceOf(enumStyle30 style) {
    // The slip is what a payment is sent with: a form that pays nothing has none.
    const bool slip = !PaysNothing(style);
    // Each form beside its twin for fuel tax credits, which carries the same advice.
    switch (style) {
        case enS30_A:
        case enS30_U:
        case enS30_C:
        case enS30_Y:
        case enS30_D:
        case enS30_W:
        case enS30_F:
        case enS30_X:
        case enS30_G:
        case enS30_V:
        case enS30_P:
        case enS30_Z:
        case enS30_J:
            return {true, slip, slip};
        case enS30_B:
        case enS30_I:
        case enS30_Q:
            return {false, slip, slip};
        case enS30_N:
            return {false, slip, false};
        case enS30_NoStyle:
            break;
    }
    return {true, true, true};
}

std::string PaymentAdviceAmount(const CData& data) {
    const auto payable = data.Values()->Item("9");
    const auto& amount = payable->Amount();
    return amount && *amount >= platform::Currency() ? payable->FormatedValue() : std::string();
}

}  // namespace Panora93
