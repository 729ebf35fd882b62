#pragma once
// The company record (H1): the business, its ABN (or TFN) and branch, the statement date, the
// last month of its financial year, the form and how it is lodged, the contact phone number
// and the address.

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
    std::string Section() const { return "H1"; }
    CData* parent() const { return parent_; }
    void Copy(const CCompany& SourceCompany);

    const std::string& CompanyName() const { return companyName_; }
    void CompanyName(const std::string& value) { companyName_ = value; }
    // The ABN or TFN with its digits in groups of three from the right.
    const std::string& ABN() const { return abn_; }
    void ABN(const std::string& value);
    const std::string& ABNBranch() const { return abnBranch_; }
    void ABNBranch(const std::string& value);
    // The statement date as read from the data file, dd/mm/yyyy.
    const std::string& Month() const { return month_; }
    void Month(const std::string& value) { month_ = value; }
    // The month of that date; 0 when it is not a date.
    std::int16_t MonthID() const;
    const std::string& LastMonth() const { return lastMonth_; }
    void LastMonth(const std::string& value) { lastMonth_ = value; }
    // 1 to 12 when the last month of the financial year is a month name in capitals, else 0.
    std::int16_t LastMonthID() const;
    std::string FormTypeString() const;
    enumFormType FormType() const { return formType_; }
    void FormType(enumFormType value) { formType_ = value; }
    enumLodge LodgementType() const { return lodgementType_; }
    void LodgementType(enumLodge value) { lodgementType_ = value; }
    // The address lines, each followed by CR LF.
    const std::string& Address() const { return address_; }
    void Address(const std::string& value) { address_ = value; }
    const std::string& PhoneNumber() const { return phoneNumber_; }
    void PhoneNumber(const std::string& value);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetParent(CData* data) { parent_ = data; }
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

private:
    CData* parent_ = nullptr;
    std::string companyName_;
    std::string abn_;
    std::string abnBranch_;
    std::string month_;
    enumFormType formType_ = enFTBAS;
    enumLodge lodgementType_ = enLPost;
    std::string address_;
    std::string lastMonth_;
    std::string phoneNumber_;
};

}  // namespace Quorvan93
