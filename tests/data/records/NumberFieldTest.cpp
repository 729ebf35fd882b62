/*
 * Holds NumberField to the results of the parser's GetNumber. Each text is placed in a D3 line and
 * read both ways, and the value, the sign, the message boxes and the failure flag are compared.
 * The expected results come from the parser at run time, so the test states no numbers of its own
 * for these texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/model/RecordLine.h"
#include "data/records/RecordSupport.h"
#include "tests/support/UiTest.h"
#include "tools/clsParser.h"

namespace {

class NumberFieldTest : public testsupport::UiTest {};

// Plain decimals are read without the parser's help; every text must still give the parser's
// number, with its sign, and the same box for a text that is not a number.
TEST_F(NumberFieldTest, ReadsEveryFieldAsTheParserDoes) {
    // Many texts sit near the limits of exact reading: 15 digits against 16, and 9007199254740993,
    // which is 2^53 + 1 and has no exact double. Others use signs, separators, spaces or
    // exponents, or are no number at all.
    const std::vector<std::string> texts = {"0",
                                            "-0",
                                            "12",
                                            "-12.5",
                                            "0.1",
                                            ".5",
                                            "12.",
                                            "007.250",
                                            "1234.5678",
                                            "-999999999999999",
                                            "0.30000000000000004",
                                            "1234567890123456",
                                            "99999999999999.9",
                                            "123456789012345.6",
                                            "0000000000000001",
                                            "9007199254740993",
                                            "1,234.5",
                                            " 12",
                                            "12 ",
                                            "+5",
                                            "(12.5)",
                                            "$12",
                                            "1E+20",
                                            "1e-7",
                                            "-",
                                            ".",
                                            "1.2.3",
                                            "12a",
                                            "abc",
                                            "1e400",
                                            "",
                                            "-.5"};
    for (const auto& text : texts) {
        // The closing field keeps an empty text inside the line, so it is read as an empty field
        // and not as one beyond the end.
        const auto fields = Quorvan93::SplitFields("D3\t" + text + "\tend");
        ui().boxes.clear();
        const double expected = fields.GetNumber(2);
        const auto expectedBoxes = ui().Texts();
        // The parser's boxes are saved and cleared first, so that those of NumberField are
        // compared alone.
        ui().boxes.clear();
        bool failed = false;
        const double number = Quorvan93::records::NumberField(fields, 2, &failed);
        EXPECT_EQ(number, expected) << text;
        // -0 and 0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(number), std::signbit(expected)) << text;
        EXPECT_EQ(ui().Texts(), expectedBoxes) << text;
        EXPECT_EQ(failed, !expectedBoxes.empty()) << text;
    }
}

// The line has two fields and the fifth is asked for. That counts as zero without a failure,
// unlike a text that cannot be read.
TEST_F(NumberFieldTest, AFieldBeyondTheLineIsZero) {
    const auto fields = Quorvan93::SplitFields("D3\t12");
    bool failed = false;
    EXPECT_EQ(Quorvan93::records::NumberField(fields, 5, &failed), 0);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(ui().boxes.empty());
}

}  // namespace
