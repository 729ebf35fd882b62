#include "upgrader/WorkbookReaders.h"

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CAccounts.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/Ui.h"
#include "platform/Utf8.h"
#include "platform/workbook/Workbook.h"
#include "tools/clsParser.h"

namespace Migrano {

namespace {

using platform::workbook::Worksheet;
using Quorvan93::CData;

// The characters that follow the rate in an entry ("GST (10.000%)" keeps "10.0").
constexpr std::size_t kRateTail = 4;

// What a list makes, by its cell: the G lists GST codes, the W lists withholding codes and
// payroll categories, T1 accounts; the lists of 1C, 1D and 1E nothing.
enum class ListKind { None, Gst, Withholding, Accounts };

ListKind KindOf(const std::string& cell) {
    if (cell == "T1") return ListKind::Accounts;
    if (cell.starts_with('G')) return ListKind::Gst;
    if (cell.starts_with('W')) return ListKind::Withholding;
    return ListKind::None;
}

// A code that a list names twice is linked once: a second link would count its amounts twice in
// the cell's total.
void Link(CData& data, const std::string& cell, const std::string& code, const char* section) {
    const auto& links = data.Links()->Item(cell);
    if (!links) throw platform::Error(platform::kErrObjectRequired);
    if (!links->Exists(code, section)) links->Add(cell, code, section, -1);
}

// An entry is a code, "(" and a rate followed by four characters; an entry without "(" is the
// name of a payroll category.
struct Entry {
    bool isCategory = false;
    std::string category;
    std::string code;
    std::string rateText;
};

Entry SplitEntry(const std::string& text) {
    Canvora93::clsParser parser;
    Entry entry;
    if (parser.Initialize(text, "(") < 2) {
        entry.isCategory = true;
        entry.category = text;
        return entry;
    }
    entry.code = platform::Trim(parser.GetString(1));
    std::string rate = parser.GetString(2);
    if (platform::CharacterCount(rate) < kRateTail)
        throw platform::Error(platform::kErrInvalidCall);
    for (std::size_t i = 0; i < kRateTail; ++i) platform::DropLastCharacter(rate);
    entry.rateText = platform::Trim(rate);
    return entry;
}

// Links name the new record by its own identity ("GST10", not the workbook's rate text "GST10.0"),
// so that each finds its record.
void AddGstCode(CData& data, const std::string& cell, const Entry& entry) {
    Quorvan93::CGTaxCode code;
    code.code(entry.code);
    code.Rate(platform::TextToDouble(entry.rateText));
    data.GSTTaxCodes()->Add(code);
    Link(data, cell, code.UniversalCode(), "D0");
}

// A new code has the type of a GST code, which no withholding cell lists, so that the list would
// drop it. W1 and W2 list voluntary-withholding codes; W3 and W4 no-ABN codes, or voluntary
// ones in the host's entry-level edition: the first type the list keeps is the code's.
void AddWithholdingCode(CData& data, const std::string& cell, const Entry& entry) {
    using Quorvan93::enTT_NoAbnWithholdings;
    using Quorvan93::enTT_VoluntaryWithholdings;
    const bool noAbnCell = cell == "W3" || cell == "W4";
    Quorvan93::CWTaxCode code;
    code.code(entry.code);
    code.Rate(platform::TextToDouble(entry.rateText));
    auto& list = *data.WithholdingTaxCodes();
    for (const auto type : {noAbnCell ? enTT_NoAbnWithholdings : enTT_VoluntaryWithholdings,
                            enTT_VoluntaryWithholdings}) {
        code.TaxType(type);
        list.Add(code);
        if (list.Exists(code.UniversalCode())) break;
    }
    Link(data, cell, code.UniversalCode(), "D1");
}

void AddPayroll(CData& data, const std::string& cell, const std::string& name) {
    Quorvan93::CPayroll payroll;
    payroll.CategoryName(name);
    data.Payrolls()->Add(payroll);
    Link(data, cell, payroll.CategoryName(), "D2");
}

// The account's text is its number (the identity by which links find it) and its name.
void AddAccount(CData& data, const std::string& cell, const std::string& text) {
    Quorvan93::CAccount account;
    account.AccountNumber(text);
    account.AccountName(text);
    data.Accounts()->Add(account);
    Link(data, cell, account.UniversalCode(), "D3");
}

void ProcessEntry(CData& data, const std::string& cell, const std::string& text) {
    const ListKind kind = KindOf(cell);
    if (kind == ListKind::Accounts) {
        AddAccount(data, cell, text);
        return;
    }
    const Entry entry = SplitEntry(text);
    if (kind == ListKind::Gst) {
        AddGstCode(data, cell, entry);
    } else if (kind == ListKind::Withholding) {
        if (entry.isCategory)
            AddPayroll(data, cell, entry.category);
        else
            AddWithholdingCode(data, cell, entry);
    }
}

}  // namespace

// A failure ends what the list or link reader was reading, and nothing is shown.
void ReadCodeList(const std::string& cell, const std::string& listName, const Worksheet& sheet,
                  CData& data) {
    platform::Guarded(platform::kQuietly, [&] {
        const auto range = sheet.GetRange(listName);
        int empties = 0;
        for (std::int32_t i = 1; i <= range.Count(); ++i) {
            const std::string text = range.Cells(i).Text();
            if (text.empty()) {
                ++empties;
            } else {
                // A cell holding the list's own name is its heading.
                if (text != listName) ProcessEntry(data, cell, text);
                empties = 0;
            }
            if (empties == kEmptiesEndingAList) break;
        }
    });
    platform::CurrentUi().Yield();
}

void ExtractLinkForCell(const std::string& cell, std::int32_t column, std::int32_t row,
                        const Worksheet& sheet, CData& data) {
    platform::Guarded(platform::kQuietly, [&] {
        const std::string text = sheet.Cells(row, column).Text();
        if (!text.empty()) AddAccount(data, cell, text);
    });
    platform::CurrentUi().Yield();
}

void ReadNamedValue(const std::string& cell, const std::string& name, const Worksheet& sheet,
                    CData& data) {
    const auto range = sheet.GetRange(name);
    // The value of a range of several cells is a table, which is no text.
    if (range.Count() != 1) throw platform::Error(platform::kErrTypeMismatch);
    const auto value = data.Values()->Item(cell);
    if (!value) throw platform::Error(platform::kErrObjectRequired);
    value->Value(range.Cells(1).Text());
    platform::CurrentUi().Yield();
}

}  // namespace Migrano
