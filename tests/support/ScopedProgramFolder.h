#pragma once
// QUORVAN_HOME set to a folder of the test's own for a scope, and put back afterwards.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

// The program folder of one test.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("QUORVAN_HOME")) previous_ = old;
        setenv("QUORVAN_HOME", folder.c_str(), 1);
    }
    ~ScopedProgramFolder() {
        if (previous_)
            setenv("QUORVAN_HOME", previous_->c_str(), 1);
        else
            unsetenv("QUORVAN_HOME");
    }
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace testsupport
