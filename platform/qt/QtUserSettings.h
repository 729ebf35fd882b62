#pragma once
// The user's own settings of one program (window sizes, "Do not show again"): texts under a
// section and a key, in the INI file the desktop keeps for the organisation and program.

#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace platform {

class QtUserSettings {
public:
    // The settings of `application` by `organisation`; QSettings::setPath moves their file, as
    // tests do. What was set is written when they go.
    QtUserSettings(const char* organisation, const char* application);
    ~QtUserSettings();
    QtUserSettings(const QtUserSettings&) = delete;
    QtUserSettings& operator=(const QtUserSettings&) = delete;

    // The text under section and key; nothing when it is absent.
    std::optional<std::string> Text(const char* section, const char* key) const;
    void SetText(const char* section, const char* key, const std::string& text);

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace platform
