// The statement checks and the whole-statement run.
#include <algorithm>
#include <optional>
#include <span>

#include "data/cells/CErrors.h"
#include "data/cells/CheckedStatement.h"
#include "data/cells/ErrorMessages.h"
#include "data/cells/TaxNumbers.h"
#include "data/model/FormTypes.h"
#include "platform/Assert.h"
#include "platform/Error.h"
#include "platform/Regional.h"
#include "platform/Utf8.h"

namespace Quorvan93 {

namespace {

// Findings that belong to no section, or to no cell.
const std::string kNoSection;
const std::string kNoCell;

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

CheckedStatement::CellLinks CErrors::LinksOf(const CheckedCell& cell) const {
    return cell.id ? Statement().LinksOf(*cell.id) : Statement().LinksOf(cell.name);
}

const Finding& CErrors::RowOf(RowCheck check) {
    const std::span<const Finding> rows = FindingRows();
    const auto row = std::ranges::find(rows, check, &Finding::rowCheck);
    QUORVAN_ASSERT(row != rows.end(), platform::kErrInvalidCall);
    return *row;
}

void CErrors::Run(const Finding& row, CheckedCell* changed) {
    if (!row.rowCheck) return;
    if (!row.listedAs.empty()) {
        const std::string field(row.listedAs);
        CheckedCell cell(field, std::nullopt);
        (this->*row.rowCheck)(row, cell);
    } else if (!row.forEachCell) {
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

void CErrors::CheckField(std::string_view field) {
    for (const Finding& row : FindingRows())
        if (row.fieldTriggers.Has(field)) Run(row);
}

void CErrors::CheckLink(const std::string& cell) {
    static const Finding& row = RowOf(&CErrors::CheckLinkOf);
    CheckedCell changed(cell);
    Run(row, &changed);
}

void CErrors::CheckSectionSetup(const std::string& Section) {
    for (const Finding& row : FindingRows())
        if (row.rowCheck == &CErrors::CheckSectionSetupOf && row.section == Section) Run(row);
}

void CErrors::CheckMaxValueOf(const Finding& row, CheckedCell& ref) {
    const Amount& amount = AmountOf(ref);
    if (!amount.used) return;
    // A value that is not a number is no amount within the limit either, but it is not too
    // large: its finding says what it is.
    if (!amount.isNumber) {
        Raise(ref.name, row.type, kNoSection,
              row.messages.For(ref.id, MessageCases().With(MessageCase::NotANumber)));
        return;
    }
    const double limit = Statement().MAXVALUE();
    if (amount.number <= limit) {
        Dismiss(ref.name, row.type, kNoSection);
        return;
    }
    Add(ref.name,
        ErrorMessageText(row.messages.For(ref.id)) + " " +
            platform::FormatNumber(limit, "$###,###,###,##0"),
        row.type, kNoSection);
}

void CErrors::CheckNegativeOf(const Finding& row, CheckedCell& ref) {
    const Amount& amount = AmountOf(ref);
    if (!amount.used) return;
    // A value that is not a number has its finding from the size check.
    Keep(amount.isNumber && amount.number < 0, ref.name, row.type, kNoSection,
         row.messages.For(ref.id));
}

void CErrors::CheckBlankOf(const Finding& row, CheckedCell& ref) {
    if (!IsUsed(ref)) return;
    // The id is there for the cell's own spelling only, as the names its messages are given for.
    const auto cases = MessageCases().With(MessageCase::Annual, Statement().IsAnnual());
    Keep(!ShowsValue(ref), ref.name, row.type, kNoSection, row.messages.For(ref.id, cases));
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
         row.messages.For(ref.id));
}

void CErrors::CheckFuelTaxCreditsOf(const Finding& row, CheckedCell& ref) {
    const CheckedStatement& statement = Statement();
    const bool found = statement.FuelTaxCreditClaimed() &&
                       (statement.LinkCount(ref.name) == 0 || !statement.IsUsedCell(ref.name));
    Keep(found, ref.name, row.type, kNoSection, row.messages.For(ref.id));
}

void CErrors::CheckReasonOf(const Finding& row, CheckedCell& cell) {
    if (!IsUsed(cell)) return;
    const bool found =
        platform::Trim(Statement().Value(cell.name)).empty() && AnyFilled(row.companions);
    Keep(found, cell.name, row.type, kNoSection, row.messages.For(cell.id));
}

void CErrors::CheckInstalmentRateOf(const Finding& row, CheckedCell& ref) {
    const CheckedStatement& statement = Statement();
    if (!statement.UsedCell(CellId::T1) && !statement.UsedCell(CellId::T2) &&
        !statement.UsedCell(CellId::T3) && !statement.UsedCell(CellId::T4))
        return;
    // An instalment income that is not a number is not nought either.
    const auto income = statement.NumberOf(CellId::T1);
    const bool hasIncome = !income || *income != 0;
    Keep(hasIncome && !ShowsValue(ref), ref.name, row.type, kNoSection, row.messages.For(ref.id));
}

void CErrors::CheckSectionSetupOf(const Finding& row, CheckedCell& ref) {
    const CheckedStatement& statement = Statement();
    const std::string section(row.section);
    if (!statement.IsUsedSection(section)) return;
    // Reporting a GST instalment needs no worksheet; instalments need their income's accounts
    // only when worked out from the income.
    bool needsLinks = true;
    if (section == "H2")
        needsLinks = !ReportsGSTInstalment(statement.IsAnnual(), statement.GSTOption());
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
    Keep(needsLinks && !linked, ref.name, row.type, section, row.messages.For(ref.id));
}

void CErrors::CheckTimeOf(const Finding& row, CheckedCell& field) {
    const CheckedStatement& statement = Statement();
    Keep(statement.Hours() == 0 && statement.Minutes() == 0, field.name, row.type, kNoSection,
         row.messages.For(field.id));
}

void CErrors::CheckABNOf(const Finding& row, CheckedCell& field) {
    const CheckedStatement& statement = Statement();
    const std::string number = RemoveBlanks(statement.ABN());
    const auto cases = MessageCases()
                           .With(MessageCase::Blank, number.empty())
                           .With(MessageCase::IASForm, statement.FormType() == enFTIAS);
    static const std::string kTFN = "TFN";
    const bool isTFN = statement.IsTFN();
    const bool valid = isTFN ? IsValidTFN(number) : IsValidABN(number);
    // One finding for the number, under the name that applies now: a finding left under the
    // other name would speak of a number that is no longer there.
    Dismiss(isTFN ? field.name : kTFN, row.type, kNoSection);
    Keep(!valid, isTFN ? kTFN : field.name, row.type, kNoSection,
         row.messages.For(field.id, cases));
}

void CErrors::CheckBranchOf(const Finding& row, CheckedCell& field) {
    const CheckedStatement& statement = Statement();
    const bool exempt = IsIASForm(statement.Style()) && statement.IsTFN();
    Keep(!exempt && platform::CharacterCount(statement.ABNBranch()) > 3, field.name, row.type,
         kNoSection, row.messages.For(field.id));
}

void CErrors::CheckPhoneOf(const Finding& row, CheckedCell& field) {
    Keep(platform::Trim(Statement().PhoneNumber()).empty(), field.name, row.type, kNoSection,
         row.messages.For(field.id));
}

void CErrors::CheckContactOf(const Finding& row, CheckedCell& field) {
    const CheckedStatement& statement = Statement();
    if (!AsksForContactPerson(statement.Style())) return;
    // A name of blanks alone, of any character that shows nothing (which a backup may hold
    // from an earlier version's box), is no name: the form prints it blank.
    Keep(platform::WithoutPastedBlanks(statement.ContactName()).empty(), field.name, row.type,
         kNoSection, row.messages.For(field.id));
}

void CErrors::CheckMissingOf(const Finding& row, CheckedCell& cell) {
    const bool found = AnyFilled(row.companions) && IsUsed(cell) && !ShowsValue(cell);
    Keep(found, cell.name, row.type, kNoSection, row.messages.For(cell.id));
}

void CErrors::CheckDocumentIDOf(const Finding& row, CheckedCell& field) {
    const std::string number = RemoveBlanks(Statement().DocumentID());
    Keep(!IsValidDocumentID(number), field.name, row.type, kNoSection,
         row.messages.For(field.id, MessageCases().With(MessageCase::Blank, number.empty())));
}

void CErrors::CheckModifiedSettingOf(const Finding& row, CheckedCell& ref) {
    Keep(modified_[static_cast<size_t>(FlagIndex(*row.flag))], ref.name, row.type, kNoSection,
         row.messages.For(ref.id));
}

}  // namespace Quorvan93
