#include "data/cells/ErrorMessages.h"

#include <array>
#include <map>

#include "platform/Error.h"

namespace Quorvan93 {

namespace {

// English (Australia). Some texts end without a full stop and 1000 ends in a blank: the user
// has always seen them so. 1008 belonged to a finding no check makes.
const std::map<int, std::string>& Table() {
    static const std::map<int, std::string> table = {
        {1000, "Value is greater than "},
        {1001, "Value is negative"},
        {1002, "Linked account not selected"},
        {1003, "Reason code for variation is missing"},
        {1004, "Instalment Rate is missing"},
        {1005, "Tax codes not setup within the GST worksheet."},
        {1006, "Tax codes / wages not setup within PAYG tax withheld."},
        {1007, "Account codes not setup for PAYG instalment income."},
        {1009, "The time taken to complete the form has not been entered."},
        {1010, "The Document Identification Number is invalid."},
        {1011, "The ABN is invalid."},
        {1012, "The ABN or TFN is invalid."},
        {1013, "The ABN Branch is invalid."},
        {1014, "Varied amount for the quarter is missing."},
        {1015, "ABN field is blank"},
        {1016, "The Document Identification Number is blank."},
        {1017, "The Contact phone number field is blank."},
        {1018, "The Contact person who completed the form field is blank."},
        {1019, "The GST reporting frequency has been modified."},
        {1020, "The GST accounting basis has been modified."},
        {1021, "The Calculation Method has been modified."},
        {1022, "The Simplified Accounting Method has been modified."},
        {1023, "The GST-free Sales rate has been modified."},
        {1024, "The GST-free purchases rate has been modified."},
        {1025, "The GST option has been modified."},
        {1026, "The GST instalment amount has been modified."},
        {1027, "The Withholding reporting frequency has been modified."},
        {1028, "The Instalment reporting frequency has been modified."},
        {1029, "The Instalment accounting basis has been modified."},
        {1030, "The Instalment option has been modified."},
        {1031, "The PAYG Instalment rate has been modified."},
        {1032, "The PAYG instalment amount has been modified."},
        {1033, "The FBT obligation selection has been modified."},
        {1034, "The FBT instalment amount has been modified."},
        {1035, "Estimated net GST for the year is missing."},
        {1036, "Estimated tax for the year is missing."},
        {1037, "Estimated FBT for the year is missing."},
        {1038, "The new varied rate is missing."},
        {1039, "The varied instalment amount is missing."},
        {1040, "Value cannot be blank."},
        {1041, "ATO instalment amount is missing."},
        {1042, "PAYG instalment income is missing."},
        {1043, "Commissioner's rate is missing."},
        {1044, "ATO instalment rate is missing."},
        {1045, "The Fuel Tax Credits selection has been modified."},
        {1046, "Account codes not setup for Fuel tax credit."},
        {kNotANumberText, "Value is not a number."},
    };
    return table;
}

constexpr long kErrResourceNotFound = 326;

constexpr int kFirstId = 1000;
constexpr int kLastId = kNotANumberText;

// The table's texts by id less 1000, null where it holds none: the checks ask for a text each
// time they make a finding, without a search.
const std::array<const std::string*, kLastId - kFirstId + 1>& ById() {
    static const auto byId = [] {
        std::array<const std::string*, kLastId - kFirstId + 1> texts{};
        for (const auto& [id, text] : Table()) texts[static_cast<size_t>(id - kFirstId)] = &text;
        return texts;
    }();
    return byId;
}

}  // namespace

const std::string& ErrorMessageText(int id) {
    const std::string* text =
        id >= kFirstId && id <= kLastId ? ById()[static_cast<size_t>(id - kFirstId)] : nullptr;
    if (!text)
        throw platform::Error(kErrResourceNotFound,
                              "Resource with identifier '" + std::to_string(id) + "' not found");
    return *text;
}

}  // namespace Quorvan93
