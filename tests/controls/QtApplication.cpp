// The controls are widgets, which need a Qt Widgets application.
#include "tests/support/QtWidgetsEnvironment.h"

namespace {
const auto* const qtWidgets =
    ::testing::AddGlobalTestEnvironment(new testsupport::QtWidgetsEnvironment);
}  // namespace
