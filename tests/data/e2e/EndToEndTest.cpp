// Whole statements read without a window, compared line for line with what was worked out by
// hand (the cases of E2ECases.h).

#include <gtest/gtest.h>

#include <sstream>

#include "tests/data/e2e/E2ECases.h"

namespace {

void CheckCase(const std::string& name) {
    SCOPED_TRACE("case " + name);
    auto c = e2e::LoadCase(name);
    ASSERT_FALSE(c.options.file.empty()) << "bad args in " << c.folder;
    // The program folder may be written to (setups, backups): work on a copy.
    testsupport::TempFolder home;
    e2e::CopyHome(c, home.path());
    c.options.home = home.path().string();

    std::ostringstream out;
    statementdump::Dump(c.options, out);
    const auto actual = e2e::Lines(out.str());
    const auto expected = e2e::Lines(e2e::ReadText(c.folder / "expected.txt"));
    for (size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "<nothing>";
        const std::string got = i < actual.size() ? actual[i] : "<nothing>";
        EXPECT_EQ(got, want) << "line " << i + 1;
    }
}

}  // namespace

// One test walks every case, so that a new case folder needs nothing but its files.
TEST(EndToEnd, EveryCaseIsAsWorkedOut) {
    for (const auto& name : e2e::CaseNames()) CheckCase(name);
}
