/*
 * Checks the welcome, disclaimer and about boxes and the picture library through their real
 * widgets, which are found by object name. Texts and places are read from boxes that were not
 * opened, while a box that opens modally is closed by a timer armed before the opening call. What
 * a user ticked is kept by the single box object, so several tests build a second box to show that
 * it starts afresh. Help requests are read back from the list that the test user interface
 * records.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/notices/CLibPicture.h"
#include "app/notices/ProgramIcon.h"
#include "app/notices/frmAbout.h"
#include "app/notices/frmDisclaimer.h"
#include "app/notices/frmWelcome.h"
#include "platform/qt/Twips.h"
#include "tests/support/UiTest.h"

namespace apptest {
namespace {

using ::testing::ElementsAre;

// Finds a child by object name and by widget class together, so a child of the right name but of
// another class counts as missing. The name is added to the failure message because the lookup
// itself does not tell which one failed.
template <class Widget>
Widget& Child(const QWidget& box, const char* name) {
    auto* child = box.findChild<Widget*>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
}

// Tries a label first and falls back to QAbstractButton, the common base of push buttons and check
// boxes, so one call reads "Label1", "cmdYes" and "chkDoNotShowAgain" alike. Button texts come
// back with their "&" shortcut mark.
QString Text(const QWidget& box, const char* name) {
    if (auto* label = box.findChild<QLabel*>(name)) return label->text();
    return Child<QAbstractButton>(box, name).text();
}

// Closes the modal box that is about to open with Escape, noting that it was shown.
void EscapeWhenShown(QDialog& box, bool& shown) {
    // A zero timer fires only when an event loop runs, and here that is the loop of the modal box
    // itself. It must therefore be armed before the call that opens the box, since that call does
    // not return until the box is closed.
    QTimer::singleShot(0, &box, [&box, &shown] {
        shown = box.isVisible();
        QTest::keyClick(&box, Qt::Key_Escape);
    });
}

class NoticesTest : public testsupport::UiTest {};

TEST_F(NoticesTest, TheBoxesShowTheirTextsInTheirDesignedPlaces) {
    const Quorvan::frmWelcome welcome;
    EXPECT_EQ(welcome.windowTitle(), "Welcome");
    EXPECT_EQ(welcome.size(), platform::TwipsToPixels(QSize(5745, 3000)));
    EXPECT_THAT(Text(welcome, "Label2").toStdString(),
                "Do you wish to view information upon Quorvan setup requirements at this time?");
    EXPECT_TRUE(Text(welcome, "Label1").startsWith("If you're new to Quorvan, it is recommended"));
    EXPECT_EQ(Text(welcome, "chkDoNotShowAgain"), "&Do not show again");
    EXPECT_EQ(Text(welcome, "cmdYes"), "&Yes");
    // PlaceOf answers in twips, so the designed figures are compared as they stand, and a QRect
    // checks all four in one go.
    const auto no = platform::PlaceOf(Child<QPushButton>(welcome, "cmdNo"));
    EXPECT_EQ(QRect(no.left, no.top, no.width, no.height), QRect(3045, 2400, 1215, 375));

    const Quorvan::frmDisclaimer disclaimer;
    EXPECT_EQ(disclaimer.windowTitle(), "Disclaimer");
    EXPECT_EQ(Text(disclaimer, "lblDisclaimer"),
              "Quorvan has been designed as a calculation tool to help you complete activity "
              "statements. It does not attempt to provide tax advice.");
    EXPECT_EQ(Text(disclaimer, "Label1"),
              "We strongly recommend you verify the completed activity statement with a "
              "registered professional or tax agent before lodging it.");

    const Quorvan::frmAbout about(Quorvan::ProgramIcon());
    EXPECT_EQ(about.windowTitle(), "About Brenmoor Quorvan for Windows");
    EXPECT_EQ(Text(about, "lblProductName"), "Quorvan");
    // Version and build are written out here, so a release that changes either must change these
    // lines too.
    EXPECT_EQ(Text(about, "lblVersionNo"), "Version 9.3.1");
    EXPECT_EQ(Text(about, "lblBuild"), "Build 159");
    EXPECT_FALSE(Text(about, "lblCopyright").isEmpty());
    EXPECT_FALSE(Child<QLabel>(about, "Image1").pixmap().isNull());
}

TEST_F(NoticesTest, AnyChangeOfTheWelcomeCheckBoxEndsTheOffersOfThisRun) {
    Quorvan::frmWelcome clicked;
    EXPECT_TRUE(clicked.ShouldShow());
    auto& box = Child<QCheckBox>(clicked, "chkDoNotShowAgain");
    clicked.show();
    // The point 5 pixels from the left edge at half height lies on the check mark. The first click
    // ticks the box and the second clears it, so its value is false again, yet the offer is over:
    // the change counts, not the value it ends with.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    EXPECT_FALSE(clicked.DoNotShowAgain());
    EXPECT_FALSE(clicked.ShouldShow());

    Quorvan::frmWelcome stored;
    stored.DoNotShowAgain(false);
    EXPECT_TRUE(stored.ShouldShow());
    stored.DoNotShowAgain(true);
    EXPECT_FALSE(stored.ShouldShow());
    stored.Offer();  // returns at once: the box is not offered
    EXPECT_FALSE(stored.isVisible());
}

TEST_F(NoticesTest, WelcomeYesOpensTheSetupTopicAndEscapeActsAsNo) {
    Quorvan::frmWelcome welcome;
    welcome.show();
    QTest::mouseClick(&Child<QPushButton>(welcome, "cmdYes"), Qt::LeftButton);
    EXPECT_THAT(ui().helpTopics, ElementsAre(77));
    EXPECT_FALSE(welcome.isVisible());

    // The same box is used again, so the topic list must still hold the single 77 from the Yes
    // click; a second entry would mean that Escape had opened the help as well.
    bool shown = false;
    EscapeWhenShown(welcome, shown);
    welcome.Offer();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(welcome.isVisible());
    EXPECT_THAT(ui().helpTopics, ElementsAre(77));
}

TEST_F(NoticesTest, TheDisclaimerIsShownUntilItsOwnBoxIsTicked) {
    Quorvan::frmDisclaimer start, print;
    bool shown = false;
    EscapeWhenShown(start, shown);
    start.Init();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(start.isVisible());

    start.DoNotShowAgain(true);
    start.Init();  // returns at once
    EXPECT_FALSE(start.isVisible());

    // The flag is still true from the first box and must be reset, or the last check would pass
    // without the second box opening.
    shown = false;
    EscapeWhenShown(print, shown);
    print.Init();
    EXPECT_TRUE(shown);
}

TEST_F(NoticesTest, TheDisclaimerCentresItsOkButton) {
    Quorvan::frmDisclaimer disclaimer;
    disclaimer.show();
    const auto& ok = Child<QPushButton>(disclaimer, "cmdOK");
    EXPECT_EQ(ok.x(), (disclaimer.width() - ok.width()) / 2);
    EXPECT_EQ(ok.y(), platform::TwipsToPixels(2160));
}

// The main window may be maximised only after the start-up disclaimer was placed on it.
TEST_F(NoticesTest, TheDisclaimerStaysCentredOnAnOwnerThatChangesSize) {
    QWidget owner;
    owner.setGeometry(40, 60, 400, 300);
    owner.show();
    Quorvan::frmDisclaimer disclaimer(&owner);
    disclaimer.show();
    // Without a window frame the owner's centre moves from (239, 209) to (599, 449), and the box
    // has to follow without being shown again.
    owner.setGeometry(0, 0, 1200, 900);
    EXPECT_EQ(disclaimer.frameGeometry().center(), owner.frameGeometry().center());
}

TEST_F(NoticesTest, ThePicturesHaveTheirSizesAndAreTheSameOnEveryCall) {
    const Quorvan::CLibPicture pictures;
    using Get = const QPixmap& (Quorvan::CLibPicture::*)() const;
    const struct {
        Get picture;
        QSize size;
    } cases[] = {
        {&Quorvan::CLibPicture::HelpPicture, {42, 33}},
        {&Quorvan::CLibPicture::CheckPicture, {42, 33}},
        {&Quorvan::CLibPicture::PreviewPicture, {42, 33}},
        {&Quorvan::CLibPicture::ExportPicture, {42, 33}},
        {&Quorvan::CLibPicture::TransPicture, {42, 33}},
        {&Quorvan::CLibPicture::SelectAllPicture, {42, 33}},
        {&Quorvan::CLibPicture::SelectNonePicture, {42, 33}},
        {&Quorvan::CLibPicture::PrintPicture, {42, 33}},
        {&Quorvan::CLibPicture::WhiteArrow, {20, 17}},
        {&Quorvan::CLibPicture::BlackArrow, {20, 17}},
    };
    for (const auto& c : cases) {
        const QPixmap& picture = (pictures.*c.picture)();
        EXPECT_EQ(picture.size(), c.size);
        // Both calls must give the same address, not just equal pixels: the library hands out a
        // reference to a picture it keeps.
        EXPECT_EQ(&picture, &(pictures.*c.picture)());
        EXPECT_FALSE(picture.toImage().isNull());
    }
    // The arrows share one size, so only their pixels can show that they were not mixed up.
    EXPECT_NE(pictures.WhiteArrow().toImage(), pictures.BlackArrow().toImage());
}

}  // namespace
}  // namespace apptest
