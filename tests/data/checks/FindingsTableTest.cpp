// The findings table's rows agree with one another.
#include "data/cells/Findings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Quorvan93;

// A row names one check, or none and why its type stays.
TEST(FindingsTableTest, EachRowHasOneCheckOrSaysWhyItsTypeIsKept) {
    for (const Finding& row : FindingRows()) {
        const int checks = (row.statementCheck ? 1 : 0) + (row.rowCheck ? 1 : 0);
        EXPECT_LE(checks, 1) << "type " << row.type;
        EXPECT_EQ(checks == 0, !row.keptBecause.empty()) << "type " << row.type;
    }
}

// The error list finds a row by its type alone, and the string table a text by its id alone.
TEST(FindingsTableTest, RowsThatShareATypeOrAMessageAgree) {
    std::map<int, std::optional<std::string>> fieldOfType;
    std::map<int, std::string_view> textOfId;
    for (const Finding& row : FindingRows()) {
        const auto field = row.leadsTo.FieldFor("own");
        const auto listed = fieldOfType.emplace(row.type, field).first;
        EXPECT_EQ(listed->second, field) << "type " << row.type;
        for (const FindingMessage& message : row.messages) {
            const auto text = textOfId.emplace(message.id, message.text).first;
            EXPECT_EQ(text->second, message.text) << message.id;
        }
    }
    EXPECT_EQ(fieldOfType.size(), 38u) << "every member of ERROR_TYPE has a row";
}
