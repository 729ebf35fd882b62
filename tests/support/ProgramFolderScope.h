#pragma once
// Points the program folder (QUORVAN_HOME) somewhere for the life of a scope, and puts back
// what it named before.

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class ProgramFolderScope {
public:
    explicit ProgramFolderScope(const std::string& home) {
        if (const char* previous = std::getenv("QUORVAN_HOME")) previous_ = previous;
        setenv("QUORVAN_HOME", home.c_str(), 1);
    }
    ~ProgramFolderScope() {
        if (previous_)
            setenv("QUORVAN_HOME", previous_->c_str(), 1);
        else
            unsetenv("QUORVAN_HOME");
    }
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace testsupport
