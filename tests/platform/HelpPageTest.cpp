// Help at a topic with no page installed, with a page nothing opens, and with one that opens:
// the user sees one box naming the page in the first two, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/HelpPage.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

namespace {

class HelpPageTest : public testsupport::UiTest {
protected:
    void Install(int topic) {
        // An output stream does not create missing folders, so the folder has to exist before the
        // page is written.
        std::filesystem::create_directories(home_.path() / "Help");
        std::ofstream(home_.path() / "Help" / ("topic-" + std::to_string(topic) + ".html"))
            << "<html></html>";
    }

    // Must stay declared before folder_, whose initializer takes its path; destruction runs in
    // reverse, so folder_ goes first.
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder folder_{home_.path()};
};

TEST_F(HelpPageTest, AMissingOrUnopenedPageIsNamedInOneBox) {
    const std::filesystem::path page = home_.path() / "Help" / "topic-60.html";
    struct Case {
        const char* what;
        bool installed;
        bool opens;
        std::string box;  // empty: none
    };
    // The first case would let the page open, so its box can only come from the page being absent.
    const std::vector<Case> cases = {
        {"no page", false, true,
         "There is no help page for this topic: " + page.string() + " is not installed."},
        {"nothing opens it", true, false,
         "The help page " + page.string() + " could not be opened."},
        {"opened", true, true, ""},
    };
    for (const Case& c : cases) {
        // The cases share one folder, so a page left by the case before would make "no page"
        // false; removing a folder that is not there is no error.
        std::filesystem::remove_all(home_.path() / "Help");
        if (c.installed) Install(60);
        ui().boxes.clear();
        std::vector<std::filesystem::path> offered;
        platform::OpenHelpPage(60, ui(), [&](const std::filesystem::path& shown) {
            offered.push_back(shown);
            return c.opens;
        });
        EXPECT_EQ(ui().Texts(),
                  c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.what;
        // An installed page is offered exactly once, even when opening it fails; a missing one
        // never reaches the callback.
        EXPECT_EQ(offered, c.installed ? std::vector<std::filesystem::path>{page}
                                       : std::vector<std::filesystem::path>{})
            << c.what;
    }
}

}  // namespace
