#include "data/model/CCompany.h"

#include "platform/Date.h"

namespace Quorvan93 {

void CCompany::Copy(const CCompany& Source) {
    companyName_ = Source.companyName_;
    abn_ = Source.abn_;
    abnBranch_ = Source.abnBranch_;
    phoneNumber_ = Source.phoneNumber_;
    month_ = Source.month_;
    lastMonth_ = Source.lastMonth_;
    formType_ = Source.formType_;
    lodgementType_ = Source.lodgementType_;
}

std::int16_t CCompany::MonthID() const {
    auto date = platform::ParseDate(month_);
    return date ? static_cast<std::int16_t>(date->month) : 0;
}

std::int16_t CCompany::LastMonthID() const {
    static constexpr const char* kMonths[] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                              "MAY",       "JUNE",     "JULY",     "AUGUST",
                                              "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    for (int i = 0; i < 12; ++i)
        if (lastMonth_ == kMonths[i]) return static_cast<std::int16_t>(i + 1);
    return 0;
}

void CCompany::Load(const std::string&) {}

void CCompany::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
