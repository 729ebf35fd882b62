/*
 * Turns a cell's group and its listed records into the texts the grid model holds. `GroupOf` picks
 * the group from the cell, `SetupCodeGrid` resets the grid and writes the heading row for it, and
 * `RecordRowTexts` finds a record's kind and hands it to the builder for that kind. The builders
 * fill the shown columns and finish in `WithKeys`, which adds the hidden key columns. Nothing here
 * keeps state, so a row's texts can be made at any time from the record, the cell and the group.
 */
#include "app/links/CodeGridRows.h"

#include "data/cells/CellGroups.h"
#include "data/records/CAccount.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTaxCode.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CPayroll.h"
#include "data/records/CWTaxCode.h"
#include "platform/Currency.h"
#include "platform/Regional.h"

namespace Quorvan {

namespace {

using Quorvan93::CellSet;
using RowTexts = CodeGridModel::RowTexts;

// The cells whose links are accounts that make their value.
constexpr CellSet kAccountTotalGridCells = {"T1", "7D"};

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

struct Headings {
    const char* rate;
    const char* description;
    const char* amount;
};

// Equal neighbouring headings are deliberate: the header draws them as one once row 0 is
// mergeable. "  Account Name" thus covers columns 2 and 3 for AccountTotal, and 2 to 4 for
// LinkOnly. The texts must match exactly, blanks included.
Headings HeadingsOf(CodeGridGroup group) {
    switch (group) {
        case CodeGridGroup::Payroll:
            return {"Rate  ", "  Category / Description", "Activity  "};
        case CodeGridGroup::AccountTotal:
            return {"  Account Name", "  Account Name", "Amount  "};
        case CodeGridGroup::LinkOnly:
            return {"  Account Name", "  Account Name", "  Account Name"};
        case CodeGridGroup::Codes:
            break;
    }
    return {"Rate  ", "  Description", "Amount  "};
}

// A text in a field of `width` characters, from the left ("!" and that many "@"); a longer
// text is shown whole.
std::string LeftIn(const std::string& text, size_t width) {
    // The size test comes first because the subtraction is unsigned and would wrap for a longer
    // text. "1234" in a field of 6 gets two blanks.
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The same after two blanks ("  !" and that many "@").
std::string IndentedIn(const std::string& text, size_t width) { return "  " + LeftIn(text, width); }

// A rate held in percent, as a percentage with one to four decimals and two blanks after it.
std::string RateText(double rate) { return platform::FormatNumber(rate, "###0.0###") + "%  "; }

std::string AmountText(double amount, const char* pattern) {
    return platform::FormatNumber(amount, pattern) + "  ";
}

constexpr const char* kCodeAmount = "$###,###,###,##0.00";
constexpr const char* kAccountAmount = "$###,###,##0.00";

// The last step of every record row. Only the section is trimmed; the universal code is kept as
// given.
RowTexts WithKeys(RowTexts texts, const std::string& section, const std::string& universal,
                  std::int16_t index) {
    texts[kColSection] = platform::Trim(section);
    texts[kColUniversalCode] = universal;
    texts[kColPosition] = std::to_string(index);
    return texts;
}

// The amount goes to the hidden column 5 and column 4 stays empty: the model shows the one in the
// other while the row is linked.
template <class Code>
RowTexts CodeRow(const Code& code, const std::string& shownCode, const std::string& cell,
                 std::int16_t index) {
    RowTexts texts;
    texts[kColCode] = LeftIn(shownCode, 6);
    texts[kColRate] = RateText(code.Rate());
    texts[kColDescription] = IndentedIn(platform::Trim(code.Description()), 57);
    texts[kColListedAmount] = AmountText(code.Value(cell), kCodeAmount);
    return WithKeys(std::move(texts), code.Section(), code.UniversalCode(), index);
}

// An account group repeats the name in neighbouring columns so that a mergeable row shows it as
// one wide cell. The copies must stay identical, or the run breaks. The account number serves as
// both the shown code and the universal code.
template <class Account>
RowTexts AccountRowOf(const Account& account, CodeGridGroup group, std::int16_t index) {
    RowTexts texts;
    const std::string name = IndentedIn(platform::Trim(account.AccountName()), 60);
    texts[kColCode] = LeftIn(account.AccountNumber(), 10);
    if (IsAccountGroup(group)) {
        texts[kColRate] = name;
        texts[kColDescription] = name;
        if (group == CodeGridGroup::LinkOnly) texts[kColAmount] = name;
    } else {
        texts[kColDescription] = name;
    }
    texts[kColListedAmount] = AmountText(account.NetActivity(), kAccountAmount);
    return WithKeys(std::move(texts), account.Section(), account.AccountNumber(), index);
}

}  // namespace

// The first set that holds the cell wins, so the order decides for a cell in more than one. A cell
// in none of them is treated as Codes.
CodeGridGroup GroupOf(const std::string& cell) {
    if (Quorvan93::kSalaryAndWagesCells.Has(cell)) return CodeGridGroup::Payroll;
    if (kAccountTotalGridCells.Has(cell)) return CodeGridGroup::AccountTotal;
    if (Quorvan93::kFieldLinkCells.Has(cell)) return CodeGridGroup::LinkOnly;
    return CodeGridGroup::Codes;
}

bool IsAccountGroup(CodeGridGroup group) {
    return group == CodeGridGroup::AccountTotal || group == CodeGridGroup::LinkOnly;
}

void SetupCodeGrid(CodeGridModel& grid, CodeGridGroup group) {
    // Must come first: it drops the merging and alignments that the lines below set anew.
    grid.Clear();
    constexpr Qt::Alignment kColumnAlignments[] = {kLeft, kLeft, kRight, kLeft, kRight};
    for (int column = 0; column < 5; ++column) grid.ColAlignment(column, kColumnAlignments[column]);
    const Headings headings = HeadingsOf(group);
    grid.TextMatrix(0, kColMark, "X");
    grid.TextMatrix(0, kColCode, "Code");
    grid.TextMatrix(0, kColRate, headings.rate);
    grid.TextMatrix(0, kColDescription, headings.description);
    grid.TextMatrix(0, kColAmount, headings.amount);
    if (IsAccountGroup(group)) {
        grid.MergeRow(0, true);
        // A merged cell takes its alignment from its first column, here column 2, which now
        // carries a name instead of a rate.
        grid.ColAlignment(kColRate, kLeft);
    }
}

RowTexts TaxCodeRow(const Quorvan93::CGTaxCode& code, const std::string& cell, std::int16_t index) {
    return CodeRow(code, code.ExtCode(), cell, index);
}

RowTexts TaxCodeRow(const Quorvan93::CFTaxCode& code, const std::string& cell, std::int16_t index) {
    return CodeRow(code, code.ExtCode(), cell, index);
}

RowTexts WithholdingRow(const Quorvan93::CWTaxCode& code, const std::string& cell,
                        std::int16_t index) {
    return CodeRow(code, code.code(), cell, index);
}

// Code and rate stay empty, and the category's name stands in as the universal code.
RowTexts PayrollRow(const Quorvan93::CPayroll& category, const std::string& cell,
                    std::int16_t index) {
    RowTexts texts;
    texts[kColDescription] = IndentedIn(category.CategoryName(), 50);
    texts[kColListedAmount] = AmountText(category.Amount(cell).ToDouble(), kAccountAmount);
    return WithKeys(std::move(texts), category.Section(), category.CategoryName(), index);
}

RowTexts AccountRow(const Quorvan93::CAccount& account, CodeGridGroup group, std::int16_t index) {
    return AccountRowOf(account, group, index);
}

RowTexts AccountRow(const Quorvan93::CFTCCode& account, CodeGridGroup group, std::int16_t index) {
    return AccountRowOf(account, group, index);
}

// `row.record` must not be null, as it is dereferenced at once. The casts are tried in turn and
// the first that fits decides the layout.
RowTexts RecordRowTexts(const CodeGridModel::RecordRow& row, const std::string& cell,
                        CodeGridGroup group) {
    const Quorvan93::IData& record = *row.record;
    if (const auto* account = dynamic_cast<const Quorvan93::CAccount*>(&record))
        return AccountRow(*account, group, row.index);
    // The caller's group is ignored here, so the name fills columns 2 and 3 and leaves column 4
    // free for the amount, even in a Codes grid.
    if (const auto* ftc = dynamic_cast<const Quorvan93::CFTCCode*>(&record))
        return AccountRow(*ftc, CodeGridGroup::AccountTotal, row.index);
    if (const auto* gst = dynamic_cast<const Quorvan93::CGTaxCode*>(&record))
        return TaxCodeRow(*gst, cell, row.index);
    if (const auto* fbt = dynamic_cast<const Quorvan93::CFTaxCode*>(&record))
        return TaxCodeRow(*fbt, cell, row.index);
    if (const auto* withholding = dynamic_cast<const Quorvan93::CWTaxCode*>(&record))
        return WithholdingRow(*withholding, cell, row.index);
    if (const auto* category = dynamic_cast<const Quorvan93::CPayroll*>(&record))
        return PayrollRow(*category, cell, row.index);
    // A record of no kind above still gets its keys, taken from the row itself, with its shown
    // columns empty.
    return WithKeys({}, row.Section, row.code, row.index);
}

// A single blank is used where cells should merge, because the view never merges empty texts:
// LinkOnly joins columns 2 to 4, AccountTotal 2 and 3. Other groups, and a cell without a link
// list, get wholly empty texts.
RowTexts FillerRow(CodeGridGroup group, bool hasLinkList) {
    RowTexts texts;
    if (!hasLinkList) return texts;
    if (group == CodeGridGroup::LinkOnly) {
        texts[kColRate] = texts[kColDescription] = texts[kColAmount] = " ";
    } else if (group == CodeGridGroup::AccountTotal) {
        texts[kColRate] = texts[kColDescription] = " ";
    }
    return texts;
}

}  // namespace Quorvan
