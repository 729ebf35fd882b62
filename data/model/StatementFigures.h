#pragma once
// A statement as the calculation sees it: the settings that choose a formula, the cells' texts
// and the totals of the link lists, and, for the recalculation, the writes it makes. The
// formulas, the recalculation and the audit amounts are written against these few questions
// only, so that they work the same on the statement itself and on a statement made up by hand.

#include <cstdint>
#include <string>

#include "data/cells/AmountText.h"
#include "data/model/Enums.h"
#include "platform/Currency.h"
#include "platform/Error.h"
#include "platform/Regional.h"

namespace Quorvan93 {

// The amounts that a cell's link list adds up over its linked records.
enum class LinkAmount { Ex, GSTInc, GSTTax, Inc, Total };

class StatementFigures {
public:
    virtual ~StatementFigures() = default;

    virtual enumStyle30 Style() const = 0;
    virtual enumCalcMethod CalculationMethod() const = 0;
    virtual int GSTOption() const = 0;
    virtual int InstalmentOption() const = 0;
    virtual bool IsAnnual() const = 0;
    virtual bool IsUsedCell(const std::string& cell) const = 0;

    // The cell's stored text, and the text it shows.
    virtual std::string Value(const std::string& cell) const = 0;
    virtual std::string FormatedValue(const std::string& cell) const = 0;

    // The link list of a linkable cell: one of its totals, the tax its records report at the
    // cell CellTax, the expected tax at CurrCell (an empty CurrCell becomes the list's cell),
    // and the number of links.
    virtual double LinkTotal(LinkAmount amount, const std::string& cell) const = 0;
    virtual double LinkTotalTax(const std::string& cell, const std::string& CellTax) const = 0;
    virtual double LinkExpectedTax(const std::string& cell, std::string& CurrCell) const = 0;
    virtual std::int32_t LinkCount(const std::string& cell) const = 0;

    // The amount an amount cell holds; none before the first read. A statement of its own
    // cells answers from them; one that holds texts reads them by the one reading of an amount.
    virtual std::optional<platform::Currency> AmountIn(const std::string& cell) const {
        return AmountOfText(Value(cell), kLargestCellFigure);
    }
    // The same as a number for the formulas; a cell holding none fails.
    double Amount(const std::string& cell) const {
        const auto amount = AmountIn(cell);
        if (!amount) throw platform::Error(platform::kErrTypeMismatch);
        return amount->ToDouble();
    }
    // A rate cell's value (T2, T3) read as a percentage. A rate takes any text (a backup may
    // bring one); a text that is not a number counts as 0, so that every recalculation through
    // the rate does not stop at it. Its finding tells the user.
    double Rate(const std::string& cell) const {
        return platform::TryTextToDouble(Value(cell)).value_or(0);
    }
    // Whether the cell shows anything: an amount that is not 0, or a 0 the cell shows.
    bool IsFilledIn(const std::string& cell) const {
        return !platform::Trim(FormatedValue(cell)).empty();
    }
    bool IsCalculationSheet() const { return CalculationMethod() == enCMCalculationSheet; }
};

class RecalcStatement : public StatementFigures {
public:
    virtual bool AllowUpdates() const = 0;
    // Sets the cell's value as every writer does, so that the change is announced and the
    // totals below the cell are recomputed before this returns.
    // A rate or a reason code as its text, an amount as an amount.
    virtual void StoreValue(const std::string& cell, const std::string& text) = 0;
    virtual void StoreValue(const std::string& cell, platform::Currency amount) = 0;
    // The statement's own Updated event.
    virtual void RaiseUpdated(const std::string& cell) = 0;
    virtual void Update1H() = 0;
    // Checks the whole statement again.
    virtual void LogError() = 0;
};

}  // namespace Quorvan93
