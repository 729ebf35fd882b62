#pragma once
// The user's own settings of one program (window sizes, "Do not show again"): texts under a
// section and a key, in the INI file the desktop keeps for the organisation and program.
//
// The program names that file by itself, so it follows the rule of every such file
// (PrivateFolder.h, OwnFileProblem): its folders below the home are the user's own, and neither
// they nor the file are another user's symbolic link. Where that does not hold, the file is
// neither read nor written, and Save says why.

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QSettings;

namespace platform {

class QtUserSettings {
public:
    // The settings of `application` by `organisation`; QSettings::setPath moves their file, as
    // tests do. What was set is written by Save, or when they go.
    QtUserSettings(const char* organisation, const char* application);
    ~QtUserSettings();
    QtUserSettings(const QtUserSettings&) = delete;
    QtUserSettings& operator=(const QtUserSettings&) = delete;

    // The text under section and key; nothing when it is absent.
    std::optional<std::string> Text(const char* section, const char* key) const;
    void SetText(const char* section, const char* key, const std::string& text);
    // Writes what was set; answers why it could not be written, naming the file ("the settings
    // file ... cannot be written: ..."), or nothing when it was.
    std::optional<std::string> Save();

private:
    QString fileName_;
    // Why the file may not be read; empty where it may.
    std::string problem_;
    // The file as it was read; it writes nothing itself.
    std::unique_ptr<QSettings> read_;
    // What was set since, by key path, written by Save.
    std::map<QString, QString> set_;
};

}  // namespace platform
