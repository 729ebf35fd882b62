#pragma once
// Qt's own widgets keep settings of their own in the user's settings folder: the file dialog
// saves its history, the folders visited and its sidebar in QtProject.conf when it closes (Qt
// offers no way to turn that off), and the colour dialog its colours. Qt writes that file by
// itself, through whatever stands at its name, so it follows the rule of every file the program
// writes (PrivateFolder.h): the toolkit's settings are kept in the user's settings folder only
// where that folder is the user's alone, where no other user can lay a link or a file at their
// name; elsewhere they are kept nowhere, and Qt's dialogs start afresh each time.

namespace platform {

// Points the toolkit's user settings at the user's settings folder (made the user's alone where
// it is missing) or, where that is not the user's alone, at nowhere it can write. Called once,
// before the first dialog.
void KeepToolkitSettingsOwn();

}  // namespace platform
