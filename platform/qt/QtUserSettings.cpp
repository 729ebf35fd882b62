#include "platform/qt/QtUserSettings.h"

#include <QSettings>
#include <QString>

namespace platform {

namespace {

QString KeyPath(const char* section, const char* key) {
    return QString::fromUtf8(section) + "/" + QString::fromUtf8(key);
}

}  // namespace

QtUserSettings::QtUserSettings(const char* organisation, const char* application)
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            organisation, application)) {}

QtUserSettings::~QtUserSettings() = default;

std::optional<std::string> QtUserSettings::Text(const char* section, const char* key) const {
    const QVariant value = settings_->value(KeyPath(section, key));
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void QtUserSettings::SetText(const char* section, const char* key, const std::string& text) {
    settings_->setValue(KeyPath(section, key), QString::fromStdString(text));
}

}  // namespace platform
