#pragma once
// A test whose user interface is a recording one, so boxes are seen and questions answered.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Service.h"
#include "tests/support/RecordingUi.h"

namespace testsupport {

class UiTest : public ::testing::Test {
protected:
    testsupport::RecordingUi& ui() { return *ui_; }

    // The text of the only box shown so far; fails the test when there is not exactly one.
    std::string OnlyBoxText();

private:
    platform::ScopedService<platform::Ui> scoped_{std::make_unique<testsupport::RecordingUi>()};
    testsupport::RecordingUi* ui_ = static_cast<testsupport::RecordingUi*>(&*scoped_);
};

// The text the error box shows for an error number and tag (help context 0).
std::string ErrorBoxText(long number, const std::string& description, const std::string& tag);

// A fresh empty folder for one test, removed at its end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::filesystem::path FixturePath(const std::string& name);

}  // namespace testsupport
