#pragma once
// QUORVAN_HOME set to a folder of the test's own for a scope, and put back afterwards.

#include <filesystem>

#include "tests/support/ScopedEnvironment.h"

namespace testsupport {

// The program folder of one test.
class ScopedProgramFolder : public ScopedEnvironment {
public:
    explicit ScopedProgramFolder(const std::filesystem::path& folder)
        : ScopedEnvironment("QUORVAN_HOME", folder.string()) {}
};

}  // namespace testsupport
