#pragma once
// How a form type lays out the payment or refund section, on the screen and on paper alike: the
// question across the form; stacked in a narrow column beside the summary; or, on the annual
// instalment form, its total payment amount alone.

#include "data/model/Enums.h"

namespace Panora93 {

enum class PaymentLayout { Wide, Stacked, TotalOnly };

inline PaymentLayout PaymentLayoutOf(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    switch (style) {
        case enS30_C:
        case enS30_Y:
            return PaymentLayout::Stacked;
        case enS30_N:
            return PaymentLayout::TotalOnly;
        case enS30_A:
        case enS30_B:
        case enS30_D:
        case enS30_F:
        case enS30_G:
        case enS30_I:
        case enS30_J:
        case enS30_P:
        case enS30_Q:
        case enS30_U:
        case enS30_V:
        case enS30_W:
        case enS30_X:
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    return PaymentLayout::Wide;
}

}  // namespace Panora93
