#include "data/cells/CError.h"

namespace Quorvan93 {

namespace {
std::uint64_t typeRevision = 0;
}  // namespace

void CError::ErrorType(ERROR_TYPE value) {
    errorType_ = value;
    ++typeRevision;
}

std::uint64_t CError::TypeRevision() { return typeRevision; }

}  // namespace Quorvan93
