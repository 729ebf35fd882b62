/*
 * Converts between the text given for a cell and the value the cell holds, choosing the rule by
 * the cell's kind. The reason-code set is asked first, then the rate set, and a cell in neither is
 * read as an amount.
 */
#include "data/cells/CellText.h"

#include "data/cells/AmountText.h"
#include "data/cells/Captions.h"
#include "data/cells/CellGroups.h"
#include "platform/Currency.h"
#include "platform/Regional.h"

namespace Quorvan93 {

namespace {

// The two-digit code of its list that the text names, or none.
std::optional<std::string> ReasonCodeOf(const std::string& cell, std::string_view text,
                                        int instalmentOption) {
    // A blank code is an accepted answer of one space, which keeps it apart from nullopt, a
    // refused text.
    if (text.empty()) return std::string(" ");
    // A reason code cleared holds "0", as a cleared amount does.
    if (text == "0") return std::string(text);
    for (const auto& reason : ReasonCodes(cell, instalmentOption))
        if (reason.substr(0, 2) == text) return std::string(text);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CellTextOf(const std::string& cell, std::string_view text,
                                      double amountLimit, int instalmentOption) {
    // Trimmed once here, so the three kinds below all see the same text.
    const std::string_view trimmed = platform::WithoutPastedBlanks(text);
    if (kReasonCodeCells.Has(cell)) return ReasonCodeOf(cell, trimmed, instalmentOption);
    if (kRateCells.Has(cell)) return RateOfText(trimmed);
    const auto amount = AmountOfText(trimmed, amountLimit);
    if (!amount) return std::nullopt;
    return AmountCellText(platform::CutToWholeDollars(*amount));
}

std::optional<double> FigureOfText(const std::string& cell, std::string_view text) {
    if (kReasonCodeCells.Has(cell) || kRateCells.Has(cell))
        return platform::TryTextToDouble(std::string(text));
    // Bounded by the fixed kLargestCellFigure, because no statement's limit is passed in here.
    const auto amount = AmountOfText(text, kLargestCellFigure);
    if (!amount) return std::nullopt;
    return amount->ToDouble();
}

std::string HeldText(const std::string& cell, const std::string& text) {
    if (kReasonCodeCells.Has(cell))
        return platform::WithoutPastedBlanks(text).empty() ? "no code" : text;
    return text;
}

}  // namespace Quorvan93
