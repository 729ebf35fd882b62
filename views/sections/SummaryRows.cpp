#include "views/sections/SummaryRows.h"

#include "platform/Regional.h"

namespace Panora93 {

namespace {

// The designed captions, typo included ("!E"), until a statement is attached.
// clang-format off
constexpr SummaryRow kRows[] = {
    {.cell = "1A", .caption = "GST on sales", .labelWidth = 2025, .labelHeight = 420,
     .link = "1A", .account = true},
    {.cell = "1C", .caption = "Wine equalisation tax", .labelWidth = 2025, .labelHeight = 270,
     .setup = true},
    {.cell = "1E", .caption = "Luxury car tax", .labelWidth = 2025, .labelHeight = 270,
     .setup = true},
    {.cell = "2A", .caption = "1A + 1C + !E", .labelWidth = 2025, .labelHeight = 270,
     .ruleX1 = 75, .ruleX2 = 5925},
    {.cell = "4", .caption = "PAYG tax withheld", .labelWidth = 2025, .labelHeight = 270},
    {.cell = "5A", .caption = "PAYG income tax", .labelWidth = 2025, .labelHeight = 495,
     .link = "5A", .account = true},
    {.cell = "6A", .caption = "FBT instalment", .labelWidth = 2025, .labelHeight = 420,
     .link = "6A", .account = true},
    {.cell = "7", .caption = "Deferred company/fund", .labelWidth = 2025, .labelHeight = 495,
     .link = "7", .account = true},
    {.cell = "7A", .caption = "Deferred company/fund", .labelWidth = 2025, .labelHeight = 495,
     .link = "7A", .account = true},
    {.cell = "7C", .caption = "Fuel tax credit over claim", .labelWidth = 2025,
     .labelHeight = 495, .link = "7C", .account = true},
    {.cell = "8A", .caption = "1A + 1C + 1E + 4", .labelWidth = 2025, .labelHeight = 420,
     .ruleX1 = 75, .ruleX2 = 5925},
    {.cell = "1B", .caption = "GST on purchases", .labelWidth = 1905, .labelHeight = 270},
    {.cell = "1D", .caption = "Wine equalisation tax", .labelWidth = 1905, .labelHeight = 495,
     .setup = true},
    {.cell = "1F", .caption = "Luxury car tax refundable", .labelWidth = 1905,
     .labelHeight = 420, .link = "1F", .account = true},
    {.cell = "1H", .caption = "GST instalments", .labelWidth = 1905, .labelHeight = 870,
     .link = "1H", .account = true},
    {.cell = "2B", .caption = "1B + 1D + 1F + 1H", .labelWidth = 1905, .labelHeight = 270,
     .ruleX1 = 6300, .ruleX2 = 11595},
    {.cell = "5B", .caption = "Credit from PAYG income", .labelWidth = 1905, .labelHeight = 495,
     .link = "5B", .account = true},
    {.cell = "6B", .caption = "Credit from FBT", .labelWidth = 1905, .labelHeight = 495,
     .link = "6B", .account = true},
    {.cell = "7D", .caption = "Fuel tax credit", .labelWidth = 1905, .labelHeight = 495,
     .setup = true, .link = "7Z", .account = true},
    {.cell = "8B", .caption = "1B + 1D + 1F", .labelWidth = 1905, .labelHeight = 495,
     .ruleX1 = 6300, .ruleX2 = 11595},
};
// clang-format on

}  // namespace

std::span<const SummaryRow> SummaryRows() { return kRows; }

SummaryRowPlaces FlowRow(const SummaryRow& row, int left, int top) {
    SummaryRowPlaces places;
    int x = left;
    // The rule keeps its length and starts 75 left of the row, 225 above it.
    places.rule = {x - 75, top - 225, row.ruleX2 - row.ruleX1, kSummaryRuleHeight};
    // The caption is centred on the middle of the buttons, to the nearest twip (a half to the
    // even neighbour).
    places.label = {x, platform::ToLong(top + 180 - row.labelHeight / 2.0), row.labelWidth,
                    row.labelHeight};
    x += row.labelWidth + 210;
    places.help = {x, top, kSummaryHelpWidth, kSummaryButtonHeight};
    x += kSummaryHelpWidth + 105;
    places.sign = {x, top + 75, kSummarySignSize, kSummarySignSize};
    // The field covers the last 30 twips of the sign's box.
    x += kSummarySignSize - 30;
    places.account = {x, top + kSummaryFieldHeight, kSummaryFieldWidth, kSummaryAccountHeight};
    places.field = {x, top, kSummaryFieldWidth, kSummaryFieldHeight};
    x += kSummaryFieldWidth + 60;
    places.setup = {x, top, kSummarySetupWidth, kSummaryButtonHeight};
    // A row with both buttons has its Link button beside the Setup button.
    const int linkLeft = row.setup ? x + kSummarySetupWidth + 85 : x;
    places.link = {linkLeft, top, kSummarySetupWidth, kSummaryButtonHeight};
    return places;
}

}  // namespace Panora93
