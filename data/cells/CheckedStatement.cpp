#include "data/cells/CheckedStatement.h"

#include "platform/Regional.h"

namespace Quorvan93 {

std::optional<double> CheckedStatement::Number(const std::string& cell) const {
    return platform::TryTextToDouble(Value(cell));
}

bool CheckedStatement::ShowsValue(const std::string& cell) const {
    return !platform::Trim(FormatedValue(cell)).empty();
}

}  // namespace Quorvan93
