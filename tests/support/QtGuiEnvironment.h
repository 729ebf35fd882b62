#pragma once
// A Qt GUI application for the whole run of a test executable that draws or measures text
// (fonts, printers and pictures need one). The executable registers it once:
//   const auto* qtGui = ::testing::AddGlobalTestEnvironment(new testsupport::QtGuiEnvironment);

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace testsupport {

// The application class is QApplication where the tests show widgets.
template <class Application>
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<Application>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

using QtGuiEnvironment = QtEnvironment<QGuiApplication>;

}  // namespace testsupport
