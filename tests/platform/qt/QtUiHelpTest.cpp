// Help on the Qt user interface: a topic without its page, and a page the desktop has nothing to
// open with, each end in one box naming the page. The boxes are recorded rather than shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/QtUi.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

namespace {

class BoxRecordingQtUi : public platform::QtUi {
public:
    platform::MsgAnswer ShowMessage(const platform::MessageRequest& request) override {
        texts.push_back(request.text);
        return platform::MsgAnswer::Ok;
    }
    std::vector<std::string> texts;
};

// PATH set to an empty folder for a scope: the desktop finds no program to open a page with.
class NoProgramsOnPath {
    testsupport::TempFolder empty_;
    testsupport::ScopedEnvironment path_{"PATH", empty_.path().string()};
};

TEST(QtUiHelp, AMissingPageIsNamedInOneBox) {
    testsupport::TempFolder home;
    testsupport::ScopedProgramFolder folder(home.path());
    BoxRecordingQtUi ui;
    ui.ShowHelp(77);
    const auto page = home.path() / "Help" / "topic-77.html";
    EXPECT_EQ(ui.texts, std::vector<std::string>{"There is no help page for this topic: " +
                                                 page.string() + " is not installed."});
}

TEST(QtUiHelp, APageNothingOpensIsNamedInOneBox) {
    testsupport::TempFolder home;
    testsupport::ScopedProgramFolder folder(home.path());
    const auto page = home.path() / "Help" / "topic-60.html";
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    BoxRecordingQtUi ui;
    {
        NoProgramsOnPath noPrograms;
        ui.ShowHelp(60);
    }
    EXPECT_EQ(ui.texts,
              std::vector<std::string>{"The help page " + page.string() + " could not be opened."});
}

}  // namespace
