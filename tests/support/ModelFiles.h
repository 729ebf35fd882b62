#pragma once
// Helpers for the statement model's tests: what a record writes, as the file holds it.

#include <functional>
#include <string>

#include "platform/LineFile.h"

namespace testsupport {

// The text that `write` puts into a fresh file, line ends included.
std::string WrittenText(const std::function<void(platform::LineWriter&)>& write);

}  // namespace testsupport
