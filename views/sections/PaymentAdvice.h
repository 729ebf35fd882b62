#pragma once
// The payment advice at the foot of the form, on screen and on paper alike: what it calls itself
// and the number it carries (the advice of a business known by its ABN is form 60, that of one
// known by a tax file number form 59), which of its parts a form type carries, and the amount it
// asks to be paid.

#include <string>

#include "data/model/Enums.h"

namespace Quorvan93 {
class CData;
}

namespace Panora93 {

// "PAYMENT ADVICE - 60" when the statement's number is an ABN (a BAS always), else
// "PAYMENT ADVICE - 59".
std::string PaymentAdviceTitle(const Quorvan93::CData& data);

// The label of the number's box: the statement's caption of "ABN" where it has one, else the
// number's kind as the front page names it, "ABN" or "TFN".
std::string PaymentAdviceNumberLabel(const Quorvan93::CData& data);

// The parts of the advice a form type carries.
struct PaymentAdviceParts {
    // The return address box shows the document identification number: not on B, I, N and Q.
    bool documentNumber;
    // The slip below the tear-off line, on screen: on every form but one that pays nothing
    // (Quorvan93::PaysNothing: the information report Q).
    bool slipOnScreen;
    // The same slip on paper, where the annual instalment form N has none either: it is not
    // paid with this advice.
    bool slipOnPaper;
};

// The parts of a form type's advice; a value that is no form type carries them all.
PaymentAdviceParts PaymentAdviceOf(Quorvan93::enumStyle30 style);

// What the "Amount paid" box shows: the amount at 9 as the cell lays it out when it is 0 or more;
// nothing for a refund (below 0), nor when 9 holds no number.
std::string PaymentAdviceAmount(const Quorvan93::CData& data);

}  // namespace Panora93
