#pragma once
// What the statement checks read of their statement, and nothing more. The error list reads
// its own statement through DataCheckedStatement; the checks can be run over any statement
// that answers these questions.

#include <cstdint>
#include <optional>
#include <string>

#include "data/cells/CellIds.h"
#include "data/model/Enums.h"

namespace Quorvan93 {

class CheckedStatement {
public:
    virtual ~CheckedStatement() = default;

    // Form type and layout.
    virtual enumStyle30 Style() const = 0;
    virtual bool IsUsedCell(const std::string& cell) const = 0;
    virtual bool IsUsedSection(const std::string& Section) const = 0;
    virtual bool IsTFN() const = 0;
    virtual double MAXVALUE() const = 0;

    // Cells: the stored value and the text shown for it.
    virtual std::string Value(const std::string& cell) const = 0;
    virtual std::string FormatedValue(const std::string& cell) const = 0;
    // The cell's figure as a number (empty where it holds none; a statement of texts reads
    // them by the cell's kind, FigureOfText), and whether the text shown for it holds more than
    // blanks. Both are asked on every change of a cell; the statement's own cells answer from
    // the figure they hold, without reading or laying out a text.
    virtual std::optional<double> Number(const std::string& cell) const;
    virtual bool ShowsValue(const std::string& cell) const;
    // The same three questions of a cell by its id, asked several times for every change of a
    // cell; a statement that holds its cells by id may answer without finding the name.
    virtual bool UsedCell(CellId cell) const { return IsUsedCell(CellName(cell)); }
    virtual std::optional<double> NumberOf(CellId cell) const { return Number(CellName(cell)); }
    virtual bool ShowsValueOf(CellId cell) const { return ShowsValue(CellName(cell)); }
    // Whether the cell is used and, for a used cell, its value as a number: what the size and
    // sign checks read, in one question for every change of a cell. Plain fields rather than
    // an optional: the compiler copies that through memory, at a cost that shows here.
    struct CellAmount {
        bool used = false;
        bool isNumber = false;
        double number = 0;
    };
    CellAmount AmountOf(const std::string& cell) const;
    virtual CellAmount AmountOf(CellId cell) const;

    // The link list of a cell; a cell that cannot be linked has no links and is neither
    // link-only nor part of the setup.
    virtual std::int32_t LinkCount(const std::string& cell) const = 0;
    virtual bool IsLinkOnly(const std::string& cell) const = 0;
    virtual bool IsSetup(const std::string& cell) const = 0;
    // The three answers together, by name and by id: the link check asks them for every change
    // of a linkable total, and a statement may answer them from one look-up of the list.
    struct CellLinks {
        std::int32_t count = 0;
        bool linkOnly = false;
        bool setup = false;
    };
    CellLinks LinksOf(const std::string& cell) const {
        return {LinkCount(cell), IsLinkOnly(cell), IsSetup(cell)};
    }
    virtual CellLinks LinksOf(CellId cell) const { return LinksOf(CellName(cell)); }

    // Header records.
    virtual std::string ABN() const = 0;
    virtual std::string ABNBranch() const = 0;
    virtual std::string PhoneNumber() const = 0;
    virtual enumFormType FormType() const = 0;
    virtual std::string DocumentID() const = 0;
    virtual std::string ContactName() const = 0;
    virtual std::int16_t Hours() const = 0;
    virtual std::int16_t Minutes() const = 0;
    virtual int GSTOption() const = 0;
    virtual bool FuelTaxCreditClaimed() const = 0;
    virtual int InstalmentOption() const = 0;
    virtual bool IsAnnual() const = 0;
};

}  // namespace Quorvan93
