#include "data/model/StoredValuesRead.h"

#include <algorithm>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/cells/CellText.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CDataCalculation.h"
#include "data/model/CDataStatement.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CPersists.h"
#include "data/model/CellFormulas.h"
#include "data/model/FormTypes.h"
#include "data/model/HeaderFigures.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/model/RefusedLines.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

// An input cell as it stands had nobody typed into it: made by its links, given by a header,
// added up from the stored 1H amounts on the annual return, or empty. Setting it announces it,
// so that the totals built from it follow.
// `flagged`: the backup gave the cell's show-zero flag, which stands.
void WorkOutInput(CData& data, RecalcStatement& statement, const std::string& cell, bool flagged) {
    if (cell == "1H" && data.Style() == enS30_P && data.Header_GST()->GSTOption() == 3) {
        statement.Update1H();
        return;
    }
    const auto list = data.Links()->Item(cell);
    if (list && list->Count() > 0 && !list->IsLinkOnly()) {
        Internal::SetValueFromLinks(*list);
        return;
    }
    auto value = data.Values()->Item(cell);
    const auto figures = HeaderFigures(data);
    const auto given =
        std::find_if(figures.begin(), figures.end(),
                     [&](const HeaderFigure& figure) { return figure.cell == cell; });
    if (given != figures.end()) {
        if (!flagged) value->AllowZero(true);
        PutHeaderFigure(*value, *given);
        return;
    }
    value->Value(kReasonCodeCells.Has(cell) ? " " : "0");
}

// A show-zero flag as a backup writes it; none for any other text.
std::optional<bool> FlagOf(std::string_view text) {
    if (platform::EqualsNoCase(text, "True")) return true;
    if (platform::EqualsNoCase(text, "False")) return false;
    return std::nullopt;
}

// The amount the file stored for the statement's own period: its 1A as it was saved, in whole
// dollars as 1A holds it. None where the statement stores no amount of its own, or the file
// brought none of its period.
std::optional<platform::Currency> OwnPeriodAmount(CData& data, const CPersists& amounts) {
    const auto date = Recalculation::OwnStoredDate(CDataStatement(data), data.Company()->Month());
    if (!date) return std::nullopt;
    const auto position = amounts.Find1H(*date);
    if (position == -1) return std::nullopt;
    return platform::CutToWholeDollars(amounts.Item1H(position)->Value());
}

// The GST instalment paid at 1A (the varied amount where it is filled in, else the given one)
// where one of its amounts is being worked out (`workedOut`): the header's figure worked out at
// the given amount is the tax office's, not always the one the statement paid, which its stored
// amount of its own period says. The amount worked out that the statement paid from takes that
// figure: the varied one where it shows a figure, or where its line gave no show-zero flag and
// the given amount does not make the figure; else the given one.
void WorkOutInstalmentPaid(CData& data, const std::vector<std::string>& workedOut,
                           const std::set<std::string>& flagged, const CPersists& amounts) {
    const auto& cells = kGSTInstalmentAmounts;
    const std::string& given = CellName(cells.Given());
    const std::string& varied = CellName(cells.Varied());
    const auto isWorkedOut = [&](const std::string& cell) {
        return std::find(workedOut.begin(), workedOut.end(), cell) != workedOut.end();
    };
    if (!isWorkedOut(given) && !isWorkedOut(varied)) return;
    if (!data.IsUsedCell(given) ||
        !PaysGSTByInstalment(data.Style(), data.Header_GST()->GSTOption()))
        return;
    const auto paid = OwnPeriodAmount(data, amounts);
    CDataStatement statement(data);
    if (!paid || CellFormulas::InstalmentPaid(statement, cells) == paid->ToDouble()) return;
    const bool paidVaried =
        statement.IsFilledIn(varied) ||
        (isWorkedOut(varied) && !flagged.contains(varied) && statement.AmountIn(given) != paid);
    const std::string& cell = paidVaried ? varied : given;
    if (!isWorkedOut(cell)) return;
    auto value = data.Values()->Item(cell);
    if (!flagged.contains(cell)) value->AllowZero(true);
    value->Value(*paid);
}

// A total worked out from its terms. Form N carries no 8A or 8B: its 9 is the instalment,
// which working out 5A sets.
void WorkOutTotal(const CData& data, RecalcStatement& statement, const std::string& cell) {
    if (cell == "9" && data.Style() == enS30_N)
        Recalculation::UpdateCell(statement, "5A");
    else
        Recalculation::WorkOutAgain(statement, cell);
}

}  // namespace

void StoredValuesRead::Read(CValues& values, const std::string& line, std::int64_t number) {
    const auto fields = SplitFields(line);
    const auto cell = values.Item(fields.GetString(2));
    // A line of no cell the statement holds is the values' own to refuse.
    if (!cell) {
        Internal::Load(values, line);
        return;
    }
    const auto text =
        CellTextOf(cell->cell(), fields.FieldView(3), amountLimit_, instalmentOption_);
    if (!text) {
        refused_.push_back({number, line, cell->cell()});
        // The show-zero flag is a field of its own, read as the line's other fields are.
        if (fields.GetCount() >= 4) {
            if (const auto flag = FlagOf(fields.FieldView(4))) {
                cell->AllowZero(*flag);
                flagged_.insert(cell->cell());
            }
        }
        return;
    }
    std::string taken = std::string(values.Section()) + "\t" + cell->cell() + "\t" + *text;
    if (fields.GetCount() >= 4) taken += "\t" + fields.GetString(4);
    if (Internal::Load(values, taken)) given_.insert(cell->cell());
}

void StoredValuesRead::WorkOutCellsNotGiven(CData& data, Gone gone,
                                            const CPersists& amounts) const {
    std::vector<std::string> cells;
    for (const auto& line : refused_)
        if (std::find(cells.begin(), cells.end(), line.cell) == cells.end())
            cells.push_back(line.cell);
    if (gone == Gone::WorkedOut) {
        for (const auto& cell : CellSet::Every().Names())
            if (!given_.contains(cell) &&
                std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
    }
    CDataStatement statement(data);
    // The inputs first, then the totals, which are then worked out from the inputs as they
    // now stand; a total set again announces itself, so the totals below it follow.
    for (const auto& cell : cells)
        if (!CellFormulas::HasFormula(cell) && data.IsUsedCell(cell))
            WorkOutInput(data, statement, cell, flagged_.contains(cell));
    WorkOutInstalmentPaid(data, cells, flagged_, amounts);
    for (const auto& cell : cells)
        if (CellFormulas::HasFormula(cell)) WorkOutTotal(data, statement, cell);
}

void StoredValuesRead::ShowRefused(const std::string& fileName, const CValues& values) const {
    if (refused_.empty()) return;
    RefusedLines listed;
    for (const auto& line : refused_) {
        const auto cell = values.Item(line.cell);
        listed.Add(line.line, line.number,
                   " (" + line.cell + " holds " + HeldText(line.cell, cell->Value()) + ")");
    }
    const std::string text = "The file " + fileName +
                             " holds statement values that their boxes would not take. They "
                             "have not been read: each of their cells holds what it would hold "
                             "had nobody typed into it.\r\n" +
                             listed.Listing();
    platform::DefaultPointer pointer;
    platform::ShowMessage(text);
}

}  // namespace Quorvan93
