#pragma once
// A Qt Widgets application for the whole run of a test executable that creates widgets (the
// QGuiApplication of QtGuiEnvironment is not enough for them). The executable registers it
// once:
//   const auto* qtWidgets =
//       ::testing::AddGlobalTestEnvironment(new testsupport::QtWidgetsEnvironment);

#include <QApplication>

#include "tests/support/QtApplicationEnvironment.h"

namespace testsupport {

using QtWidgetsEnvironment = QtApplicationEnvironment<QApplication>;

}  // namespace testsupport
