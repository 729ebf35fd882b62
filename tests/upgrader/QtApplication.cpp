// The upgrader's window and dialogs are widgets, which need a widget application.
#include "tests/support/QtWidgetsEnvironment.h"

namespace {
const auto* const qtWidgets =
    ::testing::AddGlobalTestEnvironment(new testsupport::QtWidgetsEnvironment);
}  // namespace
