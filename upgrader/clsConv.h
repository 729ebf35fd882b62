#pragma once
// The conversion of an older workbook-based setup into a current setup file: the user picks
// the workbook, its lists and cells go into a fresh statement, which writes its setup.

#include <string>

#include "upgrader/FileDialogs.h"

namespace Migrano {

class frmMain;

class clsConv {
public:
    enum class FetchResult {
        NoSource,   // the user chose no workbook; nothing written
        Converted,  // the setup file is written
        Failed,     // the user was told; no setup written
    };

    clsConv(FileDialogs& dialogs, frmMain& window) : dialogs_(dialogs), window_(window) {}

    // The whole conversion into the setup file `target`.
    FetchResult Fetch(const std::string& target);
    // The save dialog for the target; empty when cancelled.
    std::string GetFileSave();

private:
    // The open dialog for the workbook; empty when cancelled or when the file does not exist.
    std::string GetFile();
    // Shows a dialog; a name longer than the dialogs allow is refused with a message.
    std::string AskForFile(const FileDialogRequest& request);
    // Reads the workbook and writes the setup; False when the setup could not be written (the
    // data library has told the user). A workbook that cannot be read raises an error.
    bool Convert(const std::string& source, const std::string& target);

    FileDialogs& dialogs_;
    frmMain& window_;
};

}  // namespace Migrano
