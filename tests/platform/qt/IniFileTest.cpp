// The settings files are written here and read by QSettings as well (the toolkit's own reader,
// and the files earlier versions wrote through it): each reads what the other wrote, text for
// text, whatever the text holds.
#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <filesystem>
#include <fstream>

#include "platform/qt/IniFile.h"
#include "tests/support/UiTest.h"

namespace {

// Texts with every character the form escapes or quotes, under names it escapes.
platform::IniTexts Awkward() {
    return {
        {"Plain", "no section"},
        {"General/Key", "a section named General"},
        {"Main Window/Width", "9000"},
        {"Main Window/Title", "Brenmoor; Quorvan, 5 = five"},
        {"Main Window/Spaced", "  spaces around  "},
        {"Main Window/Quoted", "say \"hi\" \\ back\\slash"},
        {"Main Window/Lines",
         "one\ntwo\r\nthree\ttab\x01"
         "1f"},
        {"Main Window/At", "@Variant(not one)"},
        {"Main Window/Empty", ""},
        {QString::fromUtf8("Café/Naïve €"), QString::fromUtf8("日本 – café")},
        {"HKEY_CURRENT_USER/SOFTWARE/.key", "Software"},
        {"HKEY_CURRENT_USER/SOFTWARE/@", "default"},
        {"HKEY_CURRENT_USER/SOFTWARE/X Y.type", "1"},
    };
}

}  // namespace

TEST(IniFile, QSettingsReadsWhatIsWrittenHereTextForText) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "Settings.ini";
    ASSERT_EQ(platform::SaveIniFile(file, Awkward()), std::nullopt);
    QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
    ASSERT_EQ(qt.status(), QSettings::NoError);
    QStringList expected;
    for (const auto& [path, text] : Awkward()) {
        SCOPED_TRACE(path.toStdString());
        expected << path;
        EXPECT_EQ(qt.value(path).toString(), text);
    }
    QStringList keys = qt.allKeys();
    keys.sort();
    expected.sort();
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(platform::ReadIniFile(file), Awkward());
}

TEST(IniFile, ReadsWhatQSettingsWroteTextForText) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "Settings.ini";
    {
        QSettings qt(QString::fromStdString(file.string()), QSettings::IniFormat);
        for (const auto& [path, text] : Awkward()) qt.setValue(path, text);
        // A number as QSettings writes it, as the registry's types once were.
        qt.setValue("HKEY_CURRENT_USER/SOFTWARE/X Y.type", 1);
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    EXPECT_EQ(platform::ReadIniFile(file), Awkward());
}

// A settings file edited by hand: a comment after ';' is no part of the value before it (nor are
// the blanks before it), a ';' inside quotes is, and a line that begins with ';' or '#' is read
// as no setting.
TEST(IniFile, AHandWrittenCommentIsNoPartOfTheValue) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "Settings.ini";
    std::ofstream(file) << "[Main%20Window]\n"
                           "Width=9000 ; the widest it went\n"
                           "Height=6000;no blank before\n"
                           "Title=\"Brenmoor; Quorvan\" ; quoted\n"
                           "; Left=100\n"
                           "# Top=200\n"
                           "Empty= ; nothing\n";
    EXPECT_EQ(platform::ReadIniFile(file), (platform::IniTexts{
                                               {"Main Window/Width", "9000"},
                                               {"Main Window/Height", "6000"},
                                               {"Main Window/Title", "Brenmoor; Quorvan"},
                                               {"Main Window/Empty", ""},
                                           }));
}
