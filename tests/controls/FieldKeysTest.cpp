// What typing and pasting into a statement field leaves in the box and in the cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/controls/FieldWindow.h"

using namespace controltests;

namespace {

struct KeyCase {
    const char* cell;
    const char* stored;  // "" : the cell is cleared (0, zero not shown)
    const char* keys;
    const char* text;  // in the box after the keys
    const char* value;
    bool showZero;
};

// The keys as the table writes them, control keys by name.
std::string KeyNames(const char* keys) {
    std::string names;
    for (const char* key = keys; *key; ++key) {
        switch (*key) {
            case '\b':
                names += "<Backspace>";
                break;
            case '\x7f':
                names += "<Delete>";
                break;
            case '\r':
                names += "<Enter>";
                break;
            case '<':
                names += "<Home>";
                break;
            case '\x01':
                names += "<Ctrl+A>";
                break;
            default:
                names += *key;
        }
    }
    return names;
}

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.cell << " holding \"" << c.stored << "\", keys " << KeyNames(c.keys);
}

class FieldKeys : public FieldWindow, public ::testing::WithParamInterface<KeyCase> {};

}  // namespace

TEST_P(FieldKeys, LeaveTextAndCell) {
    const KeyCase& c = GetParam();
    if (*c.stored)
        Store(c.cell, c.stored);
    else
        Cell(c.cell).Clear();
    auto& field = Field(c.cell);
    Enter(field);
    Type(field, c.keys);
    EXPECT_EQ(Text(field), c.text);
    EXPECT_EQ(Cell(c.cell).Value(), c.value);
    EXPECT_EQ(Cell(c.cell).AllowZero(), c.showZero);
}

// Entry selects the whole text, so the first key replaces it.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FieldKeys,
    ::testing::Values(KeyCase{"G1", "", "0", "0", "0", true},
                      KeyCase{"G1", "", "00", "0", "0", true},  // no second leading zero
                      KeyCase{"G1", "0", "0", "0", "0", true},
                      KeyCase{"G1", "", "50", "50", "50", true},
                      // A point ends the dollars: digits behind it are not taken.
                      KeyCase{"G1", "", "5a.-x", "5.", "5", true},
                      KeyCase{"G1", "", "1234.56", "1234.", "1234", true},
                      KeyCase{"G1", "", "-250", "-250", "-250", true},
                      KeyCase{"G1", "", "-\b", "", "0", false},
                      KeyCase{"G1", "", "1234567890", "123456789", "123456789", true},
                      KeyCase{"G1", "7", "\b", "", "0", false},      // emptied: cleared
                      KeyCase{"G1", "7", "\x7f", "", "0", false},    // Delete alike
                      KeyCase{"G1", "12", "<\x7f", "2", "2", true},  // not the last digit
                      KeyCase{"G1", "1,234", "9", "9", "9", true},
                      KeyCase{"G1", "1,234", "\r", "1234", "1,234", true},
                      // A refused key leaves the cell as it was, its shown zero included.
                      KeyCase{"G1", "0", "a\r", "0", "0", true}));

INSTANTIATE_TEST_SUITE_P(
    Rates, FieldKeys,
    ::testing::Values(
        KeyCase{"T2", "", "150", "15", "15", true},  // over 100 refused
        KeyCase{"T2", "", "100", "100", "100", true}, KeyCase{"T2", "", "1..5", "1.5", "1.5", true},
        KeyCase{"T2", "", "1.255", "1.25", "1.25", true},
        KeyCase{"T2", "", "1.25\b", "1.2", "1.2", true},
        KeyCase{"T2", "", "0.5", "0.5", "0.5", true},
        // Emptied, however it is done, the rate holds 0 with its zero not shown
        // (no rate); a 0 typed then is a rate of 0.
        KeyCase{"T2", "1.5", "\b", "0", "0", false}, KeyCase{"T3", "3", "3\b", "0", "0", false},
        KeyCase{"T3", "3", "3\x7f", "0", "0", false},
        KeyCase{"T3", "3", "3\x01\b", "0", "0", false},
        KeyCase{"T3", "3", "3\x01\x7f", "0", "0", false},
        KeyCase{"T3", "3.25", "\x7f", "0", "0", false}, KeyCase{"T3", "0", "\x7f", "0", "0", false},
        KeyCase{"T3", "3", "\b0", "0", "0", true}, KeyCase{"T3", "3", "\b5", "5", "5", true}));

INSTANTIATE_TEST_SUITE_P(ReasonCodes, FieldKeys,
                         ::testing::Values(KeyCase{"T4", "", "12\b\x7f", " ", " ", false},
                                           KeyCase{"T4", "05", "1\b", "05", "05", true}));

TEST_F(FieldWindow, PastedTextIsTakenOnlyWhenItIsANumber) {
    Store("G1", "42");
    auto& amount = Field("G1");
    Enter(amount);
    Paste(amount, "12abc");
    EXPECT_EQ(Text(amount), "42") << "the stored value again";
    EXPECT_EQ(Cell("G1").Value(), "42");
    Box(amount).selectAll();
    Paste(amount, ",234");
    EXPECT_EQ(Text(amount), "234");
    EXPECT_EQ(Cell("G1").Value(), "234");

    // A leading point: no whole dollar, the caret as far from the end as it can be.
    Box(amount).setText("95");
    Box(amount).setCursorPosition(0);
    Paste(amount, ".");
    EXPECT_EQ(Text(amount), ".");
    EXPECT_EQ(Box(amount).cursorPosition(), 0);
    EXPECT_EQ(Cell("G1").Value(), "0");
    EXPECT_FALSE(Cell("G1").AllowZero());

    auto& rate = Field("T3");
    Enter(rate);
    Paste(rate, "150");
    EXPECT_EQ(Text(rate), "100");
    EXPECT_EQ(Cell("T3").Value(), "100");
    // A rate is a decimal: a leading point is half a percent, not a whole number.
    Box(rate).selectAll();
    Paste(rate, ".5");
    EXPECT_EQ(Text(rate), ".5");
    EXPECT_EQ(Cell("T3").Value(), ".5");
}

// The same text gives the same figure typed or pasted, on the postal statement (nine digits)
// and the internet one (ten): whole dollars, the sign kept. A text too long is refused: pasted,
// whole (the field keeps its 42); typed, from the key that would make it too long.
TEST_F(FieldWindow, TypedAndPastedTextGiveTheSameFigure) {
    struct Case {
        const char* statement;
        const char* text;
        const char* typed;
        const char* pasted;
    };
    const Case cases[] = {
        {kPostal, "1234.56", "1234", "1234"},
        {kPostal, "12.75", "12", "12"},
        {kPostal, "-250", "-250", "-250"},
        {kPostal, "-5", "-5", "-5"},
        {kPostal, "1,234", "1,234", "1,234"},
        {kPostal, "1234567890", "123456789", "42"},
        {kPostal, "99,999,999,999", "99,999,999,9", "42"},
        {kInternet, "1234567890", "1234567890", "1234567890"},
        {kInternet, "99,999,999,999", "99,999,999,99", "42"},
        {kInternet, "-1234.5", "-1234", "-1234"},
    };
    for (const Case& c : cases) {
        Open(c.statement);
        for (const bool typed : {true, false}) {
            Store("G1", "42");
            auto& field = Field("G1");
            Enter(field);
            if (typed)
                Type(field, c.text);
            else
                Paste(field, c.text);
            EXPECT_EQ(Cell("G1").Value(), typed ? c.typed : c.pasted)
                << c.text << (typed ? " typed on " : " pasted on ") << c.statement;
            Leave();
            delete &field;
        }
    }
}

TEST_F(FieldWindow, FieldWithoutStatementIgnoresEveryKey) {
    Widgora93::BASField93 field(window.get());
    field.Cell("G1");
    field.show();
    Enter(field);
    Type(field, "12\b");
    Paste(field, "34");
    EXPECT_EQ(Text(field), "");

    auto& attached = Field("G2");
    attached.DetachData();
    Enter(attached);
    Type(attached, "5");
    EXPECT_EQ(Text(attached), "");
    EXPECT_EQ(Cell("G2").Value(), "0");
}

TEST_F(FieldWindow, LockedFieldRefusesEditing) {
    Store("G1", "300");
    auto& field = Field("G1");
    field.locked(true);
    Enter(field);
    Type(field,
         "\b\x7f"
         "5");
    EXPECT_EQ(Text(field), "300");
    EXPECT_EQ(Cell("G1").Value(), "300");
}
