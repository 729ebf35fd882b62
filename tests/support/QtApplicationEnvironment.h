#pragma once
// A Qt application of the given kind for the whole run of a test executable.

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

template <class Application>
class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<Application>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

}  // namespace testsupport
