// The recalculation of the cells that depend on a changed cell, and the stored 1H amounts.
#include "data/model/CDataCalculation.h"

#include <memory>
#include <vector>

#include "data/cells/AmountText.h"
#include "data/cells/CellGroups.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CDataStatement.h"
#include "data/model/CPersists.h"
#include "data/model/CellFormulas.h"
#include "platform/Currency.h"
#include "platform/Date.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace Recalculation {

namespace {

using Cells = std::vector<std::string>;

struct Dependency {
    CellSet changed;
    Cells recomputed;
};

// Each total is recomputed by a change of any cell it is built from, and of the reason code
// that goes with an instalment's amounts. Every cell stands in one row; the cells of G1, G10,
// G11 and 2B depend on the settings and are chosen in CellsToRecompute. The table has no cycles:
// every path ends at 9 or earlier.
const std::vector<Dependency>& DependencyTable() {
    static const std::vector<Dependency> table = {
        {kTermsOfG5, {"G5"}},
        {CellSet::Of(kDifferenceG6.less), {"G6"}},
        {kTermsOfG8, {"G8"}},
        {kInputsOfG9, {"G9"}},
        {kInputsOf1A.With(kGSTInstalmentCells), {"1A"}},
        {kTermsOfG16, {"G16"}},
        {kDifferenceG17.Terms(), {"G17"}},
        {kTermsOfG19, {"G19"}},
        {kInputsOfG20, {"G20"}},
        {kInputsOf1B, {"1B"}},
        // W1, which no total adds, recomputes W5 with the amounts withheld.
        {kTermsOf4AndW5.With({"W1"}), {"W5"}},
        {kInputsOf4, {"4"}},
        {kInputsOfT11, {"T11"}},
        // The reason code of a varied instalment, on both options.
        {{"T4"}, {"T11", "5A", "5B"}},
        {kInputsOf5A, {"5A", "5B"}},
        {kInputsOf6A.With(kFBTLabelCells), {"6A", "6B"}},
        {kTermsOf2A, {"2A"}},
        {kTermsOf2B, {"2B"}},
        {kTermsOf8A, {"8A"}},
        {kTermsOf8B.Without({"2B"}), {"8B"}},
        {kDifference9.Terms(), {"9"}},
    };
    return table;
}

Cells CellsToRecompute(const RecalcStatement& statement, const std::string& cell) {
    if (cell == "G1") return {statement.IsCalculationSheet() ? "G6" : "1A"};
    if (kTermsOfG12.Has(cell)) return {statement.IsCalculationSheet() ? "G12" : "1B"};
    if (cell == "2B") return {statement.IsUsedCell("8B") ? "8B" : "9"};
    const auto id = CellIdOf(cell);
    if (!id) return {};
    for (const auto& row : DependencyTable())
        if (row.changed.Has(*id)) return row.recomputed;
    return {};
}

// Where the recalculation goes on when the form does not use a total.
std::string CellAfterUnusedTotal(const std::string& cell) {
    if (cell == "G6") return "1A";
    if (cell == "W5" || cell == "4" || cell == "8A" || cell == "8B") return "9";
    if (cell == "2A") return "8A";
    if (cell == "2B") return "8B";
    return "";
}

// Cells that are handed to the formulas to be announced, but that nothing computes.
bool IsAnnouncedOnly(const std::string& cell) {
    return cell == "5B" || cell == "6B" || cell.empty();
}

platform::Date ReadDate(const std::string& text) {
    auto date = platform::ParseDate(text);
    if (!date) throw platform::Error(platform::kErrTypeMismatch);
    return *date;
}

}  // namespace

void OnValueUpdate(RecalcStatement& statement, const std::string& cell) {
    platform::BusyPointer busy;
    platform::Guarded("CData:Values:Update", [&] {
        for (const auto& total : CellsToRecompute(statement, cell)) UpdateCell(statement, total);
        if (cell == "1A") statement.Update1H();
        if (cell == "9") statement.LogError();
        statement.RaiseUpdated(cell);
    });
}

void UpdateCell(RecalcStatement& statement, const std::string& cell) {
    platform::BusyPointer busy;
    platform::Guarded("CData:UpdateCell", [&] {
        const bool used = statement.IsUsedCell(cell);
        if (statement.Style() != enS30_Q && !used) {
            const std::string next = CellAfterUnusedTotal(cell);
            if (!next.empty()) UpdateCell(statement, next);
        } else if (statement.AllowUpdates() && !IsAnnouncedOnly(cell)) {
            if (!CellFormulas::HasFormula(cell)) {
                platform::ShowMessage("illegal cell - " + cell);
            } else {
                double amount = CellFormulas::Amount(statement, cell);
                // Form N carries no 8A, 8B or 9 to compute 9 from; the instalment is the net
                // amount, in whole dollars as 5A holds it.
                if (cell == "5A" && statement.Style() == enS30_N)
                    statement.StoreValue("9", platform::CutToWholeDollarAmount(amount));
                // Form Q computes every total, and a total it does not use is 0.
                if (!used) amount = 0;
                statement.StoreValue(cell, platform::CutToWholeDollarAmount(amount));
            }
        }
        statement.RaiseUpdated(cell);
    });
}

void WorkOutAgain(RecalcStatement& statement, const std::string& cell) {
    // A total stored again announces itself, which works out the totals below it in turn.
    if (CellFormulas::HasFormula(cell))
        UpdateCell(statement, cell);
    else
        OnValueUpdate(statement, cell);
}

namespace {

bool StoresOwnAmount(const StatementFigures& statement) {
    return statement.GSTOption() == 3 && statement.Style() != enS30_P;
}

// The statement's stored amount of its own period: 1A under its date.
std::shared_ptr<CPersist1H> AmountOfOwnPeriod(const StatementFigures& statement,
                                              const platform::Date& date) {
    auto amount = std::make_shared<CPersist1H>();
    amount->StatementDate(date);
    amount->Value(statement.AmountIn("1A").value_or(platform::Currency()));
    return amount;
}

}  // namespace

bool Sums1H(const StatementFigures& statement) {
    return statement.GSTOption() == 3 && !StoresOwnAmount(statement);
}

void Update1H(RecalcStatement& statement, CPersists& persists, const std::string& statementDate,
              OwnAmount own) {
    if (statement.GSTOption() != 3) return;
    if (StoresOwnAmount(statement)) {
        if (own == OwnAmount::Set)
            persists.PutInPlaceOfItsDate(*AmountOfOwnPeriod(statement, ReadDate(statementDate)));
    } else {
        // Cut as the statement cuts every figure, so that 1H shows what a backup of it restores.
        statement.StoreValue("1H", platform::CutToWholeDollars(persists.Sum1H(statementDate)));
    }
}

std::optional<platform::Date> OwnStoredDate(const StatementFigures& statement,
                                            const std::string& statementDate) {
    if (!StoresOwnAmount(statement)) return std::nullopt;
    return platform::ParseDate(statementDate);
}

OwnAmount OwnAmountOf(const StatementFigures& statement, const CPersists& persists,
                      const std::string& statementDate) {
    const auto date = OwnStoredDate(statement, statementDate);
    return date && persists.Find1H(*date) != -1 ? OwnAmount::Set : OwnAmount::NotSet;
}

std::optional<OwnPeriod> OwnStoredPeriod(const StatementFigures& statement,
                                         const std::string& statementDate, OwnAmount own) {
    const auto date = OwnStoredDate(statement, statementDate);
    if (!date) return std::nullopt;
    return OwnPeriod{*date, own == OwnAmount::Set ? AmountOfOwnPeriod(statement, *date) : nullptr};
}

void SetOwnAmount(const StatementFigures& statement, CPersists& persists,
                  const std::string& statementDate) {
    if (const auto own = OwnStoredPeriod(statement, statementDate, OwnAmount::Set))
        persists.PutInPlaceOfItsDate(*own->amount);
}

void ForgetOwnAmount(const StatementFigures& statement, CPersists& persists,
                     const std::string& statementDate) {
    if (const auto date = OwnStoredDate(statement, statementDate)) persists.RemoveDate(*date);
}

}  // namespace Recalculation

void CData::OnValueUpdate(std::string& cell) {
    CDataStatement statement(*this);
    // A change of an instalment amount, by the user or by the read putting the header's, sets
    // the statement's own stored amount: its 1A as it stands, which the recalculation that
    // follows stores again once 1A is worked out (a cleared G21 sets 0).
    if (kGSTInstalmentCells.Has(cell))
        Recalculation::SetOwnAmount(statement, *m_Persists, m_Company->Month());
    Recalculation::OnValueUpdate(statement, cell);
}

void CData::Update1H() {
    CDataStatement statement(*this);
    if (written1HStands_ && Recalculation::Sums1H(statement)) return;
    const std::string& date = m_Company->Month();
    Recalculation::Update1H(statement, *m_Persists, date,
                            Recalculation::OwnAmountOf(statement, *m_Persists, date));
}

std::optional<OwnPeriod> CData::OwnStoredPeriod() {
    const CDataStatement statement(*this);
    const std::string& date = m_Company->Month();
    return Recalculation::OwnStoredPeriod(statement, date,
                                          Recalculation::OwnAmountOf(statement, *m_Persists, date));
}

}  // namespace Quorvan93
