#pragma once
// A statement put together by a test for the checks to read: every answer is a plain field.
// By default it is a clean BAS statement on form A that no check finds fault with.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/cells/CErrors.h"
#include "data/cells/CheckedCell.h"
#include "data/cells/CheckedStatement.h"
#include "data/cells/Findings.h"
#include "data/model/Internal.h"

namespace checktest {

using namespace Quorvan93;

class FakeStatement : public CheckedStatement {
public:
    enumStyle30 style = enS30_A;
    std::set<std::string> usedCells;
    std::set<std::string> unusedSections;
    bool tfn = false;
    double maxValue = 999999999;
    // Stored values; a cell not listed holds "0" (a reason cell a single blank).
    std::map<std::string, std::string> values;
    // Cells that show a zero amount as "0" rather than as an empty box.
    std::set<std::string> zeroShown;
    std::map<std::string, int> links;

    std::string abn = "51 824 753 556";
    std::string branch = "001";
    std::string phone = "(02) 9999 9999";
    enumFormType formType = enFTBAS;
    std::string din = "123 456 789";
    std::string contact = "Alex";
    std::int16_t hours = 1;
    std::int16_t minutes = 0;
    int gstOption = 1;
    bool ftc = false;
    int instalmentOption = 1;
    bool annual = false;

    // Marks cells used and gives them values.
    void Use(std::initializer_list<std::pair<const char*, const char*>> cells) {
        for (const auto& [cell, value] : cells) {
            usedCells.insert(cell);
            values[cell] = value;
        }
    }

    enumStyle30 Style() const override { return style; }
    bool IsUsedCell(const std::string& cell) const override { return usedCells.count(cell) > 0; }
    bool IsUsedSection(const std::string& Section) const override {
        return unusedSections.count(Section) == 0;
    }
    bool IsTFN() const override { return tfn; }
    double MAXVALUE() const override { return maxValue; }
    std::string Value(const std::string& cell) const override {
        auto found = values.find(cell);
        if (found != values.end()) return found->second;
        return cell == "T4" || cell == "F4" || cell == "G24" ? " " : "0";
    }
    // As a cell shows itself: only the exact text "0" is hidden, and only while zeros are not
    // shown.
    std::string FormatedValue(const std::string& cell) const override {
        std::string value = Value(cell);
        bool zeroVisible = IsUsedCell(cell) && zeroShown.count(cell) > 0;
        return value == "0" && !zeroVisible ? "" : value;
    }
    std::int32_t LinkCount(const std::string& cell) const override {
        auto found = links.find(cell);
        return found == links.end() ? 0 : found->second;
    }
    bool IsLinkOnly(const std::string& cell) const override {
        static const std::set<std::string> linkOnly = {"1F", "1H", "5A", "5B", "6A",
                                                       "6B", "7",  "7A", "7C", "7Z"};
        return linkOnly.count(cell) > 0;
    }
    bool IsSetup(const std::string& cell) const override {
        return !IsLinkOnly(cell) && cell != "1A";
    }
    std::string ABN() const override { return abn; }
    std::string ABNBranch() const override { return branch; }
    std::string PhoneNumber() const override { return phone; }
    enumFormType FormType() const override { return formType; }
    std::string DocumentID() const override { return din; }
    std::string ContactName() const override { return contact; }
    std::int16_t Hours() const override { return hours; }
    std::int16_t Minutes() const override { return minutes; }
    int GSTOption() const override { return gstOption; }
    bool FuelTaxCreditClaimed() const override { return ftc; }
    int InstalmentOption() const override { return instalmentOption; }
    bool IsAnnual() const override { return annual; }
};

// One finding as "cell|type|section|message".
inline std::string Describe(const CError& error) {
    return error.cell() + "|" + std::to_string(error.ErrorType()) + "|" + error.Section() + "|" +
           error.ErrorMessage();
}

// The list's findings in list order.
inline std::vector<std::string> Findings(const CErrors& errors) {
    std::vector<std::string> findings;
    for (std::int32_t i = 1; i <= errors.Count(); ++i)
        findings.push_back(Describe(*errors.Item(i)));
    return findings;
}

// Runs the findings table's rows of one type as the whole-statement run does or, given a cell,
// for that cell: a row checked for each cell is given it, a row of one cell runs when the cell is
// its own.
inline void Check(CErrors& errors, ERROR_TYPE type, const std::string& cell = "") {
    for (const Finding& row : FindingRows()) {
        if (row.type != type) continue;
        if (cell.empty()) {
            Internal::Run(errors, row);
        } else if (row.forEachCell) {
            CheckedCell changed(cell);
            Internal::Run(errors, row, &changed);
        } else if (!row.cells.empty() && CellName(row.cells.front()) == cell) {
            Internal::Run(errors, row);
        }
    }
}

// An error list that checks a fake statement the test may go on changing.
struct CheckedList {
    CErrors errors;
    FakeStatement* statement;

    CheckedList() {
        auto fake = std::make_unique<FakeStatement>();
        statement = fake.get();
        Internal::SetStatement(errors, std::move(fake));
    }
    // The message of the finding with this identity; empty when it is not listed.
    std::string Message(const std::string& cell, ERROR_TYPE type,
                        const std::string& Section = "") const {
        auto index = errors.Find(cell, "", type, Section);
        return index == -1 ? "" : errors.Item(index)->ErrorMessage();
    }
};

}  // namespace checktest
