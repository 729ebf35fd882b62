// The upgrader's window and dialogs are widgets, which need a widget application.
#include <QApplication>

#include "tests/support/QtGuiEnvironment.h"

namespace {
const auto* const qtWidgets =
    ::testing::AddGlobalTestEnvironment(new testsupport::QtEnvironment<QApplication>);
}  // namespace
