// Each statement check over a statement put together by the test.
#include <gtest/gtest.h>

#include "data/cells/SettingFlags.h"
#include "data/model/Internal.h"
#include "tests/data/checks/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using checktest::Check;
using checktest::CheckedList;
using checktest::Findings;

// Gives each test its own list of findings over its own fake statement. The two references are
// bound to parts of the list, so the list has to stay declared before them. Findings pile up
// within a test, which is why many tests run the same check twice: once to raise a finding and
// once, after the data is corrected, to see it removed.
class StatementChecksTest : public testsupport::UiTest {
protected:
    CheckedList list;
    CErrors& errors = list.errors;
    checktest::FakeStatement& s = *list.statement;
};

TEST_F(StatementChecksTest, MaxValueAcceptsTheLimitItself) {
    s.Use({{"G1", "999999999"}});
    Check(errors, ET_TRUNCATE, "G1");
    EXPECT_EQ(errors.Count(), 0);

    // One above the limit. The next value is the limit again, written with commas, so it shows
    // both that grouping is read as a number and that the finding is withdrawn.
    s.values["G1"] = "1000000000";
    Check(errors, ET_TRUNCATE, "G1");
    EXPECT_EQ(list.Message("G1", ET_TRUNCATE), "Value is greater than  $999,999,999");

    s.values["G1"] = "999,999,999";
    Check(errors, ET_TRUNCATE, "G1");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, MaxValueOfAStatementLodgedOverTheInternet) {
    // The limit is taken from the statement and is repeated in the message. This one does not fit
    // in 32 bits, so the comparison must be made in a wider type.
    s.maxValue = 9999999999;
    s.Use({{"9", "10,000,000,000"}});
    Check(errors, ET_TRUNCATE, "9");
    EXPECT_EQ(list.Message("9", ET_TRUNCATE), "Value is greater than  $9,999,999,999");
}

TEST_F(StatementChecksTest, SizeAndSignChecksLeaveCellsThatAreNotUsedAlone) {
    // Writing to the values directly leaves the cell out of the used cells, whereas Use fills in
    // both. The amount is over the limit, so only the missing use keeps the check quiet.
    s.values["G1"] = "1000000000";
    Check(errors, ET_TRUNCATE, "G1");
    EXPECT_EQ(errors.Count(), 0);

    // The gate keeps an earlier finding as it was.
    errors.Add("G1", "old", ET_NEGATIVE, "");
    s.values["G1"] = "5";
    Check(errors, ET_NEGATIVE, "G1");
    EXPECT_EQ(list.Message("G1", ET_NEGATIVE), "old");
}

TEST_F(StatementChecksTest, Negative) {
    // Grouping commas and surrounding blanks must not hide the sign, and nought is not negative.
    // The cases share one list, so each value that is not negative also has to clear what the one
    // before it left.
    const std::pair<const char*, bool> cases[] = {
        {"-1", true}, {"-1,500", true}, {" -3 ", true}, {"0", false}, {"12", false},
    };
    s.usedCells.insert("W1");
    for (const auto& [value, negative] : cases) {
        s.values["W1"] = value;
        Check(errors, ET_NEGATIVE, "W1");
        EXPECT_EQ(list.Message("W1", ET_NEGATIVE), negative ? "Value is negative" : "") << value;
    }
}

TEST_F(StatementChecksTest, AValueThatIsNotANumberIsOneSizeFinding) {
    s.Use({{"G3", "12x"}});
    Check(errors, ET_TRUNCATE, "G3");
    Check(errors, ET_NEGATIVE, "G3");
    // A finding is written as cell, type number, section and message with bars between them. Here
    // the section is empty, hence the two bars side by side. Both checks met the bad text, yet
    // only the size type, 0, appears.
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"G3|0||Value is not a number."});

    // The same finding turns into the size finding when the value becomes too large.
    s.values["G3"] = "1000000000";
    Check(errors, ET_TRUNCATE, "G3");
    EXPECT_EQ(Findings(errors),
              std::vector<std::string>{"G3|0||Value is greater than  $999,999,999"});

    s.values["G3"] = "12";
    Check(errors, ET_TRUNCATE, "G3");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, BlankMessagesByCell) {
    const std::pair<const char*, const char*> cases[] = {
        {"G21", "ATO instalment amount is missing."},
        {"T5", "ATO instalment amount is missing."},
        {"T7", "ATO instalment amount is missing."},
        {"F1", "ATO instalment amount is missing."},
        {"T1", "PAYG instalment income is missing."},
        {"T2", "Commissioner's rate is missing."},
        {"W1", "Value cannot be blank."},
    };
    for (const auto& [cell, message] : cases) {
        // Nought is enough to count as blank here. Use adds to the cells already present, and the
        // message is looked up by cell, so the findings of earlier rows do no harm.
        s.Use({{cell, "0"}});
        Check(errors, ET_VALUE_BLANK, cell);
        EXPECT_EQ(list.Message(cell, ET_VALUE_BLANK), message) << cell;
    }
    // The T2 finding from the loop is still in the list, so this also shows that a second run
    // replaces the wording of a finding already there.
    s.annual = true;
    Check(errors, ET_VALUE_BLANK, "T2");
    EXPECT_EQ(list.Message("T2", ET_VALUE_BLANK), "ATO instalment rate is missing.");
}

TEST_F(StatementChecksTest, AZeroIsBlankUntilTheCellShowsZeros) {
    s.Use({{"T1", "0"}});
    Check(errors, ET_VALUE_BLANK, "T1");
    EXPECT_EQ(list.Message("T1", ET_VALUE_BLANK), "PAYG instalment income is missing.");

    // The value stays at nought; only the mark that the cell shows zeros changes, and that alone
    // makes the entry count as filled in.
    s.zeroShown.insert("T1");
    Check(errors, ET_VALUE_BLANK, "T1");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, InstalmentRate) {
    // Any income other than nought calls for a rate, so -5 counts just as a positive amount would.
    // With T1 at nought the rate may stay at nought too.
    s.Use({{"T1", "-5"}, {"T2", "0"}});
    Check(errors, ET_T_RATES);
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"T2|4||Instalment Rate is missing"});

    s.values["T1"] = "0";
    Check(errors, ET_T_RATES);
    EXPECT_EQ(errors.Count(), 0);

    s.values["T1"] = "abc";  // not nought either
    Check(errors, ET_T_RATES);
    EXPECT_EQ(errors.Count(), 1);

    s.values["T2"] = "7.5";
    Check(errors, ET_T_RATES);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, InstalmentRateNeedsOneOfT1ToT4Used) {
    // Assigning the values leaves no cell in use, so the income of 100 asks for nothing. Marking
    // T4 is then enough, although the income itself stands in T1, which is still not in use.
    s.values = {{"T1", "100"}};
    Check(errors, ET_T_RATES);
    EXPECT_EQ(errors.Count(), 0);
    s.usedCells = {"T4"};
    Check(errors, ET_T_RATES);
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(StatementChecksTest, HeaderFields) {
    s.hours = 0;
    s.minutes = 0;
    s.phone = "  ";
    s.contact = "";
    Check(errors, ET_TIME);
    Check(errors, ET_BLANK_PHONE);
    Check(errors, ET_BLANK_CONTACT);
    EXPECT_EQ(Findings(errors),
              (std::vector<std::string>{
                  "Time|9||The time taken to complete the form has not been entered.",
                  "Phone|17||The Contact phone number field is blank.",
                  "Contact|18||The Contact person who completed the form field is blank."}));

    // Minutes alone satisfy the time check; the hours are still nought. In the same way a phone
    // number of two blanks counted as empty above.
    s.minutes = 15;
    s.phone = "9999 9999";
    s.contact = "Alex";
    Check(errors, ET_TIME);
    Check(errors, ET_BLANK_PHONE);
    Check(errors, ET_BLANK_CONTACT);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, ContactIsNotAskedForOnFormsGJAndV) {
    for (enumStyle30 style : {enS30_G, enS30_J, enS30_V, enS30_NoStyle}) {
        // Each style is tried both ways: a filled contact must not remove the old finding, and an
        // empty one must not add a new finding. The second Clear keeps the first half from
        // deciding the count of the second.
        errors.Clear();
        errors.Add("Contact", "old", ET_BLANK_CONTACT, "");
        s.style = style;
        s.contact = "Alex";
        Check(errors, ET_BLANK_CONTACT);  // an existing finding is not removed either
        EXPECT_EQ(list.Message("Contact", ET_BLANK_CONTACT), "old") << style;
        errors.Clear();
        s.contact = "";
        Check(errors, ET_BLANK_CONTACT);
        EXPECT_EQ(errors.Count(), 0) << style;
    }
}

TEST_F(StatementChecksTest, Branch) {
    s.branch = "0001";
    Check(errors, ET_ABN_BRANCH);
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"Branch|13||The ABN Branch is invalid."});

    for (enumStyle30 style : {enS30_B, enS30_I, enS30_J, enS30_N}) {
        s.style = style;
        // The exemption needs both one of these styles and a TFN. Going back to an ABN on the same
        // form brings the finding back, and form A further down reports the branch even with a
        // TFN.
        s.tfn = true;
        Check(errors, ET_ABN_BRANCH);
        EXPECT_EQ(errors.Count(), 0) << style;
        s.tfn = false;
        Check(errors, ET_ABN_BRANCH);
        EXPECT_EQ(errors.Count(), 1) << style;
    }
    s.style = enS30_A;
    s.tfn = true;
    Check(errors, ET_ABN_BRANCH);
    EXPECT_EQ(errors.Count(), 1);

    // The length is counted in characters and not in bytes, or this branch would be refused as
    // four long. The literal is in two pieces because the digits 01 would otherwise be read as
    // part of the hexadecimal escape before them.
    s.branch =
        "\xC3\xA9"
        "01";  // three characters, four bytes
    Check(errors, ET_ABN_BRANCH);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, FuelTaxCredits) {
    s.ftc = true;
    Check(errors, ET_SETUP_FTC);
    EXPECT_EQ(Findings(errors),
              std::vector<std::string>{"7D|46||Account codes not setup for Fuel tax credit."});

    // Account links are not enough by themselves. The finding goes once 7D is both linked and in
    // use, or when the statement has no fuel tax credits.
    s.links["7D"] = 2;  // linked, but the cell is not on the form
    Check(errors, ET_SETUP_FTC);
    EXPECT_EQ(errors.Count(), 1);

    s.usedCells.insert("7D");
    Check(errors, ET_SETUP_FTC);
    EXPECT_EQ(errors.Count(), 0);

    s.links.clear();
    s.ftc = false;
    Check(errors, ET_SETUP_FTC);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, ReasonCodeIsNeededOnceAVariationIsEntered) {
    // A reason cell holding only a blank is empty. The rate of 7.5 in T3 is the variation that
    // calls for a code, since the nought in T6 does not count as one.
    s.Use({{"T4", " "}, {"T3", "7.5"}, {"T6", "0"}});
    Check(errors, ET_REASON, "T4");
    EXPECT_EQ(Findings(errors),
              std::vector<std::string>{"T4|3||Reason code for variation is missing"});

    s.values["T4"] = "21";
    Check(errors, ET_REASON, "T4");
    EXPECT_EQ(errors.Count(), 0);

    // A companion counts only while it is on the form and shows a value.
    s.values = {{"T4", " "}, {"T3", "0"}, {"T8", "500"}};
    Check(errors, ET_REASON, "T4");
    EXPECT_EQ(errors.Count(), 0);
    s.usedCells.insert("T8");
    Check(errors, ET_REASON, "T4");
    EXPECT_EQ(errors.Count(), 1);

    // A reason cell that is not used keeps its finding as it was.
    s.usedCells.erase("T4");
    s.values["T8"] = "0";
    Check(errors, ET_REASON, "T4");
    EXPECT_EQ(errors.Count(), 1);
}

TEST_F(StatementChecksTest, MissingCompanionsAndTheirMessages) {
    s.Use({{"F4", "30"}, {"F2", "0"}});
    Check(errors, ET_MISSING, "F2");
    EXPECT_EQ(list.Message("F2", ET_MISSING), "Estimated FBT for the year is missing.");
    // F4 and its reason code are still there from the first call, so they serve as the companion
    // of F3 as well.
    s.Use({{"F3", "0"}});
    Check(errors, ET_MISSING, "F3");
    EXPECT_EQ(list.Message("F3", ET_MISSING), "Varied amount for the quarter is missing.");

    s.values["F2"] = "1,000";
    Check(errors, ET_MISSING, "F2");
    EXPECT_EQ(list.Message("F2", ET_MISSING), "");

    const std::pair<const char*, const char*> messages[] = {
        {"G22", "Estimated net GST for the year is missing."},
        {"G23", "Varied amount for the quarter is missing."},
        {"T8", "Estimated tax for the year is missing."},
        {"T9", "Varied amount for the quarter is missing."},
        {"T3", "The new varied rate is missing."},
        {"T6", "The varied instalment amount is missing."},
    };
    // T4 serves the T cells and G24 the G cells. Both stay in place through the loop, and each row
    // adds its own cell at nought.
    s.Use({{"T4", "21"}, {"G24", "22"}});  // a reason code is a companion of each
    for (const auto& [cell, message] : messages) {
        s.Use({{cell, "0"}});
        Check(errors, ET_MISSING, cell);
        EXPECT_EQ(list.Message(cell, ET_MISSING), message) << cell;
    }
}

TEST_F(StatementChecksTest, MissingClearsWhenTheCellIsNotUsed) {
    s.Use({{"T4", "21"}});
    errors.Add("T3", "old", ET_MISSING, "");
    Check(errors, ET_MISSING, "T3");  // T3 not on the form: no gate, the finding goes
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, LinkOnlyCellsNeedTheirAccounts) {
    s.Use({{"5A", "300"}});
    Internal::CheckLink(errors, "5A");
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"5A|2||Linked account not selected"});

    // A single linked account is enough to remove the finding.
    s.links["5A"] = 1;
    Internal::CheckLink(errors, "5A");
    EXPECT_EQ(errors.Count(), 0);

    s.links.clear();
    // Raises the finding again after the links are gone, so that the next call has something to
    // remove. Without this step the last count would be nought in any case.
    Internal::CheckLink(errors, "5A");
    s.usedCells.erase("5A");  // no gate: a cell not on the form clears its finding
    Internal::CheckLink(errors, "5A");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, TheLinkFindingOf7ZIsAt7D) {
    // The amount is in 7D while 7Z is at nought, and the finding is filed under 7D although the
    // check was asked about 7Z. Setting 7D to nought below clears it.
    s.Use({{"7Z", "0"}, {"7D", "250"}});
    Internal::CheckLink(errors, "7Z");
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"7D|2||Linked account not selected"});
    s.values["7D"] = "0";
    Internal::CheckLink(errors, "7Z");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, LinksOf1AAnd1DAreNeverMissing) {
    s.Use({{"1A", "100"}, {"1D", "100"}});
    // Both cells have amounts and no linked accounts, which would be reported for 5A. The old
    // entry shows that the check also removes a link finding at 1A and does not merely avoid
    // adding one.
    errors.Add("1A", "old", ET_LINK, "");
    Internal::CheckLink(errors, "1A");
    Internal::CheckLink(errors, "1D");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, GSTSectionSetup) {
    s.gstOption = 3;
    Internal::CheckSectionSetup(errors, "H2");
    EXPECT_EQ(errors.Count(), 0);  // paid by instalment: no worksheet needed

    // The annual flag outweighs the instalment option: the option is still 3, but the worksheet is
    // now required. The finding belongs to the section, so its cell part is empty.
    s.annual = true;
    Internal::CheckSectionSetup(errors, "H2");
    EXPECT_EQ(Findings(errors),
              std::vector<std::string>{"|5|H2|Tax codes not setup within the GST worksheet."});

    s.links["G14"] = 1;  // linked but not on the form
    Internal::CheckSectionSetup(errors, "H2");
    EXPECT_EQ(errors.Count(), 1);
    s.usedCells.insert("G14");
    Internal::CheckSectionSetup(errors, "H2");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, WithholdingAndInstalmentSectionSetup) {
    // Option 2 asks for accounts behind the instalment income. At the end option 1 asks for none,
    // even though the links have been cleared again.
    s.instalmentOption = 2;
    Internal::CheckSectionSetup(errors, "H3");
    Internal::CheckSectionSetup(errors, "H4");
    EXPECT_EQ(Findings(errors), (std::vector<std::string>{
                                    "|6|H3|Tax codes / wages not setup within PAYG tax withheld.",
                                    "|7|H4|Account codes not setup for PAYG instalment income."}));

    s.Use({{"W3", "10"}, {"T1", "10"}});
    s.links = {{"W3", 1}, {"T1", 1}};
    Internal::CheckSectionSetup(errors, "H3");
    Internal::CheckSectionSetup(errors, "H4");
    EXPECT_EQ(errors.Count(), 0);

    s.links.clear();
    s.instalmentOption = 1;
    Internal::CheckSectionSetup(errors, "H4");
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(StatementChecksTest, SectionSetupOfASectionNotUsedOrUnknown) {
    s.unusedSections = {"H3"};
    // H3 has no links, so it would be reported if it were in use. The untouched old entry shows
    // that an unused section is neither checked nor cleared, and the two unknown names add
    // nothing.
    errors.Add("", "old", ET_SETUP_WITHHOLDINGS, "H3");
    Internal::CheckSectionSetup(errors, "H3");
    Internal::CheckSectionSetup(errors, "H7");
    Internal::CheckSectionSetup(errors, "");
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"|6|H3|old"});
}

TEST_F(StatementChecksTest, ABNAndTFN) {
    struct Case {
        const char* number;
        enumFormType form;
        bool tfn;
        const char* finding;  // "cell|message", or empty
    };
    // The form type picks the wording and the TFN flag picks the cell name. Blanks are dropped
    // before the digits are judged, so a number made only of blanks is reported as blank, not
    // invalid. For 11 000 000 000 the first digit less one is 0 and the second adds 1, which is no
    // multiple of 89.
    const Case cases[] = {
        {"10 000 000 000", enFTBAS, false, ""},
        {"11 000 000 000", enFTBAS, false, "ABN|The ABN is invalid."},
        {"11 000 000 000", enFTIAS, false, "ABN|The ABN or TFN is invalid."},
        {"", enFTBAS, false, "ABN|ABN field is blank"},
        {"   ", enFTIAS, false, "ABN|ABN field is blank"},
        {"000 000 000", enFTIAS, true, ""},
        {"123 456 789", enFTIAS, true, "TFN|The ABN or TFN is invalid."},
        {"12 345 677", enFTIAS, true, ""},
        {"1 234 567 890", enFTBAS, false, "ABN|The ABN is invalid."},
        {"1 234 567 890", enFTIAS, false, "ABN|The ABN or TFN is invalid."},
        {"51 824 753 55X", enFTBAS, false, "ABN|The ABN is invalid."},
        {"12 345 67X", enFTIAS, true, "TFN|The ABN or TFN is invalid."},
    };
    for (const auto& c : cases) {
        errors.Clear();
        s.abn = c.number;
        s.formType = c.form;
        s.tfn = c.tfn;
        Check(errors, ET_ABN);
        std::vector<std::string> expected;
        if (*c.finding) {
            std::string finding = c.finding;
            auto bar = finding.find('|');
            // Expands the short form of the table into the form of a finding: "TFN|text" becomes
            // "TFN|11||text", with type 11 and no section. A row with empty text expects an empty
            // list.
            expected.push_back(finding.substr(0, bar) + "|11||" + finding.substr(bar + 1));
        }
        EXPECT_EQ(Findings(errors), expected) << c.number;
    }
}

// The name under which this finding is filed changes with the TFN flag. A check that looked only
// under the present name would leave the old entry behind, so each switch is followed by a look at
// the whole list.
TEST_F(StatementChecksTest, ABNFindingFollowsTheNumberFromTFNToABN) {
    s.formType = enFTIAS;
    s.tfn = true;
    s.abn = "123 456 789";
    Check(errors, ET_ABN);
    EXPECT_EQ(list.Message("TFN", ET_ABN), "The ABN or TFN is invalid.");

    // Now a valid ABN: nothing is left that speaks of the old number.
    s.tfn = false;
    s.abn = "51 824 753 556";
    Check(errors, ET_ABN);
    EXPECT_EQ(errors.Count(), 0);

    // An invalid ABN, then an invalid TFN: one finding, under the name that applies.
    s.abn = "51 824 753 557";
    Check(errors, ET_ABN);
    s.tfn = true;
    s.abn = "123 456 789";
    Check(errors, ET_ABN);
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"TFN|11||The ABN or TFN is invalid."});
}

TEST_F(StatementChecksTest, DocumentID) {
    // The list is not cleared between rows, so their order matters: valid numbers come first, then
    // invalid ones, and then blank ones, whose wording has to replace the last message. 099999999
    // has nine digits but is worth less than 100000000.
    const std::pair<const char*, const char*> cases[] = {
        {"100000000", ""},
        {"100 000 000", ""},
        {"12 345 678 901", ""},
        {"099999999", "The Document Identification Number is invalid."},
        {"12345678", "The Document Identification Number is invalid."},
        {"123 456 789 012", "The Document Identification Number is invalid."},
        {"12A 456 789", "The Document Identification Number is invalid."},
        {"", "The Document Identification Number is blank."},
        {"  ", "The Document Identification Number is blank."},
    };
    for (const auto& [din, message] : cases) {
        s.din = din;
        Check(errors, ET_DOC_ID);
        EXPECT_EQ(list.Message("DIN", ET_DOC_ID), message) << din;
        EXPECT_LE(errors.Count(), 1);  // one finding whose message changes
    }
}

TEST_F(StatementChecksTest, ModifiedSettings) {
    // The rows of the 17 flags, as the whole-statement run goes through them.
    const auto checkModifiedSettings = [&] {
        for (const Finding& row : FindingRows())
            if (row.flag) Internal::Run(errors, row);
    };
    // Raises every flag through its index; IsFlagIndex ends the loop, so a flag added later is
    // taken in without a change here.
    for (int flag = 0; IsFlagIndex(flag); ++flag) Internal::ModifiedFlag(errors, flag, true);
    checkModifiedSettings();
    // An assertion that stops the test, because the items up to 17 are dereferenced below.
    ASSERT_EQ(errors.Count(), static_cast<int>(kSettingFlagCount));
    EXPECT_EQ(checktest::Describe(*errors.Item(1)),
              "|19||The GST reporting frequency has been modified.");
    EXPECT_EQ(checktest::Describe(*errors.Item(16)),
              "|34||The FBT instalment amount has been modified.");
    EXPECT_EQ(checktest::Describe(*errors.Item(17)),
              "|45||The Fuel Tax Credits selection has been modified.");
    // Items count from 1 and flags from 0. The first sixteen types run without a gap from 19 to
    // 34; the seventeenth is 45, outside that run, and is compared by itself above.
    for (int flag = 0; flag <= 15; ++flag) EXPECT_EQ(errors.Item(flag + 1)->ErrorType(), 19 + flag);

    // Lowers all flags but one, so the second run must remove sixteen findings and keep the one
    // for the rate. Its type, 31, is 19 + 12, which was item 13 of the full list.
    for (int flag = 0; IsFlagIndex(flag); ++flag)
        Internal::ModifiedFlag(errors, flag, flag == FlagIndex(SettingFlag::InstalmentRate));
    checkModifiedSettings();
    EXPECT_EQ(Findings(errors),
              std::vector<std::string>{"|31||The PAYG Instalment rate has been modified."});
}
