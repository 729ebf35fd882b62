/*
 * Pins down how a company record tidies what it is given, reads itself from a tab-separated H1
 * line, writes that line back and copies itself to another record. Text comes in through the
 * setters or through Internal::Load, and the getters return the stored, laid-out form, which is
 * also what Internal::Output writes. Load and Output therefore have to agree: a written line, less
 * its line end, must load back to the same address. Each test builds its own records, and the two
 * that need a failed or silent load look at the message boxes the test base collects.
 */
#include "data/model/CCompany.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/model/Internal.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::WrittenText;

class CCompanyTest : public testsupport::UiTest {};

// Groups are counted from the right, so only the leftmost may be short or long: eight digits give
// 12 345 678, and thirteen give 1234 567 890 123, where the surplus digit stays in the first
// group. Blanks already typed are dropped before grouping. One record takes the cases in turn, so
// the empty case also shows that an ABN can be cleared.
TEST_F(CCompanyTest, ABNIsGroupedInThreesFromTheRight) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12345678901", "12 345 678 901"},
        {"12 3456 78901", "12 345 678 901"},
        {"123456789", "123 456 789"},
        {"12345678", "12 345 678"},
        {"01234567890", "01 234 567 890"},
        {"", ""},
        {"1234567890123", "1234 567 890 123"},
        // Text that is not all digits keeps its characters; only the blanks go.
        {"12-345 678", "12-345678"},
    };
    CCompany company;
    for (const auto& [given, stored] : cases) {
        company.ABN(given);
        EXPECT_EQ(company.ABN(), stored) << given;
    }
}

// The digit count and the leading digits choose the layout. 610255501234 has twelve digits, so its
// 61 is dropped and 0255501234 becomes (02) 5550 1234, while 0491570156 is grouped 4-3-3 without
// brackets.
TEST_F(CCompanyTest, PhoneNumberIsLaidOutByItsDigits) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"0255501234", "(02) 5550 1234"},
        {"(03) 5550-4567", "(03) 5550 4567"},
        {"0491570156", "0491 570 156"},
        {"610255501234", "(02) 5550 1234"},
        // The 61 is a country code only before more than ten digits.
        {"6125550123", "6125 550 123"},
        {"+61 2 5550 1234", "+61 2 5550 1234"},
        {"55501234", "5550 1234"},
        {"123456", "123 456"},
        {"(ext) 12", "ext 12"},
        {"N/A", "N/A"},
    };
    CCompany company;  // no statement owns it: the number is stored without a check
    for (const auto& [given, stored] : cases) {
        company.PhoneNumber(given);
        EXPECT_EQ(company.PhoneNumber(), stored) << given;
    }
}

TEST_F(CCompanyTest, LoadReadsTheLine) {
    CCompany company;
    Internal::Load(
        company,
        "H1\tA Company Name That Is Longer Than Forty Chars\t53004085616\t0001\t5/9/2026\tjune\t"
        "ias\tinternet\t(02) 5550-1234\t"
        "An address line of exactly 37 chars..\tAn address line of 38 characters......\t"
        "Line 3\tLine 4\tLine 5\tLine 6\tLine 7");
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(company.CompanyName(), "A Company Name That Is Longer Than Forty");
    EXPECT_EQ(company.ABN(), "53 004 085 616");
    EXPECT_EQ(company.ABNBranch(), "001");
    EXPECT_EQ(company.Month(), "05/09/2026");
    EXPECT_EQ(company.MonthID(), 9);
    EXPECT_EQ(company.LastMonth(), "JUNE");
    EXPECT_EQ(company.LastMonthID(), 6);
    EXPECT_EQ(company.FormType(), enFTIAS);
    EXPECT_EQ(company.FormTypeString(), "IAS");
    EXPECT_EQ(company.LodgementType(), enLInternet);
    EXPECT_EQ(company.PhoneNumber(), "(02) 5550 1234");
    EXPECT_EQ(company.Address(),
              "An address line of exactly 37 chars..\r\nAn address line of 38 characters.....\r\n"
              "Line 3\r\nLine 4\r\nLine 5\r\n");
}

TEST_F(CCompanyTest, CutsCountCharactersNotBytes) {
    CCompany company;
    // 39 letters and an accented one make forty characters, more than forty bytes.
    const std::string name = std::string(39, 'a') + "\xC3\xA9";
    // The second accented letter is the 41st character of the name and must go whole. The literal
    // is split before 01 because a hex escape would otherwise take those digits as its own.
    Internal::Load(company, "H1\t" + name +
                                "\xC3\xA9\t\t\xC3\xA9\xC3\xA9"
                                "01\t30/09/2026");
    EXPECT_EQ(company.CompanyName(), name);
    EXPECT_EQ(company.ABNBranch(),
              "\xC3\xA9"
              "01");
}

// Fields are stored in line order until the date fails. The name and branch before it are already
// replaced, while MARCH and the BAS form type stay although the line gives JUNE and IAS.
TEST_F(CCompanyTest, AStatementDateThatIsNotADateStopsTheLoad) {
    CCompany company;
    company.LastMonth("MARCH");
    Internal::Load(company,
                   "H1\tNew Name\t53004085616\t001\tnot a date\tJUNE\tIAS\tINTERNET\t0255501234");
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(13, "Type mismatch", "CCompany:Load"));
    EXPECT_EQ(company.CompanyName(), "New Name");
    EXPECT_EQ(company.ABNBranch(), "001");
    EXPECT_EQ(company.LastMonth(), "MARCH");
    EXPECT_EQ(company.FormType(), enFTBAS);
    EXPECT_EQ(company.MonthID(), 0);
}

// Blank address lines at the end are dropped, but one between two filled lines is kept, since it
// holds its place.
TEST_F(CCompanyTest, AddressLinesRoundTripUnchanged) {
    struct Case {
        std::string line;
        std::string address;
    };
    const std::vector<Case> cases = {
        {"H1\tName\t\t\t30/09/2026\tJUNE\tBAS\tPOST\t", ""},
        {"H1\tName\t\t\t30/09/2026\tJUNE\tBAS\tPOST\t\t", ""},
        {"H1\tName\t\t\t30/09/2026\tJUNE\tBAS\tPOST\t\tOne\t", "One\r\n"},
        {"H1\tName\t\t\t30/09/2026\tJUNE\tBAS\tPOST\t\tOne\t\tThree\t\t", "One\r\n\r\nThree\r\n"},
    };
    for (const auto& c : cases) {
        CCompany company;
        Internal::Load(company, c.line);
        EXPECT_EQ(company.Address(), c.address) << c.line;
        // Backing up and restoring, several times over, gives the same lines back.
        for (int trip = 0; trip < 3; ++trip) {
            std::string written = WrittenText([&](auto& file) { Internal::Output(company, file); });
            written.erase(written.size() - 2);  // the line end
            CCompany restored;
            Internal::Load(restored, written);
            EXPECT_EQ(restored.Address(), c.address) << c.line << " trip " << trip;
            // The next trip starts from what this one read back, so a blank line gained or lost on
            // each pass would add up and show.
            company.Copy(restored);
        }
    }
}

TEST_F(CCompanyTest, OutputWritesTheLine) {
    CCompany company;
    Internal::Load(
        company,
        "H1\tTarnwick Joinery\t53004085616\t001\t30/09/2026\tJUNE\tBAS\tINTERNET\t0255501234\t"
        "12 Orrin Street\tFairlight NSW 2094");
    // The ABN and phone number are written as stored, grouped, not as they were loaded. The
    // address ends in a line end, which comes out as the tab before the closing line end.
    EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(company, file); }),
              "H1\tTarnwick Joinery\t53 004 085 616\t001\t30/09/2026\tJUNE\tBAS\tINTERNET\t"
              "(02) 5550 1234\t12 Orrin Street\tFairlight NSW 2094\t\r\n");
}

TEST_F(CCompanyTest, MonthIdAndLastMonthId) {
    CCompany company;
    EXPECT_EQ(company.MonthID(), 0);  // a new record has no date
    company.Month("31/12/2026");
    EXPECT_EQ(company.MonthID(), 12);
    company.Month("December");
    EXPECT_EQ(company.MonthID(), 0);
    company.LastMonth("june");
    // Month names match in capitals only here; Load puts the name in capitals first, which is why
    // june in a line still gives 6.
    EXPECT_EQ(company.LastMonthID(), 0);
    company.LastMonth("DECEMBER");
    EXPECT_EQ(company.LastMonthID(), 12);
}

// The target starts with its own last month and phone number, both different from the source's, so
// a copy that took either would be seen.
TEST_F(CCompanyTest, CopyLeavesTheLastMonthAndThePhoneNumber) {
    CCompany source;
    Internal::Load(
        source,
        "H1\tSource\t53004085616\t001\t30/09/2026\tJUNE\tIAS\tINTERNET\t0255501234\tStreet");
    CCompany target;
    target.LastMonth("MARCH");
    target.PhoneNumber("55501234");
    target.Copy(source);
    EXPECT_EQ(target.CompanyName(), "Source");
    EXPECT_EQ(target.ABN(), "53 004 085 616");
    EXPECT_EQ(target.ABNBranch(), "001");
    EXPECT_EQ(target.Month(), "30/09/2026");
    EXPECT_EQ(target.FormType(), enFTIAS);
    EXPECT_EQ(target.LodgementType(), enLInternet);
    EXPECT_EQ(target.Address(), "Street\r\n");
    EXPECT_EQ(target.LastMonth(), "MARCH");
    EXPECT_EQ(target.PhoneNumber(), "5550 1234");
}
