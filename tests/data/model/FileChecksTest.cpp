#include "data/model/FileChecks.h"

#include <gtest/gtest.h>

#include <string_view>

// The record code a reader dispatches on: the quick answer for the usual line agrees with the
// walk along any line.
TEST(FileChecks, TheRecordCodeIsTheFirstFieldWithoutItsBlanks) {
    const struct {
        std::string_view line;
        std::string_view code;
    } cases[] = {
        {"D3\t4-1000\tSales", "D3"},
        {"L0\t", "L0"},
        {" D3\t4-1000", "D3"},
        {"D3 \t4-1000", "D3"},
        {"3 \tx", "3"},
        {" 3\tx", "3"},
        {"D\tx", "D"},
        {"H10\tx", "H10"},
        {"D 3\tx", "D 3"},
        {"D3", "D3"},
        {"  \tx", ""},
        {"", ""},
        {"\tD3", ""},
        {"D3\t\t", "D3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Quorvan93::TrimmedCode(c.line), c.code) << c.line;
        EXPECT_EQ(Quorvan93::TrimmedCodeOfAnyLine(c.line), c.code) << c.line;
    }
}
