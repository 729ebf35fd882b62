// What the exit's question says of the setup save: "saved" only for what was written.
#include <gtest/gtest.h>

#include "app/commands/SaveBusinessSetup.h"

namespace {

using Quorvan93::SetupFileResult;
using Quorvan93::SetupWrites;

constexpr auto kWritten = SetupFileResult::Written;
constexpr auto kRefused = SetupFileResult::LeftAsRefused;
constexpr auto kFailed = SetupFileResult::Failed;

SetupWrites Writes(SetupFileResult business, SetupFileResult lastSaved) {
    return {{{"/home/Setup/53004085260001.bas", business}, {"/home/Setup/Default.bas", lastSaved}}};
}

TEST(SavedSetupTextTest, SaysSavedOnlyOfTheFilesWritten) {
    struct Case {
        SetupWrites writes;
        const char* text;
    };
    const Case cases[] = {
        {Writes(kWritten, kWritten), "Setup and link information has been saved.\r\n\r\n"},
        {Writes(kRefused, kWritten),
         "The setup file 53004085260001.bas is damaged and has not been saved.\r\n"
         "Setup and link information has been saved in Default.bas.\r\n\r\n"},
        {Writes(kWritten, kRefused),
         "The setup file Default.bas is damaged and has not been saved.\r\n"
         "Setup and link information has been saved in 53004085260001.bas.\r\n\r\n"},
        {Writes(kRefused, kRefused),
         "The setup file 53004085260001.bas is damaged and has not been saved.\r\n"
         "The setup file Default.bas is damaged and has not been saved.\r\n\r\n"},
        {Writes(kRefused, kFailed),
         "The setup file 53004085260001.bas is damaged and has not been saved.\r\n"
         "The setup file Default.bas has not been saved.\r\n\r\n"},
        // A failure has been told in its own box, with its cause; what was saved beside it is
        // said, and what was not.
        {Writes(kFailed, kWritten),
         "The setup file 53004085260001.bas has not been saved.\r\n"
         "Setup and link information has been saved in Default.bas.\r\n\r\n"},
        {Writes(kWritten, kFailed),
         "The setup file Default.bas has not been saved.\r\n"
         "Setup and link information has been saved in 53004085260001.bas.\r\n\r\n"},
        // Nothing saved: each file is named, though the boxes have said why.
        {Writes(kFailed, kFailed),
         "The setup file 53004085260001.bas has not been saved.\r\n"
         "The setup file Default.bas has not been saved.\r\n\r\n"},
        // A setup refused because it could not be read says why.
        {SetupWrites{{{"/home/Setup/53004085260001.bas", kRefused, "may not be read"},
                      {"/home/Setup/Default.bas", kWritten}}},
         "The setup file 53004085260001.bas has not been saved: it may not be read.\r\n"
         "Setup and link information has been saved in Default.bas.\r\n\r\n"},
        // Nothing saved: an error told before any file was taken.
        {SetupWrites{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Quorvan::SavedSetupText(c.writes, false), c.text);
}

// No setup of a restored statement is saved on leaving: the question says where its links are.
TEST(SavedSetupTextTest, SaysWhereTheLinksOfARestoredStatementAreKept) {
    EXPECT_EQ(Quorvan::SavedSetupText(SetupWrites{}, true),
              "This statement was restored from a backup: the links changed in it are\r\n"
              "kept in its backup, not in the business's setup, which leaving does not\r\n"
              "save (File > Setup & Links > Save Setup & Links does).\r\n\r\n");
}

}  // namespace
