/*
 * Supplies the default answers built on the virtual text questions: a number comes from Value,
 * visibility from FormatedValue. The two AmountOf forms differ only in how they find the cell and
 * share one helper.
 */
#include "data/cells/CheckedStatement.h"

#include "data/cells/CellText.h"
#include "platform/Regional.h"

namespace Quorvan93 {

std::optional<double> CheckedStatement::Number(const std::string& cell) const {
    return FigureOfText(cell, Value(cell));
}

bool CheckedStatement::ShowsValue(const std::string& cell) const {
    return !platform::Trim(FormatedValue(cell)).empty();
}

namespace {

CheckedStatement::CellAmount AmountFrom(bool used, const auto& number) {
    CheckedStatement::CellAmount amount;
    amount.used = used;
    // Returns before number() runs, so an unused cell's value is not read.
    if (!used) return amount;
    const std::optional<double> value = number();
    amount.isNumber = value.has_value();
    // A 0 here may mean "not a number"; test isNumber first.
    amount.number = value.value_or(0);
    return amount;
}

}  // namespace

CheckedStatement::CellAmount CheckedStatement::AmountOf(const std::string& cell) const {
    return AmountFrom(IsUsedCell(cell), [&] { return Number(cell); });
}

CheckedStatement::CellAmount CheckedStatement::AmountOf(CellId cell) const {
    return AmountFrom(UsedCell(cell), [&] { return NumberOf(cell); });
}

}  // namespace Quorvan93
