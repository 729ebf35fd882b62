/*
 * Reads one H1 line into the business's details and writes them back in the same field order. Load
 * cuts the name, branch and address lines to fixed lengths and sends the ABN and phone number
 * through their setters, which store a value and then have it checked. Those checks run only while
 * a parent statement with an error list is attached. The month numbers are worked out from the
 * stored texts at each call, so there is no second copy to keep in step.
 */
#include "data/model/CCompany.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/cells/CErrors.h"
#include "data/model/CData.h"
#include "data/model/DigitGroups.h"
#include "data/model/Internal.h"
#include "data/model/PhoneNumbers.h"
#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "platform/Date.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"
#include "platform/Utf8.h"

namespace Quorvan93 {

namespace {

// The file's texts are one byte per character; in memory they are UTF-8, so the cuts count
// characters, never bytes, and never split one.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Cuts before the character at index count: with count 2, "aéb" is cut after its third byte and
// gives "aé". A shorter text comes back whole.
std::string LeftCharacters(const std::string& text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && seen++ == count) return text.substr(0, i);
    return text;
}

std::string RightCharacters(const std::string& text, size_t count) {
    const size_t total = platform::CharacterCount(text);
    if (total <= count) return text;
    size_t seen = 0;
    // The tail starts at character index total - count: "12345" with count 3 skips 2 and gives
    // "345". The early return above keeps the unsigned subtraction from wrapping.
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(text[i]) && seen++ == total - count) return text.substr(i);
    return text;
}

constexpr size_t kNameLength = 40;
constexpr size_t kBranchLength = 3;
constexpr size_t kAddressLineLength = 37;
// Fields count from 1 with H1 first, so the address follows the phone number in field 9 and has
// room for five lines.
constexpr std::int32_t kFirstAddressField = 10;
constexpr std::int32_t kLastAddressField = 14;

}  // namespace

void CCompany::Copy(const CCompany& SourceCompany) {
    // The last month and the phone number stay this record's own.
    companyName_ = SourceCompany.companyName_;
    // Assigned without the setter: the source's digits are already grouped, and no check runs for
    // the copied value.
    abn_ = SourceCompany.abn_;
    abnBranch_ = SourceCompany.abnBranch_;
    month_ = SourceCompany.month_;
    formType_ = SourceCompany.formType_;
    lodgementType_ = SourceCompany.lodgementType_;
    address_ = SourceCompany.address_;
}

void CCompany::ABN(const std::string& value) {
    // The check is given only the field's name, so the value must be stored before the call.
    abn_ = GroupDigits(value);
    if (parent_ && parent_->Errors()) Internal::CheckField(*parent_->Errors(), "ABN");
}

void CCompany::ABNBranch(const std::string& value) {
    abnBranch_ = value;
    if (parent_ && parent_->Errors()) Internal::CheckField(*parent_->Errors(), "ABNBRANCH");
}

std::int16_t CCompany::MonthID() const {
    const auto date = platform::ParseDate(month_);
    return date ? static_cast<std::int16_t>(date->month) : 0;
}

std::int16_t CCompany::LastMonthID() const {
    static constexpr std::array<const char*, 12> kMonths = {
        "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    // The match is exact: "MARCH", at index 2, gives 3, but "March" gives 0. Load stores capitals;
    // the LastMonth setter stores the text as given.
    for (size_t i = 0; i < kMonths.size(); ++i)
        if (lastMonth_ == kMonths[i]) return static_cast<std::int16_t>(i + 1);
    return 0;
}

std::string CCompany::FormTypeString() const { return modInternalData::FormTypeToText(formType_); }

void CCompany::PhoneNumber(const std::string& value) {
    phoneNumber_ = StoredPhoneNumber(value);
    if (parent_ && parent_->Errors()) Internal::CheckField(*parent_->Errors(), "PHONE");
}

void CCompany::Load(const std::string& line) {
    platform::Guarded("CCompany:Load", [&] {
        const auto fields = SplitFields(line);
        companyName_ = LeftCharacters(fields.GetString(2), kNameLength);
        ABN(fields.GetString(3));
        abnBranch_ = RightCharacters(fields.GetString(4), kBranchLength);
        const auto date = platform::ParseDate(fields.GetString(5));
        // An unreadable date ends the load here, with the name, ABN and branch already replaced
        // and the later fields untouched.
        if (!date) throw platform::Error(platform::kErrTypeMismatch);
        month_ = platform::FormatShortDate(*date);
        lastMonth_ = platform::UpperCase(fields.GetString(6));
        formType_ = modInternalData::FormTypeFromText(fields.GetString(7));
        lodgementType_ = modInternalData::LodgeFromText(fields.GetString(8));
        PhoneNumber(platform::UpperCase(fields.GetString(9)));

        // Every address line is written followed by a TAB, so the line ends in an empty field;
        // trailing empty fields are dropped so that writing and reading give the same address.
        std::vector<std::string> lines;
        // With fewer than 10 fields the loop never runs and the address ends up empty; fields past
        // 14 are ignored.
        const std::int32_t last = std::min(fields.GetCount(), kLastAddressField);
        for (std::int32_t i = kFirstAddressField; i <= last; ++i)
            lines.push_back(LeftCharacters(fields.GetString(i), kAddressLineLength));
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        address_.clear();
        for (const auto& addressLine : lines) address_ += addressLine + "\r\n";
    });
}

void CCompany::Output(platform::LineWriter& file) const {
    platform::Guarded("CCompany:Output", [&] {
        std::string address = address_;
        // Two lines A and B become A, TAB, B, TAB, which Load reads as fields 10, 11 and an empty
        // 12 that it drops.
        for (size_t at = address.find("\r\n"); at != std::string::npos;
             at = address.find("\r\n", at + 1))
            address.replace(at, 2, "\t");
        file.WriteLine(JoinFields({"H1", companyName_, abn_, abnBranch_, month_, lastMonth_,
                                   modInternalData::FormTypeToText(formType_),
                                   modInternalData::LodgeToText(lodgementType_), phoneNumber_}) +
                       "\t" + address);
    });
}

}  // namespace Quorvan93
