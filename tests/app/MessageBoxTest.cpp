// The message boxes keep the line breaks their texts were written with and show their whole
// title: no line wraps into a word of its own, and the box is as wide as its title needs.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "platform/qt/QtMessageBox.h"

namespace apptest {
namespace {

struct BoxCase {
    const char* text;
    const char* title;
};

const BoxCase kBoxes[] = {
    {"Setup and link information has been saved.\r\n\r\n"
     "We recommend that you also save your activity statement data before\r\n"
     "exiting Quorvan. Backing up activity statement data allows you to recall\r\n"
     "activity statement data at a later time.\r\n\r\n"
     "Do you wish to backup your activity statement data?",
     "Backup Activity Statement Data"},
    {"This statement was restored from a backup: the links changed in it are\r\n"
     "kept in its backup, not in the business's setup, which leaving does not\r\n"
     "save (File > Setup & Links > Save Setup & Links does).\r\n\r\n"
     "We recommend that you also save your activity statement data before\r\n"
     "exiting Quorvan. Backing up activity statement data allows you to recall\r\n"
     "activity statement data at a later time.\r\n\r\n"
     "Do you wish to backup your activity statement data?",
     "Backup Activity Statement Data"},
    {"No Quorvan setup files were detected within the selected folder.\r\n\r\n"
     "Would you like to reselect the folder containing previous Quorvan version\r\n"
     "setup files?",
     "Brenmoor Quorvan"},
    {"The file doesn't exist.", "Brenmoor Quorvan"},
};

TEST(MessageBox, KeepsTheDesignedLinesAndShowsTheWholeTitle) {
    for (const BoxCase& c : kBoxes) {
        platform::MessageRequest request;
        request.text = c.text;
        request.title = c.title;
        request.buttons = platform::MsgButtons::YesNoCancel;
        request.icon = platform::MsgIcon::Question;
        const auto box = platform::NewMessageBox(request, nullptr);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->heightForWidth(label->width()), label->heightForWidth(QWIDGETSIZE_MAX))
            << c.text;
        QFont bold = box->font();
        bold.setBold(true);
        // The title, the bar's icon and its three buttons.
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(c.title) + 100) << c.title;
    }
}

}  // namespace
}  // namespace apptest
