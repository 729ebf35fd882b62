#pragma once
// How the settings store's texts are read and written: numbers by the program's fixed
// regional rules, and a value that cannot be read answers nothing, so its default holds.

#include <QSettings>
#include <optional>
#include <string>

namespace Quorvan {

// The text under section and key; nothing when it is absent.
std::optional<std::string> StoredText(const QSettings& store, const char* section, const char* key);
// The stored number; nothing when it is absent or not a number.
std::optional<double> StoredNumber(const QSettings& store, const char* section, const char* key);

void StoreText(QSettings& store, const char* section, const char* key, const std::string& text);

// A fraction as the single-precision text it is kept in ("0.75").
std::string SingleText(double value);

}  // namespace Quorvan
