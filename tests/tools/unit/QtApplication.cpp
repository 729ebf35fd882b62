// The canvas measures and draws with Qt, which needs a GUI application.
#include "tests/support/QtGuiEnvironment.h"

namespace {
const auto* const qtGui = ::testing::AddGlobalTestEnvironment(new testsupport::QtGuiEnvironment);
}  // namespace
