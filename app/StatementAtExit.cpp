#include "app/StatementAtExit.h"

#include <utility>

#include "data/model/CData.h"

namespace Quorvan {

void KeepToProcessEnd(std::shared_ptr<Quorvan93::CData> statement) {
    // Never destroyed: a static holder would free the statement among the exit handlers after
    // all. Reachable from here, so leak checkers do not count it as lost.
    static auto* const kept = new std::shared_ptr<Quorvan93::CData>;
    *kept = std::move(statement);
}

}  // namespace Quorvan
