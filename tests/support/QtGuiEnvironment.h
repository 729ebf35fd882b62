#pragma once
// A Qt GUI application for the whole run of a test executable that draws or measures text
// (fonts, printers and pictures need one). The executable registers it once:
//   const auto* qtGui = ::testing::AddGlobalTestEnvironment(new testsupport::QtGuiEnvironment);

#include <QGuiApplication>

#include "tests/support/QtApplicationEnvironment.h"

namespace testsupport {

using QtGuiEnvironment = QtApplicationEnvironment<QGuiApplication>;

}  // namespace testsupport
