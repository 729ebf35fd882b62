// The GST worksheet page: the amounts G1 to G20 in the arrangement of the paper worksheet, with
// a banner saying the page is not lodged, and markers telling where the amounts that the form
// carries go on it. The page shows what the statement holds; it computes nothing.

#include <vector>

#include "data/cells/CValue.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "tools/clsCanvas.h"
#include "views/printout/FormItems.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

constexpr std::uint32_t kRed = 0x02483CE0;
// The parts stand in the inner column, the amounts and totals in the outer one.
constexpr float kInner = 1.5f;
// Both columns are offsets added to the page's left when a field is printed: the part G2 has its
// field at left + 1.5, the total G5 at left + 6.25.
constexpr float kOuter = 6.25f;

// One line of the worksheet. Its y is the middle of the line, measured from the top handed to
// PrintGSTWorksheet and not from the group, so moving one group leaves the others where they are.
struct WorksheetRow {
    // Serves twice: as the label at the left of the line and as the key by which the amount is
    // looked up.
    const char* cell;
    float y;
    const char* description;
    float column;
};

// Where an amount of the worksheet is carried on the form.
struct Marker {
    // The box is placed by its top edge but the text by its middle, so textY has to equal boxY
    // plus half of boxHeight: 4.4 + 0.3 gives 4.7 beside G1, and 11.2 + 0.5 gives 11.7 beside G9.
    float boxY;
    float boxHeight;
    float textY;
    const char* text;
};

// The rows in groups, each closed by its rule (or none) and followed by its markers.
struct WorksheetGroup {
    std::vector<WorksheetRow> rows;
    float ruleY;  // 0: no rule
    std::vector<Marker> markers;
};

// Lines stand 0.8 apart; a rule comes 0.5 below the last line of its group and the next group
// starts 0.5 below the rule. G7 at 9.9 thus has its rule at 10.4 and G8 follows at 10.9. A line
// added here pushes down every later position, those of the markers, the purchases bar and
// kPurchaseGroups included.
const WorksheetGroup kSalesGroups[] = {
    {{{"G1", 4.7f, "Total sales (including any GST", kOuter}},
     5.2f,
     {{4.4f, 0.6f, 4.7f, "G1 on the BAS"}}},
    {{{"G2", 5.7f, "Export sales", kInner},
      {"G3", 6.5f, "Other GST-free sales", kInner},
      {"G4", 7.3f, "Input taxed sales", kInner}},
     0,
     {{5.4f, 0.6f, 5.7f, "G2 on the BAS"}, {6.2f, 0.6f, 6.5f, "G3 on the BAS"}}},
    {{{"G5", 8.1f, "G2 + G3 + G4", kOuter}}, 8.6f, {}},
    {{{"G6", 9.1f, "Total sales subject to GST\r\n(G1 minus G5)", kOuter},
      {"G7", 9.9f, "Adjustments (if applicable)", kOuter}},
     10.4f,
     {}},
    {{{"G8", 10.9f, "Total sales subject to GST after adjustments\r\n(G6 + G7)", kOuter},
      {"G9", 11.7f, "GST on sales (G8 divided by eleven)", kOuter}},
     0,
     {{11.2f, 1.0f, 11.7f, "1A in summary\r\non the BAS"}}},
};

// Same spacing as the sales. The first field starts at 13.2, just clear of the black bar that ends
// at 12.95. Markers are tied to their lines by position alone, so a line that moves must take its
// marker with it.
const WorksheetGroup kPurchaseGroups[] = {
    {{{"G10", 13.5f, "Capital purchases\r\n(including any GST)", kInner},
      {"G11", 14.3f, "Non-capital purchases\r\n(including any GST)", kInner},
      {"G12", 15.1f, "G10 + G11", kOuter}},
     15.6f,
     {{13.2f, 0.6f, 13.5f, "G10 on the BAS"}, {14.0f, 0.6f, 14.3f, "G11 on the BAS"}}},
    {{{"G13", 16.1f, "Purchases for making input taxed sales", kInner},
      {"G14", 16.9f, "Purchases without GST in the price", kInner},
      {"G15", 17.7f, "Extimated purchases for private use\r\nor not income tax deductible", kInner},
      {"G16", 18.5f, "G13 + G14 + G15", kOuter}},
     19.0f,
     {}},
    {{{"G17", 19.5f, "Total purchases subject to GST\r\n(G12 minus G16)", kOuter},
      {"G18", 20.3f, "Adjustments (if applicable)", kOuter}},
     20.8f,
     {}},
    {{{"G19", 21.3f, "Total purchases subject to GST after\r\nadjustments (G17 + G18)", kOuter},
      {"G20", 22.1f, "GST on purchases (G19 divided by eleven)", kOuter}},
     0,
     {{21.6f, 1.0f, 22.1f, "1B in summary\r\non the BAS"}}},
};

}  // namespace

// Prints the stamp and watermark, then the heading and banners, then the sales groups, the
// purchases bar and the purchase groups. No GST option is tested here, so the amounts print
// whichever option the statement has. In the item lists a box comes before the text that stands on
// it.
void RPrintout80::PrintGSTWorksheet(float left, float top) {
    PrintSessionStamp();
    PrintWatermark(23);

    PrintItems(
        left, top,
        {
            TextItem(0, 0, "GST worksheet for BAS", AlignLeft, AlignTop, mFontLetter, kBlack),
            TextItem(0, 0.65f, mStatement->Header_GST()->CalculationMethodString(), AlignLeft,
                     AlignTop, mFontNarrow, kBlack),
            BoxItem(13.25f, 0.2f, 5.75f, 0.6f, kBlack, kWhite),
            BoxItem(13.25f, 1.0f, 5.75f, 0.6f, kBlack, kWhite),
            TextItem(13, 0.5f, "Tax Period", AlignRight, AlignMiddle, mFontNarrow, kBlack),
            TextItem(13, 1.3f, "Name", AlignRight, AlignMiddle, mFontNarrow, kBlack),
            TextItem(13.5f, 0.5f, mStatement->GetPeriodString("H2", false), AlignLeft, AlignMiddle,
                     mFontNarrow, kBlack),
            // The name may run past its box, but not past the printable area.
            WithinPrintableArea(TextItem(13.5f, 1.3f, mStatement->Company()->CompanyName(),
                                         AlignLeft, AlignMiddle, mFontNarrow, kBlack)),
            BoxItem(0, 1.75f, 15, 1.5f, kRed, kRed),
            TextItem(0.25f, 1.85f, "Do not lodge the worksheet with your BAS", AlignLeft, AlignTop,
                     mFontLetter, kWhite),
            TextItem(0.25f, 2.45f,
                     "We recommend you file it with a copy of the BAS to which it relates.",
                     AlignLeft, AlignTop, mFontNarrow, kWhite),
            BoxItem(0, 3.45f, 15, 0.75f, kBlack, kBlack),
            TextItem(0.25f, 3.85f, "GST amounts you owe the ATO from sales", AlignLeft, AlignMiddle,
                     mFontNarrowBold, kWhite),
        });

    // Prints one group in passes: cell names at x 0, descriptions at x 1, the amount fields, then
    // the rule and markers. It uses the left and top of the page, as the tables hold page
    // positions.
    auto printGroup = [&](const WorksheetGroup& group) {
        std::vector<FormItem> labels;
        for (const WorksheetRow& row : group.rows)
            labels.push_back(
                TextItem(0, row.y, row.cell, AlignLeft, AlignMiddle, mFontNarrowBold, kBlack));
        for (const WorksheetRow& row : group.rows)
            labels.push_back(TextItem(1, row.y, row.description, AlignLeft, AlignMiddle,
                                      mFontNarrowSmall, kBlack));
        PrintItems(left, top, labels);
        // The caption is empty because the labels are already printed. The field is placed by its
        // top, hence the 0.3 taken off the line's middle: G1 at 4.7 has its field at 4.4, level
        // with its marker box.
        for (const WorksheetRow& row : group.rows)
            PrintField(left + row.column, top + row.y - 0.3f, "", row.cell, "$",
                       CellOf(row.cell).FormatedValue(), kBlack);
        std::vector<FormItem> after;
        if (group.ruleY > 0) after.push_back(RuleItem(0, group.ruleY, 19, kBlack));
        for (const Marker& marker : group.markers) {
            // The box spans 16 to 19, ending flush with the 19 wide rule, and 17.5 is its centre.
            after.push_back(BoxItem(16, marker.boxY, 3, marker.boxHeight, mBackColor, mBackColor));
            after.push_back(TextItem(17.5f, marker.textY, marker.text, AlignCenter, AlignMiddle,
                                     mFontNarrowBold, kBlack));
        }
        PrintItems(left, top, after);
    };
    for (const WorksheetGroup& group : kSalesGroups) printGroup(group);
    // Fills the gap between the halves: the last sales line is at 11.7 and the first purchase line
    // at 13.5, so the bar takes 12.2 to 12.95.
    PrintItems(left, top,
               {BoxItem(0, 12.2f, 15, 0.75f, kBlack, kBlack),
                TextItem(0.25f, 12.6f, "GST amounts the ATO owes you from purchases", AlignLeft,
                         AlignMiddle, mFontNarrowBold, kWhite)});
    for (const WorksheetGroup& group : kPurchaseGroups) printGroup(group);
}

}  // namespace Panora93
