#pragma once
// What the payment advice calls itself and the number it carries, on screen and on paper alike:
// the advice of a business known by its ABN is form 60, that of one known by a tax file number
// form 59.

#include <string>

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

}  // namespace Panora93
