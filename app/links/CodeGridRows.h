#pragma once
// What the link dialog's code grid shows for a cell: the group of cells whose headings and
// rows it takes, the heading row, and one data row per record the statement lists at the cell.
// The hidden columns carry what a press needs to link the row's record without looking it up
// by its text: its record code, universal code and position in its list.

#include <cstdint>
#include <memory>
#include <string>

#include "app/links/CodeGridModel.h"

namespace Quorvan93 {
class CGTaxCode;
class CFTaxCode;
class CWTaxCode;
class CPayroll;
class CAccount;
class CFTCCode;
}  // namespace Quorvan93

namespace Quorvan {

// The columns of the grid.
enum CodeGridColumn : int {
    kColMark = 0,
    kColCode = 1,
    kColRate = 2,
    kColDescription = 3,
    kColAmount = 4,
    kColListedAmount = 5,
    kColSection = 6,
    kColUniversalCode = 7,
    kColPosition = 8,
};

// The cells whose grids share headings and row layouts.
enum class CodeGridGroup { Payroll, AccountTotal, LinkOnly, Codes };
CodeGridGroup GroupOf(const std::string& cell);
bool IsAccountGroup(CodeGridGroup group);

// Clears the grid and leaves the heading row of the cell's group.
void SetupCodeGrid(CodeGridModel& grid, CodeGridGroup group);

// One data row per listed record, as the grid's AddItem takes it; `cell` is the dialog's cell.
CodeGridModel::RowTexts TaxCodeRow(const Quorvan93::CGTaxCode& code, const std::string& cell,
                                   std::int16_t index);
CodeGridModel::RowTexts TaxCodeRow(const Quorvan93::CFTaxCode& code, const std::string& cell,
                                   std::int16_t index);
CodeGridModel::RowTexts WithholdingRow(const Quorvan93::CWTaxCode& code, const std::string& cell,
                                       std::int16_t index);
CodeGridModel::RowTexts PayrollRow(const Quorvan93::CPayroll& category, const std::string& cell,
                                   std::int16_t index);
// Fuel tax credit accounts take the account-total layout.
CodeGridModel::RowTexts AccountRow(const Quorvan93::CAccount& account, CodeGridGroup group,
                                   std::int16_t index);
CodeGridModel::RowTexts AccountRow(const Quorvan93::CFTCCode& account, CodeGridGroup group,
                                   std::int16_t index);

// The texts of a listed record's row, whichever kind of record it is.
CodeGridModel::RowTexts RecordRowTexts(const CodeGridModel::RecordRow& row, const std::string& cell,
                                       CodeGridGroup group);

// A blank row that fills the visible grid below the data rows.
CodeGridModel::RowTexts FillerRow(CodeGridGroup group, bool hasLinkList);

}  // namespace Quorvan
