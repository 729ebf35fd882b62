#pragma once
// The user's own settings of one program (window sizes, "Do not show again"): texts under a
// section and a key, in the INI file the desktop keeps for the organisation and program.
//
// The program names that file by itself, so it follows the rule of every such file
// (PrivateFolder.h, OwnFileProblem): its folders below the home are the user's own, and neither
// they nor the file are another user's symbolic link. Where that does not hold, the file is
// neither read nor written, and Save says why. The file is read and written as an INI file
// (IniFile.h), through the one saver, so that a failure is told as every file's is.

#include <QString>
#include <map>
#include <optional>
#include <string>

#include "platform/Error.h"
#include "platform/qt/IniFile.h"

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
    // Writes what was set; answers why it could not be written, naming the file (FileSaver.h),
    // or nothing when it was.
    std::optional<Error> Save();

private:
    QString fileName_;
    // Why the file may not be read; empty where it may.
    std::string problem_;
    // The file as it was read.
    IniTexts read_;
    // What was set since, by key path, written by Save.
    std::map<QString, QString> set_;
};

}  // namespace platform
