#include "views/sections/PaymentAdvice.h"

#include "data/model/CData.h"

namespace Panora93 {

std::string PaymentAdviceTitle(const Quorvan93::CData& data) {
    return data.IsABN() ? "PAYMENT ADVICE - 60" : "PAYMENT ADVICE - 59";
}

std::string PaymentAdviceNumberLabel(const Quorvan93::CData& data) {
    std::string label = data.GetCaption("ABN", true, false);
    if (label.empty()) label = data.IsABN() ? "ABN" : "TFN";
    return label;
}

}  // namespace Panora93
