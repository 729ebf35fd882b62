#pragma once
// The one way the main program saves a business's setup: on leaving, after the link dialog's
// OK and by the Save Setup & Links command. It keeps the rules these saves share, and a save
// tells the user of a failure once.

#include <string>

#include "data/model/SetupWrites.h"

namespace Quorvan93 {
class CData;
}

namespace Quorvan {

// With no file named, the setup of the statement's business and "Default.bas", unless the
// statement was restored from a backup, which saves none on its own. A file the user chose is
// written, with "Default.bas", whatever the statement was read from. A setup refused at reading is
// not written over unless chosen (the data library keeps that rule). Answers what became of each
// file: none when nothing was saved.
Quorvan93::SetupWrites SaveBusinessSetup(Quorvan93::CData& data,
                                         const std::string& chosenFile = "");

// What the save did, to open the exit's question: each file not saved named (one left alone
// with why it was refused at reading; one that failed, whose box has said why, even where
// none was saved), and where the setup went; empty when no file was taken. For a statement
// restored from a backup, of which no setup is saved on its own, where the links changed in it
// are kept.
std::string SavedSetupText(const Quorvan93::SetupWrites& writes, bool restoredFromBackup);

}  // namespace Quorvan
