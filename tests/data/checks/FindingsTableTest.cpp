// The findings table's rows agree with one another.
#include "data/cells/Findings.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace Quorvan93;

// A row names its check, or none and why its type stays.
TEST(FindingsTableTest, EachRowHasACheckOrSaysWhyItsTypeIsKept) {
    for (const Finding& row : FindingRows())
        EXPECT_EQ(row.rowCheck == nullptr, !row.keptBecause.empty()) << "type " << row.type;
}

// A check gives the last of its row's messages that applies to the finding's cell and case.
TEST(FindingsTableTest, TheMessageOfACellAndCase) {
    const Finding& blank = *FindingOfType(ET_VALUE_BLANK);
    const auto annual = MessageCases().With(MessageCase::Annual);
    EXPECT_EQ(blank.messages.For(CellId::W1), 1040);
    EXPECT_EQ(blank.messages.For(std::nullopt, annual), 1040);
    EXPECT_EQ(blank.messages.For(CellId::F1), 1041);
    EXPECT_EQ(blank.messages.For(CellId::T2), 1043);
    EXPECT_EQ(blank.messages.For(CellId::T2, annual), 1044);
    const Finding& abn = *FindingOfType(ET_ABN);
    const auto ias = MessageCases().With(MessageCase::IASForm);
    EXPECT_EQ(abn.messages.For(std::nullopt), 1011);
    EXPECT_EQ(abn.messages.For(std::nullopt, ias), 1012);
    EXPECT_EQ(abn.messages.For(std::nullopt, ias.With(MessageCase::Blank)), 1015);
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
