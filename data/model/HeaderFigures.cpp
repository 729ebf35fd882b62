/*
 * Gathers the instalment amounts and the rate held in the section headers into pairs of cell name
 * and figure, and puts one such pair into a cell. The settings decide which pairs there are, so a
 * cell missing from the list has no header figure. Two readers turn a data file's text into the
 * same kinds of number.
 */
#include "data/model/HeaderFigures.h"

#include "data/cells/AmountText.h"
#include "data/cells/CValue.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/FormTypes.h"
#include "data/model/InstalmentCells.h"
#include "data/model/StoredAmountText.h"
#include "platform/Currency.h"
#include "platform/Regional.h"

namespace Quorvan93 {

std::vector<HeaderFigure> HeaderFigures(const CData& data) {
    auto amount = [](platform::Currency dollars) { return platform::CutToWholeDollars(dollars); };
    std::vector<HeaderFigure> figures;
    if (PaysGSTByInstalment(data.Style(), data.Header_GST()->GSTOption()))
        figures.push_back({"G21", amount(data.Header_GST()->GSTInstalmentAmount())});
    figures.push_back({"F1", amount(data.Header_FBT()->FBTInstalmentAmount())});
    const auto& instalments = *data.Header_Instalments();
    // Options 1 and 2 exclude each other, so at most one PAYG figure is listed; any other option
    // adds none.
    if (instalments.InstalmentOption() == 1)
        figures.push_back({CellName(OptionOneInstalmentCellsOf(data.Style()).Given()),
                           amount(instalments.PAYGInstalmentAmount())});
    else if (instalments.InstalmentOption() == 2)
        figures.push_back({"T2", platform::DoubleToText(instalments.CommissionersRate())});
    return figures;
}

void PutHeaderFigure(CValue& cell, const HeaderFigure& figure) {
    if (const auto* amount = std::get_if<platform::Currency>(&figure.figure))
        cell.Value(*amount);
    else
        cell.Value(std::get<std::string>(figure.figure));
}

// The blank test comes first so that an empty field gives 0 and not a refusal, which is nullopt.
std::optional<platform::Currency> HeaderAmountOf(std::string_view field) {
    if (platform::WithoutPastedBlanks(field).empty()) return platform::Currency();
    return AmountOfText(field, kLargestCellFigure);
}

// RateOfText hands back text, so an accepted rate is still converted to a number here.
std::optional<double> HeaderRateOf(std::string_view field) {
    if (platform::WithoutPastedBlanks(field).empty()) return 0.0;
    const auto rate = RateOfText(field);
    if (!rate) return std::nullopt;
    return platform::TextToDouble(*rate);
}

}  // namespace Quorvan93
