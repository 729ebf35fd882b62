#pragma once
// How the settings store's numbers are read and written: by the program's fixed regional
// rules, and a value that cannot be read answers nothing, so its default holds.

#include <optional>
#include <string>

#include "platform/qt/QtUserSettings.h"

namespace Quorvan {

// The stored number; nothing when it is absent or not a number.
std::optional<double> StoredNumber(const platform::QtUserSettings& store, const char* section,
                                   const char* key);

// A fraction as the single-precision text it is kept in ("0.75").
std::string SingleText(double value);

}  // namespace Quorvan
