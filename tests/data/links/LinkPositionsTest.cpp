// A link list finds its links through positions it keeps: whatever happens to the links or to
// their records' codes, Find must answer what a walk over the links answers.

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

class LinkPositionsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();

    CLinkList& T1() { return *data->Links()->Item("T1"); }

    std::int16_t Walk(const std::string& code, const std::string& section) {
        for (int i = 1; i <= T1().Count(); ++i)
            if (T1().Item(i)->code() == code && T1().Item(i)->Section() == section)
                return static_cast<std::int16_t>(i);
        return -1;
    }

    // Every account of the list, one that is not there and one of another record code.
    void ExpectFoundAsByWalk(const char* when) {
        std::vector<std::string> codes = {"4-9999", ""};
        for (int i = 1; i <= data->Accounts()->Count(); ++i)
            codes.push_back(data->Accounts()->Item(i)->AccountNumber());
        for (const auto& code : codes) {
            EXPECT_EQ(T1().Find(code, "D3"), Walk(code, "D3")) << when << ": " << code;
            EXPECT_EQ(T1().Find(code, "D6"), -1) << when << ": " << code;
        }
    }
};

TEST_F(LinkPositionsTest, FindAnswersAsTheWalkAfterEveryChange) {
    for (int i = 0; i < 12; ++i)
        Internal::Load(*data->Accounts(),
                       "D3\t4-" + std::to_string(100 + i) + "\tIncome\t" + std::to_string(i));
    for (int i = 0; i < 10; ++i)
        Internal::Load(*data->Links(), "L0\tT1\t4-" + std::to_string(100 + i) + "\tD3");
    // The same account twice: the first link counts.
    Internal::Load(*data->Links(), "L0\tT1\t4-103\tD3");
    ExpectFoundAsByWalk("read");

    T1().Add("T1", "4-110", "D3");
    ExpectFoundAsByWalk("added");
    T1().Remove("T1", "4-102", "D3");
    ExpectFoundAsByWalk("removed from the middle");
    T1().Remove("T1", "4-110", "D3");
    ExpectFoundAsByWalk("removed the last");
    T1().Remove("T1", "4-103", "D3");
    ExpectFoundAsByWalk("removed the first of two");
    Internal::IsUsed(*data->Values()->Item("T1"), true);
    Internal::Sort(*data->Accounts());
    T1().Sort();
    ExpectFoundAsByWalk("sorted");
    // A record that changes its code is found by its new code only.
    data->Accounts()->Item("4-105")->AccountNumber("4-205");
    EXPECT_EQ(T1().Find("4-205", "D3"), Walk("4-205", "D3"));
    EXPECT_NE(T1().Find("4-205", "D3"), -1);
    EXPECT_EQ(T1().Find("4-105", "D3"), -1);
    T1().Item(1)->Copy(*T1().Item(2));
    ExpectFoundAsByWalk("a link given another record");
    T1().Clear();
    ExpectFoundAsByWalk("emptied");
    EXPECT_TRUE(ui().boxes.empty());
}

// A file may repeat one link many times: every removal takes the first of them, and the last
// link of the list, often another copy, moves into its place.
TEST_F(LinkPositionsTest, FindAnswersAsTheWalkWhenLinksRepeat) {
    for (int i = 0; i < 3; ++i)
        Internal::Load(*data->Accounts(),
                       "D3\t4-" + std::to_string(100 + i) + "\tIncome\t" + std::to_string(i));
    for (int i = 0; i < 30; ++i)
        Internal::Load(*data->Links(), "L0\tT1\t4-" + std::to_string(100 + i % 3) + "\tD3");
    ExpectFoundAsByWalk("read");
    for (const char* code : {"4-101", "4-100", "4-101", "4-102", "4-102", "4-100"}) {
        T1().Remove("T1", code, "D3");
        ExpectFoundAsByWalk((std::string("removed one ") + code).c_str());
    }
    T1().Add("T1", "4-100", "D3");
    ExpectFoundAsByWalk("added one more");
    EXPECT_TRUE(ui().boxes.empty());
}

// Hundreds of links, nearly as many codes as the table holds and a few codes linked many
// times, taken away in a mixed order: slots are emptied amid long runs of others and the ones
// after them moved back, and every answer stays the walk's.
TEST_F(LinkPositionsTest, FindAnswersAsTheWalkThroughManyRemovals) {
    constexpr int kAccounts = 700;
    for (int i = 0; i < kAccounts; ++i)
        Internal::Load(*data->Accounts(), "D3\t4-" + std::to_string(1000 + i) + "\tIncome\t1");
    std::vector<std::string> linked;
    for (int i = 0; i < kAccounts; ++i) linked.push_back("4-" + std::to_string(1000 + i));
    for (int i = 0; i < 60; ++i) linked.push_back("4-" + std::to_string(1000 + i % 5));
    std::mt19937 draw(7);
    std::shuffle(linked.begin(), linked.end(), draw);
    for (const auto& code : linked) Internal::Load(*data->Links(), "L0\tT1\t" + code + "\tD3");
    ExpectFoundAsByWalk("read");
    std::shuffle(linked.begin(), linked.end(), draw);
    for (std::size_t i = 0; i + 40 < linked.size(); ++i) {
        T1().Remove("T1", linked[i], "D3");
        if (i % 100 == 0) ExpectFoundAsByWalk(("removed " + std::to_string(i + 1)).c_str());
    }
    ExpectFoundAsByWalk("removed all but forty");
    EXPECT_TRUE(ui().boxes.empty());
}

}  // namespace
