#include "app/settings/StoredValues.h"

#include <charconv>
#include <cmath>

#include "platform/Regional.h"

namespace Quorvan {

namespace {

QString KeyPath(const char* section, const char* key) {
    return QString::fromUtf8(section) + "/" + QString::fromUtf8(key);
}

}  // namespace

std::optional<std::string> StoredText(const QSettings& store, const char* section,
                                      const char* key) {
    const QVariant value = store.value(KeyPath(section, key));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

std::optional<double> StoredNumber(const QSettings& store, const char* section, const char* key) {
    const auto text = StoredText(store, section, key);
    if (!text) return std::nullopt;
    const auto number = platform::TryTextToDouble(*text);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

void StoreText(QSettings& store, const char* section, const char* key, const std::string& text) {
    store.setValue(KeyPath(section, key), QString::fromStdString(text));
}

std::string SingleText(double value) {
    char buffer[32];
    // The shortest text that reads back as the same single-precision number.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                      std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace Quorvan
