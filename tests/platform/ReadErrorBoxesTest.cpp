#include "platform/ReadErrorBoxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ErrorBox.h"
#include "tests/support/UiTest.h"

using namespace platform;
using testsupport::ErrorBoxText;

namespace {

class ReadErrorBoxesTest : public testsupport::UiTest {
protected:
    static void Box(const char* tag, long number = kErrOverflow) {
        ShowErrorBox(Error(number), tag);
    }
};

TEST_F(ReadErrorBoxesTest, TheFirstLinesOfEachKindShowTheRestAreSummedUp) {
    {
        ReadErrorBoxes boxes;
        for (int line = 1; line <= 5; ++line) {
            boxes.StartLine();
            Box("CAccounts:Load");
            // A second box of the same kind on a line that shows its boxes shows too.
            if (line == 2) Box("CAccounts:Load");
            if (line == 4) Box("CLinks:Load", kErrTypeMismatch);
        }
        boxes.StartLine();
        Box("CValue:Value\r\nFor value G1", kErrTypeMismatch);
        boxes.EndLines();
        // Outside a line nothing is held back.
        for (int i = 0; i < 4; ++i) Box("CData:IsUsedPeriod", kErrTypeMismatch);
        boxes.ShowSummary();
    }
    const std::string overflow = ErrorBoxText(6, "Overflow", "CAccounts:Load");
    const std::string mismatch = ErrorBoxText(13, "Type mismatch", "CData:IsUsedPeriod");
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{
                  overflow, overflow, overflow, overflow,
                  ErrorBoxText(13, "Type mismatch", "CLinks:Load"),
                  ErrorBoxText(13, "Type mismatch", "CValue:Value\r\nFor value G1"), mismatch,
                  mismatch, mismatch, mismatch,
                  "2 more lines could not be read. Each error was shown for its first 3 lines "
                  "only; these came up again:\r\n\r\nOverflow (CAccounts:Load): 2 more lines"}));
    EXPECT_EQ(ui().boxes.back().request.title, "Brenmoor Quorvan");
}

TEST_F(ReadErrorBoxesTest, AReadInsideAReadCountsIntoTheOuterOne) {
    {
        ReadErrorBoxes outer;
        for (int line = 0; line < 4; ++line) {
            outer.StartLine();
            Box("CAccounts:Load");
        }
        outer.EndLines();
        {
            ReadErrorBoxes inner;
            for (int line = 0; line < 5; ++line) {
                inner.StartLine();
                Box("CLinks:Load", kErrTypeMismatch);
            }
            inner.EndLines();
            inner.ShowSummary();  // not its own to show
        }
        EXPECT_EQ(ui().boxes.size(), 6u);
        outer.ShowSummary();
    }
    EXPECT_EQ(ui().Texts().back(),
              "3 more lines could not be read. Each error was shown for its first 3 lines only; "
              "these came up again:\r\n\r\nOverflow (CAccounts:Load): 1 more line\r\n"
              "Type mismatch (CLinks:Load): 2 more lines");

    // Once the read is over every box shows again, and a read that held nothing back says
    // nothing.
    Box("CAccounts:Load");
    {
        ReadErrorBoxes boxes;
        boxes.StartLine();
        Box("CAccounts:Load");
        boxes.ShowSummary();
    }
    EXPECT_EQ(ui().boxes.size(), 9u);
}

}  // namespace
