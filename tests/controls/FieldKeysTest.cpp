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
            case '\n':
                names += "<LF>";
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
                      KeyCase{"G1", "", "1234.56", "1234.", "1,234", true},
                      KeyCase{"G1", "", "-250", "-250", "-250", true},
                      KeyCase{"G1", "", "-\b", "", "0", false},
                      KeyCase{"G1", "", "1234567890", "123456789", "123,456,789", true},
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
        // (no rate). A 0 typed over the 0 it shows leaves the text as it was, and so the
        // rate; a rate of 0 is typed as 0 and its point.
        KeyCase{"T2", "1.5", "\b", "0", "0", false}, KeyCase{"T3", "3", "3\b", "0", "0", false},
        KeyCase{"T3", "3", "3\x7f", "0", "0", false},
        KeyCase{"T3", "3", "3\x01\b", "0", "0", false},
        KeyCase{"T3", "3", "3\x01\x7f", "0", "0", false},
        KeyCase{"T3", "3.25", "\x7f", "0", "0", false}, KeyCase{"T3", "0", "\x7f", "0", "0", false},
        KeyCase{"T3", "3", "\b0", "0", "0", false}, KeyCase{"T3", "3", "\b0.", "0.", "0", true},
        KeyCase{"T3", "3", "\b5", "5", "5", true},
        // A key that leaves the text as it was leaves the cell as it was: a Backspace in a blank
        // rate or amount, a refused key after a minus.
        KeyCase{"T3", "", "\b\x7f", "", "0", false}, KeyCase{"G1", "", "\b", "", "0", false},
        KeyCase{"G1", "", "-0", "-", "0", false},
        // A rate stored with more decimals than a typed one takes is edited whole: the caret
        // put before it selects all of it again, and Delete takes all of it.
        KeyCase{"T2", "4.567", "<\x7f", "0", "0", false}));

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
// and the internet one (ten): whole dollars, the sign kept where the checks flag a negative
// value, blanks and line ends around a pasted text (a cell copied from a spreadsheet) nothing.
// A text the field cannot take is refused: pasted, whole (the field keeps its 42); typed, from
// the key that would make it.
TEST_F(FieldWindow, TypedAndPastedAmountsGiveTheSameFigure) {
    struct Case {
        const char* statement;
        const char* cell;
        const char* text;
        const char* typed;
        const char* pasted;
    };
    const Case cases[] = {
        {kPostal, "G1", "1234.56", "1,234", "1,234"},
        {kPostal, "G1", "12.75", "12", "12"},
        {kPostal, "G1", "-250", "-250", "-250"},
        {kPostal, "G1", "-5", "-5", "-5"},
        {kPostal, "G1", "1,234", "1,234", "1,234"},
        {kPostal, "G1", "1234567890", "123,456,789", "42"},
        {kPostal, "G1", "99,999,999,999", "999,999,999", "42"},
        {kPostal, "G1", "4500\r\n", "4,500", "4,500"},
        {kPostal, "G1", "4500\n", "4,500", "4,500"},
        {kPostal, "G1", "4,500.00\r\n", "4,500", "4,500"},
        {kPostal, "G1", "4500\n1", "45,001", "42"},
        // No minus where nothing flags a negative value: the instalments and the fringe
        // benefits.
        {kPostal, "T7", "-400", "400", "42"},
        {kPostal, "F1", "-1000", "1,000", "42"},
        {kPostal, "F3", "-1,000\r\n", "1,000", "42"},
        {kInternet, "G1", "1234567890", "1,234,567,890", "1,234,567,890"},
        {kInternet, "G1", "99,999,999,999", "9,999,999,999", "42"},
        {kInternet, "G1", "-1234.5", "-1,234", "-1,234"},
        {kInternet, "T9", "-1234.5", "1,234", "42"},
    };
    for (const Case& c : cases) {
        Open(c.statement);
        for (const bool typed : {true, false}) {
            Store(c.cell, "42");
            auto& field = Field(c.cell);
            Enter(field);
            if (typed)
                Type(field, c.text);
            else
                Paste(field, c.text);
            EXPECT_EQ(Cell(c.cell).Value(), typed ? c.typed : c.pasted)
                << c.cell << " " << KeyNames(c.text) << (typed ? " typed on " : " pasted on ")
                << c.statement;
            Leave();
            delete &field;
        }
    }
}

// The same for rates, on a blank rate and one holding a figure, as the field shows them once
// left: a point typed first starts the fraction, a comma is the point, two decimals at most,
// no sign, over 100 is 100, and a pasted text the field cannot take leaves it as it was.
TEST_F(FieldWindow, TypedAndPastedRatesGiveTheSameFigure) {
    struct Case {
        const char* cell;
        const char* stored;  // "": blank (0, zero not shown)
        const char* text;
        const char* typed;   // shown once left
        const char* pasted;  // shown once left
    };
    const Case cases[] = {
        {"T3", "", ".75", "0.75", "0.75"},      {"T2", "4.5", ".75", "0.75", "0.75"},
        {"T3", "", "0.5", "0.50", "0.50"},      {"T3", "", "12.345", "12.34", ""},
        {"T2", "3", "12.345", "12.34", "3.00"}, {"T3", "", "-2", "2.00", ""},
        {"T2", "4.5", "-4.5", "4.50", "4.50"},  {"T3", "", "4,5", "4.50", "4.50"},
        {"T3", "", "1,000", "1.00", ""},        {"T3", "", "150", "15.00", "100.00"},
        {"T3", "", "4.5%", "4.50", ""},         {"T2", "", "abc", "", ""},
        {"T3", "3", "abc", "3.00", "3.00"},     {"T3", "", "4.25\r\n", "4.25", "4.25"},
        {"T3", "", " 4.5 ", "4.50", "4.50"},    {"T3", "", "00000005", "5.00", "5.00"},
    };
    for (const Case& c : cases) {
        for (const bool typed : {true, false}) {
            if (*c.stored)
                Store(c.cell, c.stored);
            else
                Cell(c.cell).Clear();
            auto& field = Field(c.cell);
            Enter(field);
            if (typed)
                Type(field, c.text);
            else
                Paste(field, c.text);
            Leave();
            EXPECT_EQ(Text(field), typed ? c.typed : c.pasted)
                << c.cell << " holding \"" << c.stored << "\", " << KeyNames(c.text)
                << (typed ? " typed" : " pasted");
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
