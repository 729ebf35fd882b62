// The upgrader's window and dialogs are widgets, which need a widget application.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtWidgetsEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[6] = "tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const auto* const qtWidgets = ::testing::AddGlobalTestEnvironment(new QtWidgetsEnvironment);

}  // namespace
