#pragma once
// The company record (H1): the business, its ABN and branch, the statement month and how the
// statement is lodged.

#include <cstdint>
#include <string>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CCompany {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CCompany& Source);
    // Library-internal: the record's line of the data, backup and setup files.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

    const std::string& CompanyName() const { return companyName_; }
    const std::string& ABN() const { return abn_; }
    const std::string& ABNBranch() const { return abnBranch_; }
    const std::string& PhoneNumber() const { return phoneNumber_; }
    // The statement date as read from the data file, day/month/year.
    const std::string& Month() const { return month_; }
    // The month of that date; 0 when it is not a date.
    std::int16_t MonthID() const;
    const std::string& LastMonth() const { return lastMonth_; }
    // 1 to 12 when the last month of the income year is a month name in capitals, else 0.
    std::int16_t LastMonthID() const;
    enumFormType FormType() const { return formType_; }
    void FormType(enumFormType value) { formType_ = value; }
    enumLodge LodgementType() const { return lodgementType_; }

private:
    CData* parent_ = nullptr;
    std::string companyName_;
    std::string abn_;
    std::string abnBranch_;
    std::string phoneNumber_;
    std::string month_;
    std::string lastMonth_;
    enumFormType formType_ = enFTBAS;
    enumLodge lodgementType_ = enLPost;
};

}  // namespace Quorvan93
