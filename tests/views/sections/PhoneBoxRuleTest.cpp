// What the phone box takes of a pasted text: one that reads as a number once its blanks are out
// is given to the statement as written, in every form a number may be written in (a sign,
// brackets, a dollar sign, digit groups, an exponent, a hexadecimal &H); one that does not is
// its digits where it is written with the signs of a phone number, and refused otherwise. The
// statement lays out the digits that fit a layout and keeps any other number as given, without
// its brackets.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/model/PhoneNumbers.h"
#include "views/sections/BoxRules.h"

namespace {

struct Pasted {
    const char* text;
    // What the box gives the statement and what the statement then keeps; both null where the
    // box refuses the text, keeping what it held.
    const char* given;
    const char* kept;
};

const Pasted kPasted[] = {
    // Numbers as written.
    {"-250", "-250", "-250"},
    {"$5", "$5", "$5"},
    {"1,000", "1,000", "1,000"},
    {"1e5", "1e5", "1e5"},
    {"&H10", "&H10", "&H10"},
    {"+61 2 5550 1234", "+61 2 5550 1234", "+61 2 5550 1234"},
    {"$02 9876 5432", "$02 9876 5432", "(02) 9876 5432"},
    // A number in brackets is taken too, and kept without them.
    {"(5)", "(5)", "5"},
    // Not numbers: written with a phone number's signs, their digits; with other signs, or a
    // number too large to be one, refused.
    {"(02) 9876-5432", "0298765432", "(02) 9876 5432"},
    {"0x1F", nullptr, nullptr},
    {"1e999", nullptr, nullptr},
    {"5 x", nullptr, nullptr},
};

TEST(PhoneBoxRule, TakesANumberAsWrittenAndAPhoneNumbersSignsForItsDigits) {
    for (const Pasted& pasted : kPasted) {
        SCOPED_TRACE(pasted.text);
        const std::optional<std::string> given = Panora93::PhoneText(pasted.text, "0395550187");
        if (!pasted.given) {
            EXPECT_EQ(given, std::nullopt);
            continue;
        }
        ASSERT_NE(given, std::nullopt);
        EXPECT_EQ(*given, pasted.given);
        EXPECT_EQ(Quorvan93::StoredPhoneNumber(*given), pasted.kept);
    }
}

}  // namespace
