#include "data/model/StoredValuesRead.h"

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CDataCalculation.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/model/StoredAmountText.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

std::string Limit(double figure) { return platform::FormatNumber(figure, "###,###,###,###,##0"); }

}  // namespace

void StoredValuesRead::Read(CValues& values, const std::string& line, std::int64_t number) {
    if (Internal::Load(values, line)) return;
    refused_.Add(line, number);
    if (const auto cell = values.Item(SplitFields(line).GetString(2)))
        refusedCells_.push_back(cell->cell());
}

void StoredValuesRead::ShowRefused(const std::string& fileName) const {
    if (refused_.Empty()) return;
    const std::string text = "The file " + fileName +
                             " holds statement values whose amounts are no figure a statement "
                             "can hold (a number from " +
                             Limit(-kLargestCellFigure) + " to " + Limit(kLargestCellFigure) +
                             "). They have not been read, and their cells hold 0:\r\n" +
                             refused_.Listing();
    platform::DefaultPointer pointer;
    platform::ShowMessage(text);
}

void StoredValuesRead::WorkOutTotalsAgain(RecalcStatement& statement) const {
    for (const auto& cell : refusedCells_) Recalculation::WorkOutAgain(statement, cell);
}

}  // namespace Quorvan93
