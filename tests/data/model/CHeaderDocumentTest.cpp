/*
 * Runs the document header with no statement behind it, through its setters, its H5 line and its
 * copy. Listen records the DocIDChanged announcements as pairs of before and after, which tells
 * apart the routes a number can arrive by: the setter and Load announce it, Copy does not. The
 * text that Output writes is fed back to Load for the round trip. Boxes shown by a load that fails
 * are collected by ui() and checked there.
 */
#include "data/model/CHeaderDocument.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/model/Internal.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::WrittenText;

class CHeaderDocumentTest : public testsupport::UiTest {
protected:
    void Listen(CHeaderDocument& header) {
        connection_ =
            header.events.DocIDChanged.Connect([this](std::string& before, std::string& after) {
                changes.emplace_back(before, after);
            });
    }
    // Pairs in the order announced. Declared before connection_, so it outlives the connection
    // whose handler appends to it.
    std::vector<std::pair<std::string, std::string>> changes;

private:
    platform::Connection connection_;
};

TEST_F(CHeaderDocumentTest, DocumentIDIsGroupedAndAnnouncedOnEveryAssignment) {
    CHeaderDocument header;  // without a statement: no check runs
    Listen(header);
    header.DocumentID("  1 23 45  6789 ");
    // The number already held, given without blanks: it is still announced, with before and after
    // equal.
    header.DocumentID("123456789");
    // Eleven digits are grouped as 2, 3, 3 and 3, where nine are grouped in threes. The leading
    // zero stays, as the number is kept as text.
    header.DocumentID("01234567890");
    header.DocumentID("");
    using Change = std::pair<std::string, std::string>;
    EXPECT_EQ(changes, (std::vector<Change>{{"", "123 456 789"},
                                            {"123 456 789", "123 456 789"},
                                            {"123 456 789", "01 234 567 890"},
                                            {"01 234 567 890", ""}}));
}

TEST_F(CHeaderDocumentTest, SettersWithoutAStatementStoreTheValues) {
    CHeaderDocument header;
    // The blanks around the name are kept, unlike those in a document number, which the setter
    // takes out.
    header.ContactName(" Mara Quill ");
    header.Hours(2);
    header.Minutes(45);
    header.IsG1Inclusive(false);
    EXPECT_EQ(header.ContactName(), " Mara Quill ");
    EXPECT_EQ(header.Hours(), 2);
    EXPECT_EQ(header.Minutes(), 45);
    EXPECT_FALSE(header.IsG1Inclusive());
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CHeaderDocumentTest, WritesAndReadsItsLine) {
    CHeaderDocument header;
    header.DocumentID("123456789");
    header.Hours(1);
    header.Minutes(30);
    header.ContactName("Mara Quill");
    const std::string written = WrittenText([&](auto& file) { Internal::Output(header, file); });
    EXPECT_EQ(written, "H5\t123 456 789\t\t1\t30\tMara Quill\r\n");

    CHeaderDocument restored;
    // The H5 line has no field for this flag. Setting it beforehand shows below that Load leaves
    // it as it was.
    restored.IsG1Inclusive(false);
    Listen(restored);
    // Load is given the line without its end, so the two characters CR LF are cut off.
    Internal::Load(restored, written.substr(0, written.size() - 2));
    EXPECT_EQ(restored.DocumentID(), "123 456 789");
    EXPECT_EQ(restored.Hours(), 1);
    EXPECT_EQ(restored.Minutes(), 30);
    EXPECT_EQ(restored.ContactName(), "Mara Quill");
    EXPECT_FALSE(restored.IsG1Inclusive());
    // One loaded line announces its number once.
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CHeaderDocumentTest, ATimeThatDoesNotReadStopsTheLoad) {
    // Hours that are no number, too large a number, or empty. Fields are taken from left to right,
    // so the document number before them is already stored, while the minutes keep their 5 and the
    // contact name stays empty.
    const std::vector<std::string> lines = {"H5\t123456789\t\tabc\t30\tMara Quill",
                                            "H5\t123456789\t\t40000\t30\tMara Quill",
                                            "H5\t123456789\t\t\t30\tMara Quill"};
    for (const auto& line : lines) {
        CHeaderDocument header;
        header.Minutes(5);
        Internal::Load(header, line);
        EXPECT_EQ(header.DocumentID(), "123 456 789") << line;
        EXPECT_EQ(header.Hours(), 0) << line;
        EXPECT_EQ(header.Minutes(), 5) << line;
        EXPECT_EQ(header.ContactName(), "") << line;
    }
    // One box for each line; index 1 belongs to the 40000 line, which overflows instead of failing
    // as text.
    ASSERT_EQ(ui().boxes.size(), 3u);
    EXPECT_EQ(ui().Texts()[1], testsupport::ErrorBoxText(6, "Overflow", "CHeaderDocument:Load"));
}

TEST_F(CHeaderDocumentTest, CopyTakesEveryFieldSilently) {
    CHeaderDocument source;
    source.DocumentID("987654321");
    source.Hours(3);
    source.Minutes(15);
    source.ContactName("Ivo Brandt");
    source.IsG1Inclusive(false);
    CHeaderDocument target;
    // Listening starts before the copy, so the empty list at the end shows that Copy does not go
    // through the announcing setter.
    Listen(target);
    target.Copy(source);
    EXPECT_EQ(target.DocumentID(), "987 654 321");
    EXPECT_EQ(target.Hours(), 3);
    EXPECT_EQ(target.Minutes(), 15);
    EXPECT_EQ(target.ContactName(), "Ivo Brandt");
    EXPECT_FALSE(target.IsG1Inclusive());
    EXPECT_TRUE(changes.empty());
}
