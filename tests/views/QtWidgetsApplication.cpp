// The views are widgets: every views test runs inside one Qt Widgets application.
#include "tests/support/QtWidgetsEnvironment.h"

namespace {

const auto* const qtWidgets =
    ::testing::AddGlobalTestEnvironment(new testsupport::QtWidgetsEnvironment);

}  // namespace
