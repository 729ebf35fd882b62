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

TEST_F(ReadErrorBoxesTest, ABadLineShowsOneBoxTheFirstLinesShowTheirsTheRestAreSummedUp) {
    {
        ReadErrorBoxes boxes;
        for (int line = 1; line <= 5; ++line) {
            boxes.StartLine();
            Box("CAccounts:Load");
            // Other records made from the same line meet the same fault: one box stands for it.
            if (line == 1) Box("CFTaxCodes:Load");
            if (line == 4) Box("CLinks:Load", kErrTypeMismatch);
        }
        // The cell a tag names does not make another kind of error.
        for (const char* tag : {"CValue:Value\r\nFor value G1", "CValue:Value\r\nFor value G2"}) {
            boxes.StartLine();
            Box(tag, kErrTypeMismatch);
        }
        boxes.EndLines();
        // Outside a line nothing is held back.
        for (int i = 0; i < 2; ++i) Box("CData:IsUsedPeriod", kErrTypeMismatch);
        boxes.ShowSummary();
    }
    const std::string overflow = ErrorBoxText(6, "Overflow", "CAccounts:Load");
    const std::string mismatch = ErrorBoxText(13, "Type mismatch", "CData:IsUsedPeriod");
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{
                  overflow, overflow, mismatch, mismatch,
                  "5 more lines could not be read. The errors of the first 2 lines that could "
                  "not be read were shown; these came up again:\r\n\r\n"
                  "Overflow (CAccounts:Load): 3 more lines\r\n"
                  "Type mismatch (CValue:Value): 2 more lines"}));
    EXPECT_EQ(ui().boxes.back().request.title, "Brenmoor Quorvan");
}

TEST_F(ReadErrorBoxesTest, AReadInsideAReadCountsIntoTheOuterOne) {
    {
        ReadErrorBoxes outer;
        for (int line = 0; line < 3; ++line) {
            outer.StartLine();
            Box("CAccounts:Load");
        }
        outer.EndLines();
        {
            ReadErrorBoxes inner;
            for (int line = 0; line < 2; ++line) {
                inner.StartLine();
                Box("CLinks:Load", kErrTypeMismatch);
            }
            inner.EndLines();
            inner.ShowSummary();  // not its own to show
        }
        EXPECT_EQ(ui().boxes.size(), 2u);
        outer.ShowSummary();
    }
    EXPECT_EQ(ui().Texts().back(),
              "3 more lines could not be read. The errors of the first 2 lines that could not be "
              "read were shown; these came up again:\r\n\r\nOverflow (CAccounts:Load): 1 more "
              "line\r\nType mismatch (CLinks:Load): 2 more lines");

    // Once the read is over every box shows again; a read that held nothing back says nothing,
    // and neither does one whose file was refused whole.
    Box("CAccounts:Load");
    {
        ReadErrorBoxes boxes;
        boxes.StartLine();
        Box("CAccounts:Load");
        boxes.ShowSummary();
    }
    {
        ReadErrorBoxes boxes;
        for (int line = 0; line < 3; ++line) {
            boxes.StartLine();
            Box("CAccounts:Load");
        }
        boxes.Forget();
        boxes.ShowSummary();
    }
    EXPECT_EQ(ui().boxes.size(), 7u);
}

}  // namespace
