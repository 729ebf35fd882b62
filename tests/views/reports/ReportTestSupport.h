#pragma once
// What the report tests share: a statement read from the lines of a data file, a recording
// printer for the canvases the reports create, and the texts found on its pages.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The statement's headers come before any Qt header: Qt's keyword macros (slots) would
// rewrite the model's event members.
#include "data/model/CData.h"
#include "platform/Service.h"
#include "tests/support/UiTest.h"
#include "tools/RecordingCanvas.h"

namespace reporttest {

using Page = std::vector<Canvora93::CanvasRecord>;

// The lines of a quarterly BAS (form type A) of "Harrow Lane Bakery", dated 31/03/2026, with
// the address lines given; records are added by the test.
std::vector<std::string> QuarterlyBasLines(const std::vector<std::string>& address = {
                                               "14 Harrow Lane", "Ballarat VIC 3350"});

// QuarterlyBasLines with tax codes, withholding codes, payroll categories and accounts: form
// type A with GST, withholding and instalments (option 2, so T1 is in use).
std::vector<std::string> BakeryLines();

// The lines with their header lines replaced by those given (matched by record code).
std::vector<std::string> WithHeaders(std::vector<std::string> lines,
                                     const std::vector<std::string>& headers);
// The headers of an IAS with PAYG withholding only (form type I).
std::vector<std::string> WithholdingOnlyHeaders();

class ReportTest : public testsupport::UiTest {
protected:
    // Reads the data file made of the lines (fields separated by TAB); fails the test when the
    // statement refuses it.
    std::shared_ptr<Quorvan93::CData> Read(const std::vector<std::string>& lines);

    // Every canvas created from now on prints on a recording printer with this printable
    // height (the default printer has 287 mm), 20 cm wide, or this wide and high.
    void PrintableHeightCm(double cm);
    void PrintableAreaCm(double width, double height);
    // The printers installed from now on measure texts in the installed faces, as a real
    // printer does, instead of by a fixed width a character.
    void MeasureWithFonts() { withFonts_ = true; }
    // Every canvas created from now on prints on a printer that cannot print at all
    // (primitives 0) or fails at the given drawing primitive (counted from 1, the test
    // print's included).
    void FailDrawing(int primitive);
    // Every canvas created from now on has no printer: a preview then fills the normal page.
    void NoPrinter();
    // The pages printed on the printer of the first canvas created.
    const std::vector<Page>& PrintedPages() const;
    Canvora93::RecordingCanvasOutput& FirstOutput() const;
    // The preview pages of the first canvas created.
    std::vector<Page> PreviewPages() const;

private:
    void Install(std::unique_ptr<Canvora93::RecordingOutputFactory> factory);

    testsupport::TempFolder folder_;
    Canvora93::RecordingOutputFactory* factory_ = nullptr;
    std::unique_ptr<platform::ScopedService<Canvora93::CanvasOutputFactory>> output_;
    int files_ = 0;
    bool withFonts_ = false;

protected:
    ReportTest() { PrintableHeightCm(28.7); }
};

// An amount in cents as the voucher writes it: "$1,234.56", "-$0.50".
std::string Dollars(std::int64_t cents);

// The text records of a page, in the order drawn.
std::vector<const Canvora93::CanvasRecord*> TextsOf(const Page& page);
// The first text record with exactly this text; fails the test when there is none.
const Canvora93::CanvasRecord& TextOn(const Page& page, const std::string& text);
bool HasText(const Page& page, const std::string& text);
// The texts of the page from the first one equal to `from` on, in the order drawn.
std::vector<std::string> TextsFrom(const Page& page, const std::string& from);

// The height of one line of text in its font, in cm: the line spacing of Arial and of the
// faces that stand in for it is 1.15 times the size.
float LineHeightCm(const Canvora93::CanvasFont& font);
// What the pages draw lower than `foot` cm (texts by the height of their font, rules, and
// boxes but the white ones that only hide), one description each for a failure message.
std::vector<std::string> DrawnBelow(const std::vector<Page>& pages, float foot);
// The titles with " - Cont'd" that stand where their section does not go on from an earlier
// page, each with its page number.
std::vector<std::string> ContinuedTooEarly(const std::vector<Page>& pages);
// The pages whose last text is a column heading (navy, as the stamp is), by number: a title
// and its headings left at the foot of a page without a line of their list.
std::vector<size_t> EndingWithHeadings(const std::vector<Page>& pages);
// The column headings (navy texts but the stamp's) drawn last on the page before its first text
// that starts with `start`, or drawn last on the page when `start` is empty or not there.
std::vector<std::string> HeadingsBefore(const Page& page, const std::string& start = "");
// The pages of an exception report whose last text is neither an amount nor "No exceptions",
// by number: a list's title, column headings or sub-heading left at the foot of a page whose
// first line is on the next (every line of a list ends with one or the other).
std::vector<size_t> EndingWithALead(const std::vector<Page>& pages);
// The pages whose first line below the stamp, a continued title and column headings is a list's
// or a field's total, by number: a total with no row of its list above it.
std::vector<size_t> PagesOpeningWithATotal(const std::vector<Page>& pages);
// The texts that start left of the printable area or end right of `right` cm, as drawn on
// it, one description each for a failure message.
std::vector<std::string> TextsOutside(const std::vector<Page>& pages, float right);
// Whether the page holds nothing but its stamp.
bool OnlyStamped(const Page& page);

}  // namespace reporttest
