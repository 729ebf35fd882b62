// Where the link dialog finds the rows of a record: by its codes, or as the record itself, over
// repeated codes, a cleared table and one that grows.
#include "app/links/RecordRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Quorvan::RecordRows;

// The rows visited for a record, by its codes or (where given) as that very record.
std::vector<int> RowsOf(const RecordRows& rows, const std::string& section, const std::string& code,
                        const void* record = nullptr) {
    std::vector<int> found;
    rows.ForEach(
        section, code,
        [&found](int row) {
            found.push_back(row);
            return true;
        },
        record);
    return found;
}

struct Listed {
    int record;
    std::string section;
    std::string code;
};

// Two records share the codes D3/4-1000 (an account list may hold one number twice).
const std::vector<Listed> kListed = {
    {1, "D3", "4-1000"}, {2, "D3", "4-2000"}, {3, "D3", "4-1000"}, {4, "D0", "4-1000"}};

void List(RecordRows& rows, const std::vector<Listed>& listed) {
    rows.Reserve(static_cast<int>(listed.size()));
    for (size_t i = 0; i < listed.size(); ++i)
        rows.Add(&listed[i].record, listed[i].section, listed[i].code, static_cast<int>(i) + 1);
}

TEST(RecordRowsTest, ARecordsCodesOrTheRecordItselfFindEveryRowOfItsCodes) {
    RecordRows rows;
    List(rows, kListed);
    EXPECT_TRUE(rows.HasRepeats());
    EXPECT_EQ(RowsOf(rows, "D3", "4-1000"), (std::vector<int>{1, 3}));
    EXPECT_EQ(RowsOf(rows, "D3", "4-1000", &kListed[2].record), (std::vector<int>{1, 3}));
    EXPECT_EQ(RowsOf(rows, "D0", "4-1000", &kListed[3].record), (std::vector<int>{4}));
    EXPECT_EQ(RowsOf(rows, "D3", "4-2000"), (std::vector<int>{2}));
    // A record not listed, of codes not listed either.
    const int other = 5;
    EXPECT_TRUE(RowsOf(rows, "D3", "4-3000", &other).empty());
}

TEST(RecordRowsTest, AListingAfterAClearFindsOnlyItsOwnRows) {
    RecordRows rows;
    List(rows, kListed);
    rows.Clear();
    EXPECT_TRUE(RowsOf(rows, "D3", "4-1000").empty());
    const std::vector<Listed> next = {{7, "D3", "4-2000"}};
    List(rows, next);
    EXPECT_FALSE(rows.HasRepeats());
    EXPECT_TRUE(RowsOf(rows, "D3", "4-1000", &kListed[0].record).empty());
    EXPECT_EQ(RowsOf(rows, "D3", "4-2000"), (std::vector<int>{1}));
}

// Many more rows than the table first had room for: it grows and still finds each.
TEST(RecordRowsTest, ATableThatGrowsFindsEveryRow) {
    RecordRows rows;
    std::vector<Listed> listed;
    listed.reserve(3000);
    for (int i = 0; i < 3000; ++i) listed.push_back({i, "D3", "4-" + std::to_string(i)});
    for (size_t i = 0; i < listed.size(); ++i)
        rows.Add(&listed[i].record, listed[i].section, listed[i].code, static_cast<int>(i) + 1);
    for (size_t i = 0; i < listed.size(); i += 97)
        EXPECT_EQ(RowsOf(rows, "D3", listed[i].code), (std::vector<int>{static_cast<int>(i) + 1}));
    EXPECT_FALSE(rows.HasRepeats());
}

}  // namespace
