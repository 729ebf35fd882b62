// The statement checks and the whole-statement run.
#include <optional>
#include <stdexcept>

#include "data/cells/CErrors.h"
#include "data/cells/CheckedStatement.h"
#include "data/cells/ErrorMessages.h"
#include "data/cells/TaxNumbers.h"
#include "data/model/FormTypes.h"
#include "platform/Regional.h"
#include "platform/Utf8.h"

namespace Quorvan93 {

namespace {

// Findings that belong to no section, or to no cell.
const std::string kNoSection;
const std::string kNoCell;

// Where a form type does not ask for a contact person: G, J, V and no form type.
bool SkipsContact(enumStyle30 style) {
    return style == enS30_G || style == enS30_J || style == enS30_V || !IsKnownFormType(style);
}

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

bool CErrors::IsFilled(const CheckedCell& cell) const { return IsUsed(cell) && ShowsValue(cell); }

bool CErrors::AnyFilled(const CellList& cells) const {
    for (CellId id : cells)
        if (IsFilled(CheckedCell(CellName(id), id))) return true;
    return false;
}

bool CErrors::AnyFilled(const std::vector<std::string>& cells) const {
    for (const auto& cell : cells)
        if (IsFilled(CheckedCell(cell))) return true;
    return false;
}

CheckedStatement::CellLinks CErrors::LinksOf(const CheckedCell& cell) const {
    return cell.id ? Statement().LinksOf(*cell.id) : Statement().LinksOf(cell.name);
}

const Finding& CErrors::RowOf(RowCheck check) {
    for (const Finding& row : FindingRows())
        if (row.rowCheck == check) return row;
    throw std::logic_error("a check without a row in the findings table");
}

void CErrors::Run(const Finding& row, CheckedCell* changed) {
    if (row.statementCheck) {
        (this->*row.statementCheck)();
        return;
    }
    if (!row.rowCheck) return;
    if (!row.forEachCell) {
        CheckedCell cell = row.cells.empty()
                               ? CheckedCell(kNoCell, std::nullopt)
                               : CheckedCell(CellName(row.cells.front()), row.cells.front());
        (this->*row.rowCheck)(row, cell);
    } else if (changed) {
        (this->*row.rowCheck)(row, *changed);
    } else {
        for (CellId id : row.cells) {
            CheckedCell cell(CellName(id), id);
            (this->*row.rowCheck)(row, cell);
        }
    }
}

bool CErrors::LogError() {
    for (const Finding& row : FindingRows()) Run(row);
    return Count() > 0;
}

void CErrors::CheckMaxValue(const std::string& cell) {
    static const Finding& row = RowOf(&CErrors::CheckMaxValueOf);
    CheckedCell ref(cell);
    CheckMaxValueOf(row, ref);
}

void CErrors::CheckMaxValueOf(const Finding& row, CheckedCell& ref) {
    const Amount& amount = AmountOf(ref);
    if (!amount.used) return;
    // A value that is not a number is no amount within the limit either, but it is not too
    // large: its finding says what it is.
    if (!amount.isNumber) {
        Raise(ref.name, row.type, kNoSection, kNotANumberText);
        return;
    }
    const double limit = Statement().MAXVALUE();
    if (amount.number <= limit) {
        Dismiss(ref.name, row.type, kNoSection);
        return;
    }
    Add(ref.name,
        ErrorMessageText(row.messages.First()) + " " +
            platform::FormatNumber(limit, "$###,###,###,##0"),
        row.type, kNoSection);
}

void CErrors::CheckNegative(const std::string& cell) {
    static const Finding& row = RowOf(&CErrors::CheckNegativeOf);
    CheckedCell ref(cell);
    CheckNegativeOf(row, ref);
}

void CErrors::CheckNegativeOf(const Finding& row, CheckedCell& ref) {
    const Amount& amount = AmountOf(ref);
    if (!amount.used) return;
    // A value that is not a number has its finding from the size check.
    Keep(amount.isNumber && amount.number < 0, ref.name, row.type, kNoSection,
         row.messages.First());
}

void CErrors::CheckBlank(const std::string& cell) {
    static const Finding& row = RowOf(&CErrors::CheckBlankOf);
    CheckedCell ref(cell);
    CheckBlankOf(row, ref);
}

void CErrors::CheckBlankOf(const Finding& row, CheckedCell& ref) {
    if (!IsUsed(ref)) return;
    // The id is there for the cell's own spelling only, as the names compared here were.
    const auto id = ref.id;
    int message = 1040;
    if (id == CellId::G21 || id == CellId::T5 || id == CellId::T7 || id == CellId::F1)
        message = 1041;
    else if (id == CellId::T1)
        message = 1042;
    else if (id == CellId::T2)
        message = Statement().IsAnnual() ? 1044 : 1043;
    Keep(!ShowsValue(ref), ref.name, row.type, kNoSection, message);
}

void CErrors::CheckLink(const std::string& cell) {
    static const Finding& row = RowOf(&CErrors::CheckLinkOf);
    CheckedCell ref(cell);
    CheckLinkOf(row, ref);
}

void CErrors::CheckLinkOf(const Finding& row, CheckedCell& ref) {
    bool found = false;
    if (IsUsed(ref)) {
        const auto links = LinksOf(ref);
        if (links.count == 0 && links.linkOnly && !links.setup)
            found = ShowsValue(ref) || (ref.id == CellId::Box7Z && ShowsValue(CellId::Box7D));
    }
    // 7Z carries no amount of its own on the form: its finding goes to 7D.
    Keep(found, ref.id == CellId::Box7Z ? CellName(CellId::Box7D) : ref.name, row.type, kNoSection,
         row.messages.First());
}

void CErrors::CheckFuelTaxCredits() {
    const CheckedStatement& statement = Statement();
    const bool found = statement.FuelTaxCreditClaimed() &&
                       (statement.LinkCount("7D") == 0 || !statement.IsUsedCell("7D"));
    Keep(found, "7D", ET_SETUP_FTC, kNoSection, 1046);
}

void CErrors::CheckReason(const std::string& cell, const std::vector<std::string>& companions) {
    static const Finding& row = RowOf(&CErrors::CheckReasonOf);
    KeepReason(row, CheckedCell(cell), companions);
}

void CErrors::CheckReasonOf(const Finding& row, CheckedCell& cell) {
    KeepReason(row, cell, row.companions);
}

template <class Companions>
void CErrors::KeepReason(const Finding& row, const CheckedCell& cell,
                         const Companions& companions) {
    if (!IsUsed(cell)) return;
    const bool found =
        platform::Trim(Statement().Value(cell.name)).empty() && AnyFilled(companions);
    Keep(found, cell.name, row.type, kNoSection, row.messages.First());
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
    for (const Finding& row : FindingRows())
        if (row.rowCheck == &CErrors::CheckSectionSetupOf && row.section == Section) Run(row);
}

void CErrors::CheckSectionSetupOf(const Finding& row, CheckedCell&) {
    const CheckedStatement& statement = Statement();
    const std::string section(row.section);
    if (!statement.IsUsedSection(section)) return;
    // Paying a GST instalment needs no worksheet, unless the statement is annual; instalments
    // need their income's accounts only when worked out from the income.
    bool needsLinks = true;
    if (section == "H2")
        needsLinks = !(statement.GSTOption() == 3 && !statement.IsAnnual());
    else if (section == "H4")
        needsLinks = statement.InstalmentOption() == 2;
    bool linked = false;
    for (CellId id : row.companions) {
        const std::string& cell = CellName(id);
        if (statement.IsUsedCell(cell) && statement.LinkCount(cell) > 0) {
            linked = true;
            break;
        }
    }
    Keep(needsLinks && !linked, kNoCell, row.type, section, row.messages.First());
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
    const bool exempt = IsIASForm(statement.Style()) && statement.IsTFN();
    Keep(!exempt && platform::CharacterCount(statement.ABNBranch()) > 3, "Branch", ET_ABN_BRANCH,
         kNoSection, 1013);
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
    static const Finding& anyRow = RowOf(&CErrors::CheckMissingOf);
    const CheckedCell ref(cell);
    const Finding* own = nullptr;
    for (const Finding& row : FindingRows())
        if (row.rowCheck == &CErrors::CheckMissingOf && ref.id == row.cells.front()) own = &row;
    // A cell without a row of its own is a varied amount for the quarter.
    constexpr int kVariedAmountMissing = 1014;
    KeepMissing(anyRow, ref, companions, own ? own->messages.First() : kVariedAmountMissing);
}

void CErrors::CheckMissingOf(const Finding& row, CheckedCell& cell) {
    KeepMissing(row, cell, row.companions, row.messages.First());
}

template <class Companions>
void CErrors::KeepMissing(const Finding& row, const CheckedCell& cell, const Companions& companions,
                          int messageId) {
    const bool found = AnyFilled(companions) && IsUsed(cell) && !ShowsValue(cell);
    Keep(found, cell.name, row.type, kNoSection, messageId);
}

void CErrors::CheckDocumentID() {
    const std::string number = RemoveBlanks(Statement().DocumentID());
    Keep(!IsValidDocumentID(number), "DIN", ET_DOC_ID, kNoSection, number.empty() ? 1016 : 1010);
}

void CErrors::CheckModifiedSettings() {
    for (const Finding& row : FindingRows())
        if (row.rowCheck == &CErrors::CheckModifiedSettingOf) Run(row);
}

void CErrors::CheckModifiedSettingOf(const Finding& row, CheckedCell&) {
    Keep(modified_[static_cast<size_t>(row.flag)], kNoCell, row.type, kNoSection,
         row.messages.First());
}

}  // namespace Quorvan93
