/*
 * Pins the lookup from a message id to the text shown to the user. One test compares the text of
 * each listed id, from 1000 to 1047 without 1008, with a copy typed out here; the other asks for
 * ids that have no text and expects an error. The copy is kept apart from the table on purpose of
 * comparison, so a change of wording has to be made in both places. The tests share no state and
 * can run in any order.
 */
#include "data/cells/ErrorMessages.h"

#include <gtest/gtest.h>

#include "platform/Error.h"

using namespace Quorvan93;

// The texts as the user has always seen them, typed afresh: trailing blank, missing full
// stops and all.
TEST(ErrorMessagesTest, EveryTextByteForByte) {
    // The blank at the end of 1000 matters because the limit is appended to that text: a size
    // finding reads "Value is greater than  $999,999,999", with two blanks.
    const std::pair<int, const char*> expected[] = {
        {1000, "Value is greater than "},
        {1001, "Value is negative"},
        {1002, "Linked account not selected"},
        {1003, "Reason code for variation is missing"},
        {1004, "Instalment Rate is missing"},
        {1005, "Tax codes not setup within the GST worksheet."},
        {1006, "Tax codes / wages not setup within PAYG tax withheld."},
        {1007, "Account codes not setup for PAYG instalment income."},
        {1009, "The time taken to complete the form has not been entered."},
        {1010, "The Document Identification Number is invalid."},
        {1011, "The ABN is invalid."},
        {1012, "The ABN or TFN is invalid."},
        {1013, "The ABN Branch is invalid."},
        {1014, "Varied amount for the quarter is missing."},
        {1015, "ABN field is blank"},
        {1016, "The Document Identification Number is blank."},
        {1017, "The Contact phone number field is blank."},
        {1018, "The Contact person who completed the form field is blank."},
        {1019, "The GST reporting frequency has been modified."},
        {1020, "The GST accounting basis has been modified."},
        {1021, "The Calculation Method has been modified."},
        {1022, "The Simplified Accounting Method has been modified."},
        {1023, "The GST-free Sales rate has been modified."},
        {1024, "The GST-free purchases rate has been modified."},
        {1025, "The GST option has been modified."},
        {1026, "The GST instalment amount has been modified."},
        {1027, "The Withholding reporting frequency has been modified."},
        {1028, "The Instalment reporting frequency has been modified."},
        {1029, "The Instalment accounting basis has been modified."},
        {1030, "The Instalment option has been modified."},
        {1031, "The PAYG Instalment rate has been modified."},
        {1032, "The PAYG instalment amount has been modified."},
        {1033, "The FBT obligation selection has been modified."},
        {1034, "The FBT instalment amount has been modified."},
        {1035, "Estimated net GST for the year is missing."},
        {1036, "Estimated tax for the year is missing."},
        {1037, "Estimated FBT for the year is missing."},
        {1038, "The new varied rate is missing."},
        {1039, "The varied instalment amount is missing."},
        {1040, "Value cannot be blank."},
        {1041, "ATO instalment amount is missing."},
        {1042, "PAYG instalment income is missing."},
        {1043, "Commissioner's rate is missing."},
        {1044, "ATO instalment rate is missing."},
        {1045, "The Fuel Tax Credits selection has been modified."},
        {1046, "Account codes not setup for Fuel tax credit."},
        {1047, "Value is not a number."},
    };
    // The id is streamed so that a failure names the entry, since the loop goes on after a
    // mismatch.
    for (const auto& [id, text] : expected) EXPECT_EQ(ErrorMessageText(id), text) << id;
}

// Takes the id just below the first, the gap at 1008 and the id just above the last, so both ends
// and the hole are covered.
TEST(ErrorMessagesTest, IdsOutsideTheTableFail) {
    for (int id : {999, 1008, 1048}) {
        try {
            ErrorMessageText(id);
            // Reached only when the lookup returned instead of throwing; without it an unknown id
            // that yields some text would pass unnoticed.
            ADD_FAILURE() << id;
        } catch (const platform::Error& error) {
            // Only the error's number is compared, so its wording may change without breaking this
            // test.
            EXPECT_EQ(error.Number(), 326);
        }
    }
}
