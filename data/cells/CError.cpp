#include "data/cells/CError.h"

namespace Quorvan93 {

std::uint64_t CError::typeRevision_ = 0;

void CError::ErrorType(ERROR_TYPE value) {
    errorType_ = value;
    ++typeRevision_;
}

}  // namespace Quorvan93
