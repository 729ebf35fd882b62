/*
 * Checks that window sizes, states and "do not show again" choices survive from one start to the
 * next. The fixture points Qt's per-user ini path at a temporary folder, so the values a test
 * seeds, those Persist writes and those Retrieve reads all meet in one store. A test fills a
 * Windows set, passes it to Persist or Retrieve through All(), then compares the stored texts or
 * the widgets. Sizes are stored as fractions of the primary screen, so expected values are worked
 * out from Screen().
 */
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

#include "app/notices/frmDisclaimer.h"
#include "app/notices/frmWelcome.h"
#include "app/settings/clsRegPersist.h"
#include "tests/support/UiTest.h"

namespace apptest {
namespace {

// Every test keeps the settings store in a folder of its own.
class WindowSettingsTest : public testsupport::UiTest {
protected:
    // QSettings::setPath affects only QSettings objects made after the call. The members,
    // `settings` among them, are built before this body runs, so the folder applies to stores
    // opened from here on.
    WindowSettingsTest() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(folder_.path().string()));
    }
    // The path is process-wide: left alone, it would send later tests to a folder that goes away
    // with folder_.
    ~WindowSettingsTest() override {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    // Each call makes a new QSettings on the same file. Qt shares unsaved changes between such
    // objects within a process, so a value written by one is seen by the next without a sync.
    static QSettings Store() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "Brenmoor",
                         "Brenmoor Quorvan");
    }
    // A missing key reads as an empty text here, so absence has to be tested with contains().
    static QString Stored(const char* key) { return Store().value(key).toString(); }
    static void StoreValue(const char* key, const char* value) { Store().setValue(key, value); }

    static QSize Screen() { return QGuiApplication::primaryScreen()->geometry().size(); }
    // Where a window of that size is centred, with the room left for the task bar.
    static QPoint Centred(QSize size) {
        // On an 800 by 600 screen, a 300 by 200 window goes to x = (800 - 300) / 2 = 250 and y =
        // (600 - 200 - 25) / 2 = 187, the half pixel being cut.
        return {(Screen().width() - size.width()) / 2,
                (Screen().height() - size.height() - 25) / 2};
    }

    struct Windows {
        QWidget main, preview, codeLink, errors;
        Quorvan::frmWelcome welcome;
        Quorvan::frmDisclaimer disclaimer, startDisclaimer;
        // The pointers lead into this object, so it must outlive their use. The order counts too:
        // `codeLink`, third, is the window stored under "Setup Window".
        Quorvan::SettingsWindows All() {
            return {&main, &preview, &codeLink, &errors, &welcome, &disclaimer, &startDisclaimer};
        }
    };

    testsupport::TempFolder folder_;
    Quorvan::clsRegPersist settings;
};

TEST_F(WindowSettingsTest, WhatIsPersistedComesBackAtTheNextStart) {
    EXPECT_FALSE(settings.HasRun());
    {
        Windows closing;
        // The exact texts below need a screen whose sides divide by four: 800 by 600 gives 400 by
        // 450, stored as 0.5 and 0.75.
        closing.main.resize(Screen().width() / 2, Screen().height() * 3 / 4);
        closing.errors.resize(Screen().width() / 4, Screen().height() / 2);
        closing.welcome.DoNotShowAgain(true);
        closing.startDisclaimer.DoNotShowAgain(true);
        settings.Persist(closing.All());
    }
    EXPECT_EQ(Stored("App/HasRun"), "True");
    EXPECT_EQ(Stored("App/Version"), "5.0");
    EXPECT_EQ(Stored("Main Window/Width"), "0.5");
    EXPECT_EQ(Stored("Main Window/Height"), "0.75");
    EXPECT_EQ(Stored("Main Window/State"), "0");
    EXPECT_EQ(Stored("Error Window/Width"), "0.25");
    // The error window has its size stored but no state, unlike the main window.
    EXPECT_FALSE(Store().contains("Error Window/State"));
    EXPECT_EQ(Stored("Welcome Window/Do not show again"), "1");
    // A box left unticked is written as "0", not left out.
    EXPECT_EQ(Stored("Disclaimer Window/Do not show again"), "0");
    EXPECT_EQ(Stored("Startup Disclaimer Window/Do not show again"), "1");

    Windows starting;
    settings.Retrieve(starting.All());
    const QSize main(Screen().width() / 2, Screen().height() * 3 / 4);
    EXPECT_EQ(starting.main.size(), main);
    EXPECT_EQ(starting.main.pos(), Centred(main));
    EXPECT_EQ(starting.errors.size(), QSize(Screen().width() / 4, Screen().height() / 2));
    EXPECT_TRUE(starting.welcome.DoNotShowAgain());
    EXPECT_FALSE(starting.welcome.ShouldShow());
    EXPECT_FALSE(starting.disclaimer.DoNotShowAgain());
    EXPECT_TRUE(starting.startDisclaimer.DoNotShowAgain());
    EXPECT_TRUE(settings.HasRun());
}

// With nothing stored, the size set beforehand stands, yet the window is still moved to the
// centre.
TEST_F(WindowSettingsTest, AFirstRunKeepsTheDesignedSizesAndCentresTheWindows) {
    Windows starting;
    starting.codeLink.resize(300, 200);
    settings.Retrieve(starting.All());
    EXPECT_EQ(starting.codeLink.size(), QSize(300, 200));
    EXPECT_EQ(starting.codeLink.pos(), Centred(QSize(300, 200)));
    EXPECT_TRUE(starting.welcome.ShouldShow());
}

// The seeded fractions must outlast the closing: a maximised window writes its state but not its
// size, and a minimised one leaves even the old state "0" in place.
TEST_F(WindowSettingsTest, AMaximisedWindowKeepsItsLastSizeAndAMinimisedOneWritesNothing) {
    StoreValue("Main Window/Width", "0.5");
    StoreValue("Main Window/Height", "0.5");
    StoreValue("Preview Window/Width", "0.25");
    StoreValue("Preview Window/State", "0");
    {
        Windows closing;
        closing.main.setWindowState(Qt::WindowMaximized);
        closing.preview.setWindowState(Qt::WindowMinimized);
        settings.Persist(closing.All());
    }
    EXPECT_EQ(Stored("Main Window/State"), "2");
    EXPECT_EQ(Stored("Main Window/Width"), "0.5");
    EXPECT_EQ(Stored("Preview Window/Width"), "0.25");
    EXPECT_EQ(Stored("Preview Window/State"), "0");

    Windows starting;
    // An odd size that no stored fraction would give shows that the size is left alone when the
    // window comes back maximised.
    starting.main.resize(123, 45);
    settings.Retrieve(starting.All());
    EXPECT_EQ(starting.main.windowState(), Qt::WindowMaximized);
    EXPECT_EQ(starting.main.size(), QSize(123, 45));
}

// Each value is judged by itself. The setup window's width, a readable number but far too large,
// falls back to 200, while its height of 0.5 still becomes half the screen.
TEST_F(WindowSettingsTest, AnUnreadableValueFallsBackToItsDefaultAndTheRestStillApplies) {
    StoreValue("App/HasRun", "perhaps");
    StoreValue("Main Window/Width", "wide");
    StoreValue("Main Window/Height", "-0.5");
    StoreValue("Main Window/State", "7");
    StoreValue("Setup Window/Width", "1E+300");
    StoreValue("Setup Window/Height", "0.5");
    StoreValue("Welcome Window/Do not show again", "yes please");
    StoreValue("Disclaimer Window/Do not show again", "1");

    Windows starting;
    starting.main.resize(200, 100);
    starting.codeLink.resize(200, 100);
    settings.Retrieve(starting.All());
    EXPECT_EQ(starting.main.windowState(), Qt::WindowNoState);
    EXPECT_EQ(starting.main.size(), QSize(200, 100));
    EXPECT_EQ(starting.codeLink.size(), QSize(200, Screen().height() / 2));
    EXPECT_FALSE(starting.welcome.DoNotShowAgain());
    EXPECT_TRUE(starting.welcome.ShouldShow());
    EXPECT_TRUE(starting.disclaimer.DoNotShowAgain());
    EXPECT_FALSE(settings.HasRun());
}

}  // namespace
}  // namespace apptest
