// The audit amounts of a cell: where its figure comes from, for the audit report.
#include <cmath>
#include <vector>

#include "data/cells/AuditAmounts.h"
#include "data/cells/CValue.h"
#include "data/cells/CellGroups.h"
#include "data/model/CDataStatement.h"
#include "data/model/CellFormulas.h"
#include "data/model/FormTypes.h"
#include "platform/Currency.h"
#include "platform/Error.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace AuditAmounts {

namespace {

using Statement = StatementFigures;

double Finite(double amount) {
    if (!std::isfinite(amount)) throw platform::Error(platform::kErrOverflow);
    return amount;
}

// The audit amounts follow the GST option alone, asking the annual statement apart where it
// matters (ReportsGSTInstalment); the form type's option-3 rule (FormTypes.h) is not theirs.
bool ChoseGSTOption3(const Statement& s) { return s.GSTOption() == 3; }

bool ReportsGSTInstalment(const Statement& s) {
    return Quorvan93::ReportsGSTInstalment(s.IsAnnual(), s.GSTOption());
}

// The cells whose amounts are the sums over their own link list.
bool IsOwnListCell(const std::string& cell) {
    static constexpr CellSet kOwnListCells = kGSTCodeCells.With(kWithholdingAmountCells);
    return kOwnListCells.Has(cell);
}

struct Term {
    const char* cell;
    double sign;
};

// A total that every audit amount adds up from the same amounts of other cells. The worksheet
// totals hand the cell at which tax is asked down to their terms; the summary totals read each
// term at its own cell.
struct SumRow {
    const char* total;
    bool worksheet;
    std::vector<Term> terms;
};

// Each cell of the group added once.
std::vector<Term> AddedUp(const CellList& cells) {
    std::vector<Term> terms;
    for (const CellId cell : cells) terms.push_back({CellName(cell).c_str(), 1});
    return terms;
}

std::vector<Term> Difference(const CellDifference& cells) {
    return {{CellName(cells.from).c_str(), 1}, {CellName(cells.less).c_str(), -1}};
}

const SumRow* SumRowOf(const std::string& cell) {
    static const std::vector<SumRow> rows = {
        {"G5", true, AddedUp(kTermsOfG5)},
        {"G6", true, Difference(kDifferenceG6)},
        {"G8", true, AddedUp(kTermsOfG8)},
        {"G12", true, AddedUp(kTermsOfG12)},
        {"G16", true, AddedUp(kTermsOfG16)},
        {"G17", true, Difference(kDifferenceG17)},
        {"G19", true, AddedUp(kTermsOfG19)},
        {"2A", false, AddedUp(kTermsOf2A)},
        // 1H, the stored amounts, has no audit amounts of its own and adds nothing to 2B's.
        {"2B", false, AddedUp(kTermsOf2B)},
        {"4", false, AddedUp(kTermsOf4AndW5)},
        {"8A", false, AddedUp(kTermsOf8A)},
        {"8B", false, AddedUp(kTermsOf8B)},
        {"9", false, Difference(kDifference9)},
    };
    for (const auto& row : rows)
        if (cell == row.total) return &row;
    return nullptr;
}

template <class Read>
double SumOf(const SumRow& row, Read&& read) {
    double total = 0;
    for (const auto& term : row.terms) total += term.sign * read(term.cell);
    return Finite(total);
}

// The worksheet's GST (G9, G20) and the labels that carry it (1A, 1B): each is worked out from
// one cell, whose amounts it takes. 1A's instalment amounts are the instalment's own.
const std::string* WorksheetInputOf(const std::string& cell) {
    static constexpr CellSet kWorksheetInputOf1A =
        kInputsOf1A.Without(kGSTInstalmentAmounts.Cells());
    static const std::pair<std::string, std::string> kInputs[] = {
        {"G9", kInputsOfG9.Names().front()},
        {"G20", kInputsOfG20.Names().front()},
        {"1A", kWorksheetInputOf1A.Names().front()},
        {"1B", kInputsOf1B.Names().front()},
    };
    for (const auto& [total, input] : kInputs)
        if (cell == total) return &input;
    return nullptr;
}

std::string WorksheetInput(const std::string& cell) {
    const std::string* input = WorksheetInputOf(cell);
    if (!input) throw platform::Error(platform::kErrInvalidCall);
    return *input;
}

double BaseAmount(const Statement& s, LinkAmount amount, const std::string& cell) {
    platform::BusyPointer busy;
    if (IsOwnListCell(cell) || cell == "T1") return s.LinkTotal(amount, cell);
    if (cell == "7D") return amount == LinkAmount::Inc ? s.LinkTotal(amount, cell) : 0;
    if (const std::string* input = WorksheetInputOf(cell)) {
        // Under GST instalments the amounts with GST of 1A and 1B are the instalment the cell
        // shows.
        const bool withGST = amount == LinkAmount::GSTInc || amount == LinkAmount::Inc;
        const bool label = cell == "1A" || cell == "1B";
        if (label && withGST && ChoseGSTOption3(s)) return s.Amount(cell);
        return BaseAmount(s, amount, *input);
    }
    if (const SumRow* row = SumRowOf(cell))
        return SumOf(*row, [&](const char* term) { return BaseAmount(s, amount, term); });
    return 0;
}

double GSTOnSales(const Statement& s) {
    if (!ReportsGSTInstalment(s)) return CalcAmount(s, WorksheetInput("1A"));
    if (s.LinkCount("1A") == 0) return 0;
    return CellFormulas::InstalmentPaid(s, kGSTInstalmentAmounts);
}

// The instalment the T-cells give: the first group of them that holds an amount decides, and a
// reason code for a varied instalment (or a figure of the group beside the given amount)
// chooses the varied one.
double PAYGInstalment(const Statement& s) {
    auto varied = [&] { return !platform::Trim(s.Value("T4")).empty(); };
    const double t1 = s.Amount("T1"), t2 = s.Rate("T2"), t3 = s.Rate("T3");
    if (t1 != 0 || t2 != 0 || t3 != 0)
        return Finite((varied() || t3 != 0) ? t1 * t3 / 100 : t1 * t2 / 100);
    for (const auto* option : {&kAnnualOptionOneCells, &kQuarterlyOptionOneCells}) {
        bool holdsAmount = false;
        bool beyondGiven = false;
        for (const CellId cell : option->amounts) {
            if (s.Amount(CellName(cell)) == 0) continue;
            holdsAmount = true;
            beyondGiven = beyondGiven || cell != option->Given();
        }
        if (holdsAmount)
            return s.Amount(CellName(varied() || beyondGiven ? option->Varied() : option->Given()));
    }
    return 0;
}

enum class Tax { Reported, Expected };

double ReadTax(const Statement& s, Tax tax, const std::string& cell, std::string& CurrCell) {
    return tax == Tax::Reported ? TaxAmount(s, cell, CurrCell) : ExpectedTax(s, cell, CurrCell);
}

double TaxTable(const Statement& s, Tax tax, const std::string& cell, std::string& CurrCell) {
    platform::BusyPointer busy;
    if (CurrCell.empty()) CurrCell = cell;
    auto passing = [&](const char* term) { return ReadTax(s, tax, term, CurrCell); };
    auto atOwnCell = [&](const char* term) {
        std::string own;
        return ReadTax(s, tax, term, own);
    };
    const bool reportedFromCodes = tax == Tax::Reported && !s.IsCalculationSheet();

    if (IsOwnListCell(cell))
        return tax == Tax::Reported ? s.LinkTotalTax(cell, CurrCell)
                                    : s.LinkExpectedTax(cell, CurrCell);
    if (cell == "G9")
        return reportedFromCodes ? s.LinkTotalTax("G1", CurrCell)
                                 : passing(WorksheetInput(cell).c_str());
    if (cell == "G20")
        return reportedFromCodes
                   ? Finite(s.LinkTotalTax("G10", CurrCell) + s.LinkTotalTax("G11", CurrCell))
                   : passing(WorksheetInput(cell).c_str());
    if (cell == "1A" || cell == "1B") {
        if (ChoseGSTOption3(s)) return s.Amount(cell);
        return atOwnCell(WorksheetInput(cell).c_str());
    }
    if (cell == "5A") return CalcAmount(s, "5A");
    if (const SumRow* row = SumRowOf(cell))
        return row->worksheet ? SumOf(*row, passing) : SumOf(*row, atOwnCell);
    return 0;
}

}  // namespace

double ExAmount(const StatementFigures& s, const std::string& cell) {
    return BaseAmount(s, LinkAmount::Ex, cell);
}

double GSTIncAmount(const StatementFigures& s, const std::string& cell) {
    return BaseAmount(s, LinkAmount::GSTInc, cell);
}

double GSTTaxAmount(const StatementFigures& s, const std::string& cell) {
    return BaseAmount(s, LinkAmount::GSTTax, cell);
}

double IncAmount(const StatementFigures& s, const std::string& cell) {
    return BaseAmount(s, LinkAmount::Inc, cell);
}

double CalcAmount(const StatementFigures& s, const std::string& cell) {
    platform::BusyPointer busy;
    if (IsOwnListCell(cell) || cell == "T1" || cell == "7D")
        return s.LinkTotal(LinkAmount::Total, cell);
    if (cell == "G9")
        return s.IsCalculationSheet() ? CellFormulas::GSTIn(CalcAmount(s, WorksheetInput(cell)))
                                      : s.LinkTotalTax("G1", "G9");
    if (cell == "G20")
        return s.IsCalculationSheet()
                   ? CellFormulas::GSTIn(CalcAmount(s, WorksheetInput(cell)))
                   : Finite(s.LinkTotalTax("G10", "G20") + s.LinkTotalTax("G11", "G20"));
    if (cell == "1A") return GSTOnSales(s);
    if (cell == "1B") return ReportsGSTInstalment(s) ? 0 : CalcAmount(s, WorksheetInput(cell));
    if (cell == "5A") return PAYGInstalment(s);
    if (cell == "6A") return s.Amount("6A");
    if (const SumRow* row = SumRowOf(cell))
        return SumOf(*row, [&](const char* term) { return CalcAmount(s, term); });
    return 0;
}

double TaxAmount(const StatementFigures& s, const std::string& cell, std::string& CurrCell) {
    return Finite(TaxTable(s, Tax::Reported, cell, CurrCell));
}

double ExpectedTax(const StatementFigures& s, const std::string& cell, std::string& CurrCell) {
    return platform::RoundHalfAwayToCents(Finite(TaxTable(s, Tax::Expected, cell, CurrCell)));
}

// Below the whole dollars the statement cuts a figure to: a sum of cents that lies a hair under
// a whole dollar in binary keeps that dollar, as every figure the statement holds does.
double Rounding(const StatementFigures& s, const std::string& cell) {
    const double amount = CalcAmount(s, cell);
    return amount - platform::CutToWholeDollars(amount);
}

double ManualAdjustment(const StatementFigures& s, const std::string& cell) {
    const double amount = CalcAmount(s, cell);
    const double belowDollars = Rounding(s, cell);
    return s.Amount(cell) - (amount - belowDollars);
}

double DataEntryError(const StatementFigures& s, const std::string& cell) {
    std::string expectedAt, reportedAt;
    const double expected = platform::RoundHalfAwayToCents(ExpectedTax(s, cell, expectedAt));
    const double reported = platform::RoundHalfAwayToCents(TaxAmount(s, cell, reportedAt));
    return expected - reported;
}

}  // namespace AuditAmounts

namespace {

CDataStatement StatementOf(CData* data) {
    if (!data) throw platform::Error(platform::kErrObjectRequired);
    return CDataStatement(*data);
}

}  // namespace

double CValue::ExAmount() const { return AuditAmounts::ExAmount(StatementOf(data_), cell_); }

double CValue::GSTIncAmount() const {
    return AuditAmounts::GSTIncAmount(StatementOf(data_), cell_);
}

double CValue::GSTTaxAmount() const {
    return AuditAmounts::GSTTaxAmount(StatementOf(data_), cell_);
}

double CValue::IncAmount() const { return AuditAmounts::IncAmount(StatementOf(data_), cell_); }

double CValue::CalcAmount() const { return AuditAmounts::CalcAmount(StatementOf(data_), cell_); }

double CValue::TaxAmount(std::string& CurrCell) const {
    return AuditAmounts::TaxAmount(StatementOf(data_), cell_, CurrCell);
}

double CValue::ExpectedTax(std::string& CurrCell) const {
    return AuditAmounts::ExpectedTax(StatementOf(data_), cell_, CurrCell);
}

double CValue::Rounding() const { return AuditAmounts::Rounding(StatementOf(data_), cell_); }

double CValue::ManualAdjustment() const {
    return AuditAmounts::ManualAdjustment(StatementOf(data_), cell_);
}

double CValue::DataEntryError() const {
    return AuditAmounts::DataEntryError(StatementOf(data_), cell_);
}

}  // namespace Quorvan93
