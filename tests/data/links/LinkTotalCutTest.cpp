// A linked cell holds the whole dollars of its link total, the cents cut toward zero as every
// figure of the statement is cut, whether one link at a time or a run of them (All) sets it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/links/LinksTest.h"

using namespace Quorvan93;

namespace {

struct TotalCase {
    std::vector<double> amounts;
    const char* value;  // the total's whole dollars, worked out by hand
};

const TotalCase kCases[] = {
    {{1234.5}, "1,234"},         // a half is cut, not rounded
    {{1234.25, 0.25}, "1,234"},  // 1,234.50
    {{-1234.5}, "-1,234"},       // toward zero below it as well
    {{-2.09}, "-2"},
    {{-0.4}, "0"},      // no "-0"
    {{0.6, 0.6}, "1"},  // 1.20
    {{17950.9999}, "17,950"},
    {{100, -100.0001}, "0"},            // -0.0001
    {{9999999999.75}, "9,999,999,999"}  // the internet limit's dollars
};

class LinkTotalCutTest : public linktests::LinksTest {
protected:
    // Accounts A0, A1, ... of the amounts, linked to T1 on the form.
    std::vector<std::string> Accounts(const std::vector<double>& amounts) {
        std::vector<std::string> codes;
        for (const double amount : amounts) {
            codes.push_back("A" + std::to_string(codes.size()));
            records->Add(codes.back(), "D3")->amount = amount;
        }
        UseCell("T1");
        return codes;
    }
};

}  // namespace

TEST_F(LinkTotalCutTest, OneLinkAtATime) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        data = std::make_shared<CData>();
        records = testsupport::UseFakeRecords(*data);
        for (const auto& code : Accounts(c.amounts)) Link("T1", code, "D3");
        EXPECT_EQ(Value("T1").Value(), c.value);
        // Set again from the links, as a merge of the setup sets it.
        Value("T1").Value("5");
        Internal::SetValueFromLinks(List("T1"));
        EXPECT_EQ(Value("T1").Value(), c.value);
    }
}

TEST_F(LinkTotalCutTest, ARunOfLinks) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        data = std::make_shared<CData>();
        records = testsupport::UseFakeRecords(*data);
        const auto codes = Accounts(c.amounts);
        std::vector<CLinkList::LinkKey> keys;
        keys.reserve(codes.size());
        for (const auto& code : codes) keys.push_back({"D3", code, nullptr});
        List("T1").AddEach("T1", keys);
        EXPECT_EQ(Value("T1").Value(), c.value);
    }
}
