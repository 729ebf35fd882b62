#pragma once
// The settings files the program writes (its window settings, the registry's keys): texts by key
// path ("Main Window/Width"), in the INI form QSettings reads and writes, read and written here
// rather than by QSettings, so that the file goes out through the one saver (FileSaver.h), told
// as every other file is when it cannot be written. QSettings also keeps a file it read as it was
// while the file's size and time are unchanged, which a file replaced within the same moment
// would not be.
//
// The form: a key path's first part is its section ("[Main%20Window]"; a key of no section goes
// under "[General]"), the rest its key, each part after the first behind a backslash; a name's
// characters other than letters, digits, '_', '-' and '.' as %XX (or %UXXXX); a text in UTF-8,
// with backslash escapes, quoted where it holds ';', ',' or '=' or begins or ends with a space,
// and a text that begins with '@' with a second '@' before it.

#include <QString>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/Error.h"

namespace platform {

using IniTexts = std::map<QString, QString>;

// What the file holds; nothing where it is missing or cannot be read. A value Qt would read as a
// list keeps its commas; one of Qt's own types (`@Variant(...)`) is read as its text.
IniTexts ReadIniFile(const std::filesystem::path& file);

// The file's text for these texts.
std::string IniFileText(const IniTexts& texts);

// Writes the texts as the whole of the file (FileSaver.h); the error naming the file and why it
// could not be written, or nothing where it was.
std::optional<Error> SaveIniFile(const std::filesystem::path& file, const IniTexts& texts);

}  // namespace platform
