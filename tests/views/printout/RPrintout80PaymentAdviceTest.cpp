// The foot of the form: declaration, return box, time taken and the payment advice below the
// tear-off line.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CHeaderDocument.h"
#include "platform/Regional.h"
#include "tests/support/ModelFiles.h"
#include "tests/views/printout/PrintoutProbe.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;
using ::testing::Contains;
using ::testing::Not;

const char* const kAuthority =
    "The ATO is authorised by the tax laws to collect this information to administer those laws "
    "and may pass information to other government agencies.";

// Finds the first record of a kind by the position it was asked for, or nullptr. The positions are
// sums of floats, such as 23 + 2.35, so they are matched within 0.0001 rather than for equality.
// The pointer leads into `records`, which must outlive it.
const CanvasRecord* At(const Records& records, CanvasRecord::Kind kind, float left, float top) {
    for (const auto& r : records)
        if (r.kind == kind && std::abs(r.asked.Left - left) < 1e-4f &&
            std::abs(r.asked.Top - top) < 1e-4f)
            return &r;
    return nullptr;
}

TEST(PrintPaymentAdviceTest, AQuarterlyBASPaysTheAmountOf9) {
    PrintoutProbe probe;
    probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
    CHeaderDocument& document = *probe.data->Header_Document();
    document.DocumentID("40012345678");
    // Set before drawing because both are printed: the hours as "2" at 18.35 and the minutes as
    // "0" at 19.35, so nought minutes are written out rather than left blank.
    document.Hours(2);
    document.Minutes(0);
    const auto payable = probe.data->Values()->Item("9");
    // The amount is printed only for a payment, so a fixture whose 9 had become negative would
    // make the expectations below meaningless; ARefundLeavesTheAmountBoxEmpty covers that side.
    ASSERT_GE(std::stod(payable->Value()), 0);
    // The expected tops count from the 23 passed here: the tear-off line at 25.35 is 2.35 lower,
    // the amount at 28.05 is 5.05 lower. The tests that draw at 18 use the same distances.
    const Records records = probe.Draw(enS30_A, Access::PrintPaymentAdvice, 1.0f, 23.0f);

    struct Placed {
        CanvasRecord::Kind kind;
        float left, top;
        std::string text;
        CanvasFont font;
    };
    const CanvasFont small{"Arial Narrow", 8};
    const CanvasFont bold{"Arial Narrow", 10, true};
    const CanvasFont value{"Arial", 12};
    // Boxes and lines carry an empty text and a default font, since only their kind and place are
    // compared.
    const std::vector<Placed> expected{
        {CanvasRecord::Box, 1, 23, "", {}},
        {CanvasRecord::Box, 18, 23.35f, "", {}},
        {CanvasRecord::Text, 1.25f, 23, "I am authorised to make this declaration.", small},
        {CanvasRecord::Text, 12, 24, "Date              /           /              ", small},
        {CanvasRecord::Text, 18.35f, 23.35f, "2", small},
        {CanvasRecord::Text, 19.35f, 23.35f, "0", small},
        {CanvasRecord::Text,
         17.25f,
         23.8f,
         "Please estimate the time taken to",
         {"Arial Narrow", 6}},
        {CanvasRecord::Text, 14.25f, 24.5f, document.DocumentID(), bold},
        {CanvasRecord::Text, 10.5f, 25, kAuthority, small},
        {CanvasRecord::Line, 1, 25.35f, "", {}},
        {CanvasRecord::Box, 16, 25.75f, "", {}},
        {CanvasRecord::Text, 16.25f, 27.05f, probe.data->Company()->ABN(), value},
        {CanvasRecord::Text, 16.25f, 28.05f, payable->FormatedValue(), value},
        {CanvasRecord::Text, 15.75f, 26.05f, "ATO code", bold},
        {CanvasRecord::Text, 15.75f, 27.05f, "ABN", bold},
        {CanvasRecord::Text, 15.75f, 28.05f, "Amount paid", bold},
        {CanvasRecord::Text, 3.5f, 25.75f, "PAYMENT ADVICE - 60", {"Arial", 16, true}},
        {CanvasRecord::Text,
         3.5f,
         26.75f,
         probe.data->Company()->CompanyName(),
         {"Arial Narrow", 12}},
    };
    for (const Placed& p : expected) {
        SCOPED_TRACE(p.text + " at " + std::to_string(p.left) + ", " + std::to_string(p.top));
        const CanvasRecord* r = At(records, p.kind, p.left, p.top);
        // At returns the first text at a place. When that is a different one, the expected text is
        // looked up by its content instead, and then its content and font are checked but not its
        // place. A place without any text stays nullptr and fails below.
        if (p.kind == CanvasRecord::Text && r && r->text != p.text) r = FindText(records, p.text);
        ASSERT_NE(r, nullptr);
        if (p.kind != CanvasRecord::Text) continue;
        EXPECT_EQ(r->text, p.text);
        EXPECT_EQ(r->font, p.font);
    }
    // Starting at 1, a width of 20 takes the tear-off line to 21.
    EXPECT_EQ(At(records, CanvasRecord::Line, 1, 25.35f)->asked.Width, 20);
    // Nothing is written into the ATO code box.
    EXPECT_EQ(At(records, CanvasRecord::Text, 16.25f, 26.05f), nullptr);
}

TEST(PrintPaymentAdviceTest, ARefundLeavesTheAmountBoxEmpty) {
    PrintoutProbe probe;
    probe.ReadStatement("e2e/bas-x-fuel-refund/input.txt");
    // Guards the fixture: with a 9 of nought or more the empty box below would prove nothing.
    ASSERT_LT(std::stod(probe.data->Values()->Item("9")->Value()), 0);
    const Records records = probe.Draw(enS30_X, Access::PrintPaymentAdvice, 1.0f, 18.0f);
    EXPECT_NE(FindText(records, "Amount paid"), nullptr);
    // The amount's place is 18 + 5.05 = 23.05. Looking for any text there, not for a certain
    // figure, also catches a printed 0 or a negative amount, while the label is still expected.
    EXPECT_EQ(At(records, CanvasRecord::Text, 16.25f, 23.05f), nullptr);
}

TEST(PrintPaymentAdviceTest, TitleDocumentNumberAndTearOffByFormType) {
    struct Case {
        enumStyle30 style;
        bool documentNumber;
        bool tearOff;
    };
    const Case cases[] = {{enS30_A, true, true},   {enS30_B, false, true},  {enS30_I, false, true},
                          {enS30_J, true, true},   {enS30_N, false, false}, {enS30_P, true, true},
                          {enS30_Q, false, false}, {enS30_Z, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("form type " + std::to_string(c.style));
        PrintoutProbe probe;
        // One statement serves every form type, so the differences found come from the style
        // handed to Draw and not from the figures.
        probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
        probe.data->Header_Document()->DocumentID("40012345678");
        const std::string number = probe.data->Header_Document()->DocumentID();
        const Records records = probe.Draw(c.style, Access::PrintPaymentAdvice, 1.0f, 18.0f);
        // 19.5 is 18 + 1.5, the same place as 24.5 in the test that draws at 23.
        EXPECT_EQ(At(records, CanvasRecord::Text, 14.25f, 19.5f) != nullptr, c.documentNumber);
        // The order of drawing tells the cases apart: without a payment advice the authority text
        // is the last one drawn, with one the advice's texts follow it.
        EXPECT_EQ(Texts(records).back() == kAuthority, !c.tearOff);
        EXPECT_EQ(At(records, CanvasRecord::Line, 1, 20.35f) != nullptr, c.tearOff);
        if (c.tearOff) {
            EXPECT_THAT(Texts(records), Contains("PAYMENT ADVICE - 60"));
        }
    }
}

TEST(PrintPaymentAdviceTest, AnIASWithATaxFileNumberGetsAdvice59) {
    PrintoutProbe probe;
    probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
    CCompany& company = *probe.data->Company();
    // The company is made an IAS one and given a nine-digit number, the length of a tax file
    // number, where an ABN has eleven digits. Both are set before drawing, as the title and the
    // label depend on them.
    company.FormType(enFTIAS);
    company.ABN("123 456 789");
    const Records records = probe.Draw(enS30_B, Access::PrintPaymentAdvice, 1.0f, 18.0f);
    EXPECT_THAT(Texts(records), Contains("PAYMENT ADVICE - 59"));
    EXPECT_THAT(Texts(records), Not(Contains("PAYMENT ADVICE - 60")));
    // 22.05 is 18 + 4.05, the place where the quarterly BAS has its "ABN" label (23 + 4.05), so
    // the label is replaced and not added.
    EXPECT_EQ(At(records, CanvasRecord::Text, 15.75f, 22.05f)->text, "TFN");
}

}  // namespace

// A backup whose 9 is not read (a letter O for a nought) pays what its 8A and 8B work out to,
// not the 0 the refused cell held: before, the voucher read "Amount paid" 0 under 8A 24,140.
TEST(PrintPaymentAdviceTest, ARefusedNetAmountIsPaidAsItsTotalsWorkItOut) {
    PrintoutProbe probe;
    testsupport::TempFolder folder;
    std::string text = testsupport::FileText(
        testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak"));
    // The line break before and the tabs around the 9 tie the match to the whole cell name, so a
    // name that merely contains a 9 is not taken.
    const auto nine = text.find("\nV0\t9\t");
    ASSERT_NE(nine, std::string::npos);
    // Replaces the line up to its carriage return, leaving the line ending as it was. The last
    // character of the amount is the letter O.
    text.replace(nine, text.find('\r', nine) - nine, "\nV0\t9\t24,14O\tTrue");
    const auto backup = folder.path() / "restored.bak";
    // Binary mode keeps the line endings unchanged. The stream is a temporary, destroyed at the
    // end of this statement, so the file is written out and closed before ReadFile opens it.
    std::ofstream(backup, std::ios::binary) << text;
    // A fresh CData makes the restored backup the only source of the figures drawn.
    probe.data = std::make_shared<CData>();
    ASSERT_TRUE(probe.data->ReadFile(backup.string(), true));

    const auto figure = [&](const char* cell) {
        // A cell whose text is not a number counts as 0 here instead of stopping the test.
        return platform::TryTextToDouble(probe.data->Values()->Item(cell)->Value()).value_or(0);
    };
    const double net = figure("8A") - figure("8B");
    // A net of 0 could not be told from the 0 of the refused cell, so the fixture must give a real
    // payment.
    ASSERT_GT(net, 0);
    std::vector<std::string> drawn;
    for (const auto& r : probe.Draw(enS30_J, Access::PrintPaymentAdvice, 1.0f, 23.0f))
        drawn.push_back(r.text);
    // The expected text is worked out from 8A and 8B, not read from 9, and uses a pattern with
    // grouped thousands and no decimals, the way 24140 becomes 24,140.
    EXPECT_THAT(drawn, Contains(platform::FormatNumber(net, "###,###,###,##0")));
}
