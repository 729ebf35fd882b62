#pragma once
// A statement made up by hand for the calculation's tests: the test sets every setting, used
// flag, cell text and link total; every announcement and extra action is recorded in order.
// Like the real cells, a stored value announces itself while updates are allowed, which runs the
// recalculation for it.

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/cells/AmountText.h"
#include "data/cells/CValues.h"
#include "data/model/CDataCalculation.h"
#include "data/model/CPersists.h"
#include "platform/Regional.h"

namespace calctest {

using namespace Quorvan93;

class FakeStatement : public RecalcStatement {
public:
    FakeStatement() {
        for (const auto& name : CValues::CellNames()) values[name] = IsReasonCell(name) ? " " : "0";
    }

    enumStyle30 style = enS30_A;
    enumCalcMethod method = enCMCalculationSheet;
    int gstOption = 1;
    int instalmentOption = 1;
    bool annual = false;
    bool allowUpdates = true;
    std::set<std::string> unused;     // every cell is used unless named here
    std::set<std::string> zeroShown;  // cells whose show-zero flag is set
    std::map<std::string, std::string> values;

    std::map<std::pair<LinkAmount, std::string>, double> linkTotals;
    std::map<std::pair<std::string, std::string>, double> taxes;  // (list cell, tax cell)
    std::map<std::pair<std::string, std::string>, double> expectedTaxes;
    std::map<std::string, int> linkCounts;
    mutable std::vector<std::string> taxQueries;  // "G2@G5": the G2 list asked for tax at G5

    CPersists persists;
    std::string statementDate = "30/09/2013";
    // Whether the statement has set its own stored amount: a test enters 1A as a user would.
    OwnAmount ownAmount = OwnAmount::Set;

    // "Updated X", "Update1H" and "LogError", in the order they happened.
    std::vector<std::string> trace;

    // The cells announced with Updated, in order.
    std::vector<std::string> Updated() const {
        std::vector<std::string> cells;
        for (const auto& entry : trace)
            if (entry.rfind("Updated ", 0) == 0) cells.push_back(entry.substr(8));
        return cells;
    }

    // The cells the form uses: every other cell is marked unused.
    void UseOnly(const std::set<std::string>& used) {
        unused.clear();
        for (const auto& name : CValues::CellNames())
            if (!used.count(name)) unused.insert(name);
    }

    // Sets cells as the user does, each set announcing itself.
    void Enter(const std::vector<std::pair<std::string, std::string>>& entries) {
        for (const auto& [cell, text] : entries) StoreValue(cell, text);
    }

    enumStyle30 Style() const override { return style; }
    enumCalcMethod CalculationMethod() const override { return method; }
    int GSTOption() const override { return gstOption; }
    int InstalmentOption() const override { return instalmentOption; }
    bool IsAnnual() const override { return annual; }
    bool IsUsedCell(const std::string& cell) const override { return !unused.count(cell); }
    std::string Value(const std::string& cell) const override { return values.at(cell); }

    // The display rules of the cells, as far as "filled in" needs them.
    std::string FormatedValue(const std::string& cell) const override {
        const std::string& value = values.at(cell);
        const bool zeroIsShown = IsUsedCell(cell) && zeroShown.count(cell);
        if (cell == "T2" || cell == "T3")
            return !zeroIsShown && value == "0" ? "" : platform::FormatText(value, "0.00##");
        if (IsReasonCell(cell)) return value;
        return platform::FormatText(value, zeroIsShown ? "###,###,###,##0" : "###,###,###,###");
    }

    double LinkTotal(LinkAmount amount, const std::string& cell) const override {
        auto found = linkTotals.find({amount, cell});
        return found == linkTotals.end() ? 0 : found->second;
    }
    double LinkTotalTax(const std::string& cell, const std::string& CellTax) const override {
        taxQueries.push_back(cell + "@" + CellTax);
        auto found = taxes.find({cell, CellTax});
        return found == taxes.end() ? 0 : found->second;
    }
    double LinkExpectedTax(const std::string& cell, std::string& CurrCell) const override {
        if (CurrCell.empty()) CurrCell = cell;
        taxQueries.push_back(cell + "@" + CurrCell);
        auto found = expectedTaxes.find({cell, CurrCell});
        return found == expectedTaxes.end() ? 0 : found->second;
    }
    std::int32_t LinkCount(const std::string& cell) const override {
        auto found = linkCounts.find(cell);
        return found == linkCounts.end() ? 0 : found->second;
    }

    bool AllowUpdates() const override { return allowUpdates; }
    void StoreValue(const std::string& cell, const std::string& text) override {
        values.at(cell) = text;
        if (allowUpdates) Recalculation::OnValueUpdate(*this, cell);
    }
    // An amount is held as the statement's cells write it.
    void StoreValue(const std::string& cell, platform::Currency amount) override {
        StoreValue(cell, AmountCellText(amount));
    }
    void RaiseUpdated(const std::string& cell) override { trace.push_back("Updated " + cell); }
    void Update1H() override {
        trace.push_back("Update1H");
        Recalculation::Update1H(*this, persists, statementDate, ownAmount);
    }
    void LogError() override { trace.push_back("LogError"); }

private:
    static bool IsReasonCell(const std::string& cell) {
        return cell == "T4" || cell == "F4" || cell == "G24";
    }
};

}  // namespace calctest
