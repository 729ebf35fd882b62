// The statement checks and the whole-statement run.
#include <optional>

#include "data/cells/CErrors.h"
#include "data/cells/CheckedStatement.h"
#include "data/cells/ErrorMessages.h"
#include "data/cells/TaxNumbers.h"
#include "platform/Regional.h"

namespace Quorvan93 {

namespace {

// Findings that belong to no section.
const std::string kNoSection;

// Characters, not bytes, of a text held in UTF-8.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Where a form type does not ask for a contact person.
bool SkipsContact(enumStyle30 style) {
    return style == enS30_G || style == enS30_J || style == enS30_V || style < enS30_A ||
           style > enS30_Z;
}

// The form types that may carry a tax file number in place of an ABN.
bool MayCarryTFN(enumStyle30 style) {
    return style == enS30_B || style == enS30_I || style == enS30_J || style == enS30_N;
}

// The finding and message of each setting-modified flag: 19 + flag and 1019 + flag, but for
// the fuel tax credit flag, which came last.
ERROR_TYPE ModifiedType(int flag) {
    return flag == 16 ? ET_FTC_CLAIMED : static_cast<ERROR_TYPE>(ET_GST_FREQUENCY + flag);
}
int ModifiedMessage(int flag) { return flag == 16 ? 1045 : 1019 + flag; }

}  // namespace

void CErrors::Raise(const std::string& cell, ERROR_TYPE type, const std::string& Section,
                    int messageId) {
    Add(cell, ErrorMessageText(messageId), type, Section);
}

void CErrors::Keep(bool found, const std::string& cell, ERROR_TYPE type, const std::string& Section,
                   int messageId) {
    if (found)
        Raise(cell, type, Section, messageId);
    else
        Dismiss(cell, type, Section);
}

bool CErrors::IsFilled(const CellRef& cell) const { return IsUsed(cell) && ShowsValue(cell); }

CheckedStatement::CellLinks CErrors::LinksOf(const CellRef& cell) const {
    return cell.id ? Statement().LinksOf(*cell.id) : Statement().LinksOf(cell.name);
}

bool CErrors::LogError() {
    static const std::vector<std::string> kSizeChecked = {
        "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10", "G11", "G12", "G13",
        "G14", "G15", "G16", "G17", "G18", "G19", "G20", "G21", "G22", "G23", "W1",  "W2",  "W3",
        "W4",  "W5",  "T1",  "T2",  "T3",  "T5",  "T6",  "T7",  "T8",  "T9",  "T11", "F1",  "F2",
        "F3",  "1A",  "1B",  "1C",  "1D",  "1E",  "1F",  "1H",  "2A",  "2B",  "4",   "5A",  "5B",
        "6A",  "6B",  "7",   "7A",  "7C",  "7D",  "8A",  "8B",  "9"};
    static const std::vector<std::string> kSignChecked = {
        "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10", "G11", "G12", "G13",
        "G14", "G15", "G16", "G17", "G18", "G19", "G20", "G21", "G22", "G23", "W1",  "W2",  "W3",
        "W4",  "W5",  "T1",  "T11", "1A",  "1B",  "1C",  "1D",  "1E",  "1F",  "1H",  "2A",  "2B",
        "4",   "5A",  "5B",  "6A",  "6B",  "7",   "7A",  "7C",  "7D",  "8A",  "8B"};
    static const std::vector<std::string> kBlankChecked = {"F1", "T1", "T2", "T5", "T7", "G21"};
    static const std::vector<std::string> kLinkChecked = {"1A", "1D", "1F", "1H", "5A", "5B",
                                                          "6A", "6B", "7",  "7A", "7C", "7Z"};

    for (const auto& cell : kSizeChecked) CheckMaxValue(cell);
    for (const auto& cell : kSignChecked) CheckNegative(cell);
    for (const auto& cell : kBlankChecked) CheckBlank(cell);
    for (const auto& cell : kLinkChecked) CheckLink(cell);
    CheckFuelTaxCredits();
    CheckReason("T4", {"T3", "T6", "T8", "T9"});
    CheckReason("F4", {"F2", "F3"});
    CheckReason("G24", {"G22", "G23"});
    CheckInstalmentRate();
    CheckSectionSetup("H2");
    CheckSectionSetup("H3");
    CheckSectionSetup("H4");
    CheckTime();
    CheckABN();
    CheckBranch();
    CheckPhone();
    CheckContact();
    CheckMissing("F2", {"F3", "F4"});
    CheckMissing("F3", {"F2", "F4"});
    CheckMissing("G22", {"G23", "G24"});
    CheckMissing("G23", {"G22", "G24"});
    CheckMissing("T9", {"T8", "T4"});
    CheckMissing("T8", {"T9", "T4"});
    CheckMissing("T3", {"T4"});
    CheckMissing("T6", {"T4"});
    CheckDocumentID();
    CheckModifiedSettings();
    return Count() > 0;
}

void CErrors::CheckMaxValue(const std::string& cell) {
    const CellRef ref(cell);
    CheckMaxValueOf(ref, AmountOf(ref));
}

void CErrors::CheckMaxValueOf(const CellRef& ref, const Amount& amount) {
    const std::string& cell = ref.name;
    const CheckedStatement& statement = Statement();
    if (!amount.used) return;
    // A value that is not a number is no amount within the limit either, but it is not too
    // large: its finding says what it is.
    if (!amount.isNumber) {
        Raise(cell, ET_TRUNCATE, kNoSection, kNotANumberText);
        return;
    }
    if (amount.number <= statement.MAXVALUE()) {
        Dismiss(cell, ET_TRUNCATE, kNoSection);
        return;
    }
    const std::string limit = platform::FormatNumber(statement.MAXVALUE(), "$###,###,###,##0");
    Add(cell, ErrorMessageText(1000) + " " + limit, ET_TRUNCATE, kNoSection);
}

void CErrors::CheckNegative(const std::string& cell) {
    const CellRef ref(cell);
    CheckNegativeOf(ref, AmountOf(ref));
}

void CErrors::CheckNegativeOf(const CellRef& ref, const Amount& amount) {
    if (!amount.used) return;
    // A value that is not a number has its finding from the size check.
    Keep(amount.isNumber && amount.number < 0, ref.name, ET_NEGATIVE, kNoSection, 1001);
}

void CErrors::CheckBlank(const std::string& cell) { CheckBlankOf(CellRef(cell)); }

void CErrors::CheckBlankOf(const CellRef& ref) {
    const std::string& cell = ref.name;
    const CheckedStatement& statement = Statement();
    if (!IsUsed(ref)) return;
    // The id is there for the cell's own spelling only, as the names compared here were.
    const auto id = ref.id;
    int message = 1040;
    if (id == CellId::G21 || id == CellId::T5 || id == CellId::T7 || id == CellId::F1)
        message = 1041;
    else if (id == CellId::T1)
        message = 1042;
    else if (id == CellId::T2)
        message = statement.IsAnnual() ? 1044 : 1043;
    Keep(!ShowsValue(ref), cell, ET_VALUE_BLANK, kNoSection, message);
}

void CErrors::CheckLink(const std::string& cell) { CheckLinkOf(CellRef(cell)); }

void CErrors::CheckLinkOf(const CellRef& ref) {
    bool found = false;
    if (IsUsed(ref)) {
        const auto links = LinksOf(ref);
        if (links.count == 0 && links.linkOnly && !links.setup)
            found = ShowsValue(ref) || (ref.id == CellId::Box7Z && ShowsValue(CellId::Box7D));
    }
    // 7Z carries no amount of its own on the form: its finding goes to 7D.
    Keep(found, ref.id == CellId::Box7Z ? CellName(CellId::Box7D) : ref.name, ET_LINK, kNoSection,
         1002);
}

void CErrors::CheckFuelTaxCredits() {
    const CheckedStatement& statement = Statement();
    const bool found = statement.FuelTaxCreditClaimed() &&
                       (statement.LinkCount("7D") == 0 || !statement.IsUsedCell("7D"));
    Keep(found, "7D", ET_SETUP_FTC, kNoSection, 1046);
}

void CErrors::CheckReason(const std::string& cell, const std::vector<std::string>& companions) {
    const CheckedStatement& statement = Statement();
    if (!IsUsed(CellRef(cell))) return;
    bool found = false;
    if (platform::Trim(statement.Value(cell)).empty()) {
        for (const auto& companion : companions) {
            if (IsFilled(CellRef(companion))) {
                found = true;
                break;
            }
        }
    }
    Keep(found, cell, ET_REASON, kNoSection, 1003);
}

void CErrors::CheckInstalmentRate() {
    const CheckedStatement& statement = Statement();
    if (!statement.UsedCell(CellId::T1) && !statement.UsedCell(CellId::T2) &&
        !statement.UsedCell(CellId::T3) && !statement.UsedCell(CellId::T4))
        return;
    // An instalment income that is not a number is not nought either.
    const auto income = statement.NumberOf(CellId::T1);
    const bool hasIncome = !income || *income != 0;
    Keep(hasIncome && !ShowsValue(CellId::T2), CellName(CellId::T2), ET_T_RATES, kNoSection, 1004);
}

void CErrors::CheckSectionSetup(const std::string& Section) {
    const CheckedStatement& statement = Statement();
    if (!statement.IsUsedSection(Section)) return;
    auto linked = [&](const std::string& cell) {
        return statement.IsUsedCell(cell) && statement.LinkCount(cell) > 0;
    };
    auto anyLinked = [&](std::initializer_list<const char*> cells) {
        for (const char* cell : cells)
            if (linked(cell)) return true;
        return false;
    };
    if (Section == "H2") {
        // Paying a GST instalment needs no worksheet, unless the statement is annual.
        const bool found = !(statement.GSTOption() == 3 && !statement.IsAnnual()) &&
                           !anyLinked({"G1", "G2", "G3", "G4", "G10", "G11", "G13", "G14"});
        Keep(found, "", ET_SETUP_GST, Section, 1005);
    } else if (Section == "H3") {
        Keep(!anyLinked({"W1", "W2", "W3", "W4"}), "", ET_SETUP_WITHHOLDINGS, Section, 1006);
    } else if (Section == "H4") {
        const bool found = statement.InstalmentOption() == 2 && !linked("T1");
        Keep(found, "", ET_SETUP_INSTALMENTS, Section, 1007);
    }
}

void CErrors::CheckTime() {
    const CheckedStatement& statement = Statement();
    Keep(statement.Hours() == 0 && statement.Minutes() == 0, "Time", ET_TIME, kNoSection, 1009);
}

void CErrors::CheckABN() {
    const CheckedStatement& statement = Statement();
    const std::string number = RemoveBlanks(statement.ABN());
    int message = 1011;
    if (number.empty())
        message = 1015;
    else if (statement.FormType() == enFTIAS)
        message = 1012;
    const bool isTFN = statement.IsTFN();
    const std::string cell = isTFN ? "TFN" : "ABN";
    const bool valid = isTFN ? IsValidTFN(number) : IsValidABN(number);
    // One finding for the number, under the name that applies now: a finding left under the
    // other name would speak of a number that is no longer there.
    Dismiss(isTFN ? "ABN" : "TFN", ET_ABN, kNoSection);
    Keep(!valid, cell, ET_ABN, kNoSection, message);
}

void CErrors::CheckBranch() {
    const CheckedStatement& statement = Statement();
    const bool exempt = MayCarryTFN(statement.Style()) && statement.IsTFN();
    Keep(!exempt && CharacterCount(statement.ABNBranch()) > 3, "Branch", ET_ABN_BRANCH, kNoSection,
         1013);
}

void CErrors::CheckPhone() {
    Keep(platform::Trim(Statement().PhoneNumber()).empty(), "Phone", ET_BLANK_PHONE, kNoSection,
         1017);
}

void CErrors::CheckContact() {
    const CheckedStatement& statement = Statement();
    if (SkipsContact(statement.Style())) return;
    Keep(platform::Trim(statement.ContactName()).empty(), "Contact", ET_BLANK_CONTACT, kNoSection,
         1018);
}

void CErrors::CheckMissing(const std::string& cell, const std::vector<std::string>& companions) {
    bool companionFilled = false;
    for (const auto& companion : companions)
        if (IsFilled(CellRef(companion))) companionFilled = true;
    const CellRef ref(cell);
    const bool found = companionFilled && IsUsed(ref) && !ShowsValue(ref);
    int message = 1014;
    if (cell == "G22")
        message = 1035;
    else if (cell == "T8")
        message = 1036;
    else if (cell == "F2")
        message = 1037;
    else if (cell == "T3")
        message = 1038;
    else if (cell == "T6")
        message = 1039;
    Keep(found, cell, ET_MISSING, kNoSection, message);
}

void CErrors::CheckDocumentID() {
    const std::string number = RemoveBlanks(Statement().DocumentID());
    Keep(!IsValidDocumentID(number), "DIN", ET_DOC_ID, kNoSection, number.empty() ? 1016 : 1010);
}

void CErrors::CheckModifiedSettings() {
    for (int flag = 0; flag <= 16; ++flag)
        Keep(modified_[static_cast<size_t>(flag)], "", ModifiedType(flag), kNoSection,
             ModifiedMessage(flag));
}

}  // namespace Quorvan93
