/*
 * Builds small statements, puts recording printers in the place of real ones and checks what a
 * report drew on them. The line builders give tab-separated records, which Read writes to a file
 * and loads. PrintableAreaCm, NoPrinter and FailDrawing each install a new output factory, so they
 * have to run before the report does; FirstOutput then leads to its pages. The page checks return
 * the offending texts or page numbers, counted from 1, and an empty result means the rule was
 * kept. They rely on the order of drawing, the heading colour and the opening words of the stamp.
 */
#include "tests/views/reports/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "data/model/CData.h"

namespace reporttest {

using Canvora93::CanvasRecord;

// Address lines become further tab-separated fields at the end of the H1 record. The records carry
// no line ends, because Read adds them.
std::vector<std::string> QuarterlyBasLines(const std::vector<std::string>& address) {
    std::string company =
        "H1\tHarrow Lane Bakery Pty Ltd\t90 551 661 605\t001\t31/03/2026\tjune\tBAS\tPOST\t03 "
        "9555 0142";
    for (const auto& line : address) company += "\t" + line;
    return {
        "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\tKestrin 2026.1\tN",
        company,
        "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t1\t0\tFalse",
        "H3\tMONTHLY\tCASH",
        "H4\tQUARTERLY\tCASH\t2\t4.5\t0",
        "H7\tNEVER\t0",
    };
}

std::vector<std::string> BakeryLines() {
    auto lines = QuarterlyBasLines();
    // The amounts agree with their rates. Tax at 10 per cent is contained in the gross, so 55000
    // holds 5000 and -1100 holds -100; withholding at 47 per cent is taken off, so 2000 gives
    // -940.
    for (const char* record : {
             "D0\tGST\tGoods and services tax\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t55000\t"
             "22000\t5000\t2000",
             "D0\tFRE\tGST free\tGOODS & SERVICES TAX\t2-1310\t2-1330\t0\t8800\t3300\t0\t0",
             "D0\tRET\tReturns to suppliers\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t0\t-1100\t"
             "0\t-100",
             "D1\tNABN\tNo ABN withholding\tNO ABN/TFN\t2-1410\t2-1420\t47\t2000\t-940",
             "D1\tNABX\tNo ABN withholding on contractors\tNO ABN/TFN\t2-1410\t2-1420\t47\t1000\t"
             "-470",
             "D2\tWages\tWAGES\t6-1100\t48000",
             "D2\tSuperannuation\tSUPERANNUATION\t6-1200\t4560",
             "D3\t1-1100\tCheque account\t15234.56",
             "D3\t4-1000\tSales\t67350.75",
             "D3\t8-1000\tInterest income\t412.6",
         })
        lines.push_back(record);
    return lines;
}

// The digits come from the absolute value and the sign is added last, so that -50 cents, whose
// dollar part is 0, still prints as "-$0.50".
std::string Dollars(std::int64_t cents) {
    std::string digits = std::to_string(std::llabs(cents) / 100);
    // Commas go in from the right, which keeps the positions further left valid: 1234567 gains one
    // at 4, then one at 1. The cast to int lets a short number start below zero and skip the loop,
    // where an unsigned size would wrap round.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    const std::int64_t part = std::llabs(cents) % 100;
    return std::string(cents < 0 ? "-" : "") + "$" + digits + "." + (part < 10 ? "0" : "") +
           std::to_string(part);
}

std::vector<std::string> WithHeaders(std::vector<std::string> lines,
                                     const std::vector<std::string>& headers) {
    // Records match on their first three characters, the tag and its tab, as in "H2\t". A header
    // replaces each line with its tag in place; one whose tag is not among the lines is dropped,
    // not added.
    for (const auto& header : headers)
        for (auto& line : lines)
            if (line.compare(0, 3, header.substr(0, 3)) == 0) line = header;
    return lines;
}

// Meant for WithHeaders over the quarterly lines: GST and instalments are set to NEVER, while the
// H3 record of the base stays and keeps withholding monthly.
std::vector<std::string> WithholdingOnlyHeaders() {
    return {"H1\tBrightwater Cleaning Services\t\t\t31/08/2026\tJUNE\tIAS\tINTERNET",
            "H2\tNEVER\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t1\t0\tFalse",
            "H4\tNEVER\tCASH\t1\t0\t0"};
}

std::shared_ptr<Quorvan93::CData> ReportTest::Read(const std::vector<std::string>& lines) {
    // The running number gives each statement its own file, so a test can read several.
    const auto path = folder_.path() / ("statement" + std::to_string(++files_) + ".txt");
    {
        // The inner block closes the stream, and so flushes it, before ReadFile opens the path.
        // Binary mode keeps the written "\r\n" from being turned into "\r\r\n" on Windows.
        std::ofstream file(path, std::ios::binary);
        for (const auto& line : lines) file << line << "\r\n";
    }
    auto data = std::make_shared<Quorvan93::CData>();
    EXPECT_TRUE(data->ReadFile(path.string()));
    return data;
}

namespace {

// Hands out recording outputs whose printer fails at one drawing primitive.
class FailingOutputFactory : public Canvora93::RecordingOutputFactory {
public:
    explicit FailingOutputFactory(int primitive) : primitive_(primitive) {}
    std::shared_ptr<Canvora93::CanvasOutput> NewOutput() override {
        auto output = RecordingOutputFactory::NewOutput();
        auto& printer = static_cast<Canvora93::RecordingTarget&>(output->Printer());
        // The output's own hook opens the print job.
        printer.beforeDrawing = [opening = printer.beforeDrawing, count = 0,
                                 primitive = primitive_]() mutable {
            // The earlier hook runs first, even for the primitive that fails, so the error strikes
            // a job that is already open and has to be abandoned.
            opening();
            // Counting starts at 1 and lives in the hook, so each output counts its own
            // primitives. Only the exact number throws; drawing after it would go through again.
            if (++count == primitive) throw Canvora93::PrinterError();
        };
        return output;
    }

private:
    int primitive_;
};

}  // namespace

void ReportTest::PrintableHeightCm(double cm) { PrintableAreaCm(20, cm); }

// The recorded printer is described in millimetres, so 20 by 28.7 cm becomes 200 by 287.
// withFonts_ is read while the printer is built, so a later change does not touch this one.
void ReportTest::PrintableAreaCm(double width, double height) {
    Canvora93::RecordedPrinter printer;
    printer.printableWidthMm = width * 10;
    printer.printableHeightMm = height * 10;
    printer.measure.withFonts = withFonts_;
    Install(std::make_unique<Canvora93::RecordingOutputFactory>(printer));
}

// With no printer installed there are no printed pages to look at; the tests read PreviewPages
// instead.
void ReportTest::NoPrinter() {
    Canvora93::RecordedPrinter printer;
    printer.installed = false;
    printer.measure.withFonts = withFonts_;
    Install(std::make_unique<Canvora93::RecordingOutputFactory>(printer));
}

// A positive number lets that many primitives less one succeed and then throws; zero gives a
// printer that is failing from the outset.
void ReportTest::FailDrawing(int primitive) {
    if (primitive > 0) {
        Install(std::make_unique<FailingOutputFactory>(primitive));
    } else {
        Canvora93::RecordedPrinter printer;
        printer.failing = true;
        Install(std::make_unique<Canvora93::RecordingOutputFactory>(printer));
    }
}

void ReportTest::Install(std::unique_ptr<Canvora93::RecordingOutputFactory> factory) {
    // Taken before the move below empties the pointer; it is good only as long as output_ keeps
    // the factory.
    factory_ = factory.get();
    // Assigning the new service straight away would build it while the old one still stood, and
    // the old one would then be torn down last. Resetting first keeps the two from overlapping.
    output_.reset();
    output_ = std::make_unique<platform::ScopedService<Canvora93::CanvasOutputFactory>>(
        std::move(factory));
}

Canvora93::RecordingCanvasOutput& ReportTest::FirstOutput() const {
    EXPECT_FALSE(factory_->outputs.empty());
    return *factory_->outputs.front();
}

// The reference leads into the first output, so use it before installing another printer.
const std::vector<Page>& ReportTest::PrintedPages() const { return FirstOutput().PrintedPages(); }

std::vector<Page> ReportTest::PreviewPages() const {
    std::vector<Page> pages;
    for (const auto& picture : FirstOutput().Pictures()) pages.push_back(picture->Records());
    return pages;
}

// The pointers lead into the page, which must outlive them; a temporary page would leave them
// dangling.
std::vector<const CanvasRecord*> TextsOf(const Page& page) {
    std::vector<const CanvasRecord*> texts;
    for (const auto& record : page)
        if (record.kind == CanvasRecord::Text) texts.push_back(&record);
    return texts;
}

bool HasText(const Page& page, const std::string& text) {
    for (const auto* record : TextsOf(page))
        if (record->text == text) return true;
    return false;
}

// Finds the first match. A missing text fails the test but still yields an empty record, static so
// that the reference stays valid and callers can go on reading fields.
const CanvasRecord& TextOn(const Page& page, const std::string& text) {
    for (const auto* record : TextsOf(page))
        if (record->text == text) return *record;
    ADD_FAILURE() << "no text \"" << text << "\" on the page";
    static const CanvasRecord none;
    return none;
}

std::vector<std::string> TextsFrom(const Page& page, const std::string& from) {
    std::vector<std::string> texts;
    // Once the first match is in the list, it is no longer empty and lets every later text
    // through. Without a match the result stays empty.
    for (const auto* record : TextsOf(page))
        if (!texts.empty() || record->text == from) texts.push_back(record->text);
    return texts;
}

float LineHeightCm(const Canvora93::CanvasFont& font) {
    // A point is 1/72 inch, and a line is taken as 1.15 times the font size: 10 points give about
    // 0.41 cm.
    constexpr double kCmPerPoint = 2.54 / 72;
    return static_cast<float>(font.Size * 1.15 * kCmPerPoint);
}

std::vector<std::string> DrawnBelow(const std::vector<Page>& pages, float foot) {
    constexpr std::uint32_t kWhite = 0x02FFFFFF;
    constexpr float kTolerance = 1e-4f;
    std::vector<std::string> below;
    for (size_t i = 0; i < pages.size(); ++i) {
        for (const auto& record : pages[i]) {
            float bottom = record.drawn.Top + record.drawn.Height;
            // A text counts by the height of one line, not by its rectangle. Boxes with white edge
            // and white fill are passed over, as they leave nothing visible on the paper.
            if (record.kind == CanvasRecord::Text)
                bottom = record.drawn.Top + LineHeightCm(record.font);
            else if (record.kind == CanvasRecord::Box && record.colour == kWhite &&
                     record.fill == kWhite)
                continue;
            // The tolerance absorbs float rounding, so a record ending exactly at the foot is not
            // reported.
            if (bottom > foot + kTolerance)
                below.push_back("page " + std::to_string(i + 1) + ": \"" + record.text +
                                "\" ends at " + std::to_string(bottom));
        }
    }
    return below;
}

std::vector<std::string> TextsOutside(const std::vector<Page>& pages, float right) {
    constexpr float kTolerance = 1e-4f;
    std::vector<std::string> outside;
    for (size_t i = 0; i < pages.size(); ++i)
        for (const auto* text : TextsOf(pages[i]))
            if (text->drawn.Left < -kTolerance ||
                text->drawn.Left + text->drawn.Width > right + kTolerance)
                outside.push_back("page " + std::to_string(i + 1) + ": \"" + text->text +
                                  "\" from " + std::to_string(text->drawn.Left) + " to " +
                                  std::to_string(text->drawn.Left + text->drawn.Width));
    return outside;
}

std::vector<std::string> ContinuedTooEarly(const std::vector<Page>& pages) {
    const std::string continued = " - Cont'd";
    std::vector<std::string> early;
    std::vector<std::string> earlier;
    for (size_t i = 0; i < pages.size(); ++i) {
        for (const auto* text : TextsOf(pages[i])) {
            if (!text->text.ends_with(continued)) continue;
            const auto title = text->text.substr(0, text->text.size() - continued.size());
            // The plain title has to stand on an earlier page and not on this one: "Sales" on page
            // 1 allows "Sales - Cont'd" on page 2, but not on page 1.
            if (std::find(earlier.begin(), earlier.end(), title) == earlier.end() ||
                HasText(pages[i], title))
                early.push_back(text->text + " on page " + std::to_string(i + 1));
        }
        // Added only after the page has been checked, so that a title does not count as earlier on
        // its own page.
        for (const auto* text : TextsOf(pages[i])) earlier.push_back(text->text);
    }
    return early;
}

namespace {

// Goes by the opening words alone, so a body text starting with "Page " would pass for the stamp
// as well.
bool IsStampText(const std::string& text) {
    return text.rfind("Session ", 0) == 0 || text.rfind("Document identification", 0) == 0 ||
           text.rfind("Page ", 0) == 0;
}

}  // namespace

constexpr std::uint32_t kNavy = 0x02800000;

std::vector<size_t> PagesOpeningWithATotal(const std::vector<Page>& pages) {
    std::vector<size_t> opening;
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto texts = TextsOf(pages[i]);
        // Skips headings, stamp and continued titles to reach the first body text. A page without
        // one is not reported.
        const auto first = std::find_if(texts.begin(), texts.end(), [](const CanvasRecord* text) {
            return text->colour != kNavy && !IsStampText(text->text) &&
                   !text->text.ends_with(" - Cont'd");
        });
        if (first != texts.end() && (*first)->text.rfind("Total ", 0) == 0)
            opening.push_back(i + 1);
    }
    return opening;
}

std::vector<std::string> HeadingsBefore(const Page& page, const std::string& start) {
    std::vector<std::string> headings;
    bool inHeadings = false;
    for (const auto* text : TextsOf(page)) {
        if (!start.empty() && text->text.rfind(start, 0) == 0) break;
        if (IsStampText(text->text)) continue;
        const bool heading = text->colour == kNavy;
        // A heading that follows body text starts a new run, so only the last run before `start`
        // is answered: headings A and B, a row, then C give just C. Stamp texts neither join nor
        // break a run, and an empty `start` searches the whole page.
        if (heading && !inHeadings) headings.clear();
        if (heading) headings.push_back(text->text);
        inHeadings = heading;
    }
    return headings;
}

std::vector<size_t> EndingWithHeadings(const std::vector<Page>& pages) {
    std::vector<size_t> ending;
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto texts = TextsOf(pages[i]);
        // Looks only at the text drawn last, so the check depends on body texts being drawn in
        // reading order.
        if (!texts.empty() && texts.back()->colour == kNavy && !IsStampText(texts.back()->text))
            ending.push_back(i + 1);
    }
    return ending;
}

std::vector<size_t> EndingWithALead(const std::vector<Page>& pages) {
    std::vector<size_t> ending;
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto texts = TextsOf(pages[i]);
        if (texts.empty()) continue;
        const std::string& last = texts.back()->text;
        // An exception page may end with an amount, "No exceptions" or the stamp; any other last
        // text is taken as a lead whose rows went to the next page.
        if (IsStampText(last) || last == "No exceptions" || last.rfind("$", 0) == 0 ||
            last.rfind("-$", 0) == 0)
            continue;
        ending.push_back(i + 1);
    }
    return ending;
}

bool OnlyStamped(const Page& page) {
    const auto texts = TextsOf(page);
    // all_of is true for an empty range, so a page with no text at all counts as only stamped.
    return std::all_of(texts.begin(), texts.end(),
                       [](const CanvasRecord* record) { return IsStampText(record->text); });
}

}  // namespace reporttest
