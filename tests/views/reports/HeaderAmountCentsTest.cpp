// An amount the tax office gives with cents in the data file's headers is taken in whole
// dollars, its cents cut off as the statement cuts every figure: the form's boxes, the totals
// made of it and the voucher's figure, words and allocation all name that one amount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/views/printout/SectionRecords.h"
#include "views/reports/RRecordTransation80.h"

namespace {

using namespace printouttest;

// A printer that measures texts in the installed faces, so that the amount in words takes the
// room it takes on paper.
Canvora93::RecordedPrinter MeasuringPrinter() {
    Canvora93::RecordedPrinter printer;
    printer.measure.withFonts = true;
    return printer;
}

// What the printed form shows in the boxes of the cells, read from all its pages.
std::vector<std::string> PrintedValues(PrintoutProbe& probe,
                                       const std::vector<std::string>& cells) {
    EXPECT_TRUE(probe.Print(probe.data->Style(), false));
    std::vector<DrawnField> fields;
    for (const auto& page : probe.DrawnPages())
        for (const auto& field : Fields(page)) fields.push_back(field);
    std::vector<std::string> values;
    for (const auto& cell : cells) {
        const DrawnField* field = FieldOf(fields, cell);
        values.push_back(field ? field->value : "(no box)");
    }
    return values;
}

// The voucher's texts from its amount on.
std::vector<std::string> VoucherFromTheAmount(PrintoutProbe& probe) {
    Panora93::RRecordTransation80 voucher;
    EXPECT_TRUE(voucher.Printout(*probe.data, probe.data->Style(), false, false));
    std::vector<std::string> texts;
    for (const auto& text : Texts(probe.LastOutput().PrintedPages().front()))
        if (!texts.empty() || text == "Amount : ") texts.push_back(text);
    return texts;
}

// Form N with the annual instalment amount 8,765.67 at T5, no setup: the form, its 5A and the
// voucher all pay 8,765.
TEST(HeaderAmountCentsTest, AnInstalmentAmountIsOneAmountOnTheFormAndTheVoucher) {
    PrintoutProbe probe(MeasuringPrinter());
    probe.ReadStatement("reports/ias-n-instalment-cents.txt");
    ASSERT_EQ(probe.data->Style(), Quorvan93::enS30_N);
    EXPECT_EQ(PrintedValues(probe, {"T5", "5A"}), (std::vector<std::string>{"8,765", "8,765"}));
    const std::vector<std::string> expected{
        "Amount : ",
        "$8,765.00",
        "Eight Thousand Seven Hundred and Sixty Five  Dollars and 0 Cents",
        "Memo : ",
        "IAS 1 July 2025 to 30 June 2026",
        "Pellham Farm Partnership",
        "Allocation Account",
        "Amount",
        "Job",
        "Tax",
        "Adj - 5A - PAYG Instalment",
        "$8,765.00",
        "Total Allocated",
        "$8,765.00",
        "Tax :",
        "$0.00"};
    EXPECT_EQ(VoucherFromTheAmount(probe), expected);
}

// Form D on GST option 3 with the instalment amount 3,150.50: G21 and the 1A it is written at
// show 3,150, and the voucher pays it.
TEST(HeaderAmountCentsTest, AGSTInstalmentIsTheAmountWrittenAt1A) {
    PrintoutProbe probe(MeasuringPrinter());
    probe.ReadStatement("reports/bas-d-gst-instalment-cents.txt");
    ASSERT_EQ(probe.data->Style(), Quorvan93::enS30_D);
    EXPECT_EQ(PrintedValues(probe, {"G21", "1A"}), (std::vector<std::string>{"3,150", "3,150"}));
    const auto voucher = VoucherFromTheAmount(probe);
    ASSERT_GE(voucher.size(), 3u);
    EXPECT_EQ(voucher[1], "$3,150.00");
    EXPECT_EQ(voucher[2], "Three Thousand One Hundred and Fifty  Dollars and 0 Cents");
}

}  // namespace
