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
        ReadErrorBoxes boxes("data.txt");
        for (int line = 1; line <= 5; ++line) {
            boxes.StartLine("D3\t1-1100\tCheque\tabc", line);
            Box("CAccounts:Load");
            // Other records made from the same line meet the same fault: one box stands for it.
            if (line == 1) Box("CFTaxCodes:Load");
            if (line == 4) Box("CLinks:Load", kErrTypeMismatch);
        }
        // The cell a tag names does not make another kind of error.
        int number = 5;
        for (const char* tag : {"CValue:Value\r\nFor value G1", "CValue:Value\r\nFor value G2"}) {
            boxes.StartLine("V0\tG1\tabc", ++number);
            Box(tag, kErrTypeMismatch);
        }
        boxes.EndLines();
        // Outside a line nothing is held back.
        for (int i = 0; i < 2; ++i) Box("CData:IsUsedPeriod", kErrTypeMismatch);
        boxes.ShowSummary();
    }
    // A line's box names the file, the line and what was found there; a box outside a line
    // names none.
    const auto overflow = [](int line) {
        return ErrorBoxText(6, "Overflow", "CAccounts:Load") + "\r\n\r\nThe file data.txt, line " +
               std::to_string(line) + ": D3 1-1100 Cheque abc";
    };
    const std::string mismatch = ErrorBoxText(13, "Type mismatch", "CData:IsUsedPeriod");
    const std::string summary =
        "5 more lines could not be read. The errors of the first 2 lines that could not be read "
        "were shown; these came up again:\r\n\r\nOverflow (CAccounts:Load): 3 more lines of the "
        "file data.txt\r\nType mismatch (CValue:Value): 2 more lines of the file data.txt";
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{overflow(1), overflow(2), mismatch, mismatch, summary}));
    EXPECT_EQ(ui().boxes.back().request.title, "Brenmoor Quorvan");
}

TEST_F(ReadErrorBoxesTest, AReadInsideAReadCountsIntoTheOuterOne) {
    {
        ReadErrorBoxes outer("data.txt");
        for (int line = 0; line < 3; ++line) {
            outer.StartLine("D3", line + 1);
            Box("CAccounts:Load");
        }
        outer.EndLines();
        {
            ReadErrorBoxes inner("setup.bas");
            for (int line = 0; line < 2; ++line) {
                inner.StartLine("L0", line + 1);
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
              "line of the file data.txt\r\nType mismatch (CLinks:Load): 2 more lines of the "
              "file setup.bas");

    // Once the read is over every box shows again; a read that held nothing back says nothing,
    // and neither does one whose file was refused whole.
    Box("CAccounts:Load");
    {
        ReadErrorBoxes boxes("data.txt");
        boxes.StartLine("D3", 1);
        Box("CAccounts:Load");
        boxes.ShowSummary();
    }
    {
        ReadErrorBoxes boxes("data.txt");
        for (int line = 0; line < 3; ++line) {
            boxes.StartLine("D3", line + 1);
            Box("CAccounts:Load");
        }
        boxes.Forget();
        boxes.ShowSummary();
    }
    EXPECT_EQ(ui().boxes.size(), 7u);
}

}  // namespace
