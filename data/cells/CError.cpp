#include "data/cells/CError.h"

namespace Quorvan93 {

// Used on the user-interface thread only, as the statement is.
std::uint64_t CError::typeRevision_ = 0;

void CError::ErrorType(ERROR_TYPE value) {
    errorType_ = value;
    ++typeRevision_;
}

}  // namespace Quorvan93
