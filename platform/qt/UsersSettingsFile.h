#pragma once
// Where the user's own settings files live, decided once for every settings file the program
// keeps (its window settings, the registry's keys, the toolkit's own): the INI file QSettings
// names for an organisation and a name in the user's settings folder (QSettings::setPath moves
// it, as tests do). Each is read and written only by the rule of every file the program names by
// itself (PrivateFolder.h, OwnFileProblem): another user's file or link there, or a folder of
// theirs on the way, is neither read nor written, so it chooses nothing for the user.

#include <QString>
#include <filesystem>

namespace platform {

// The user's settings folder (XDG_CONFIG_HOME, or .config in the home).
QString UsersSettingsFolder();

// The user's settings file `name`.ini of `organisation` ("Brenmoor", "Registry").
QString UsersSettingsFile(const char* organisation, const char* name);

// The same as a local file name.
std::filesystem::path LocalFileName(const QString& fileName);

}  // namespace platform
