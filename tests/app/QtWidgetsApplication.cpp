// The main program's windows are widgets: every test here runs inside one Qt Widgets
// application.
#include "tests/support/QtWidgetsEnvironment.h"

namespace {

const auto* const qtWidgets =
    ::testing::AddGlobalTestEnvironment(new testsupport::QtWidgetsEnvironment);

}  // namespace
