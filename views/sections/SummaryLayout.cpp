/*
 * Holds the summary's layout as constant tables and answers three questions about a form type:
 * which rows it shows, where one row starts, and how the headings stand. Summary93 asks for the
 * SummaryForm first, then for the start of each row, and uses the ends of the row list for the Tab
 * order. The rows and the headings are kept apart, so a form type needs matching entries in
 * kPlaces and in SummaryFormOf. The results point into the tables, which last as long as the
 * program.
 */
#include "views/sections/SummaryLayout.h"

#include "data/model/FormTypes.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

// Left edges of the rows in twips. The tables store only the side, so SummaryRowStartOf is the one
// place that turns it into a position.
constexpr int kLeftColumn = 150;
constexpr int kRightColumn = 5940;

constexpr SummaryPlace L(std::string_view cell, int top, float printedTop) {
    return {cell, false, top, printedTop};
}
constexpr SummaryPlace R(std::string_view cell, int top, float printedTop) {
    return {cell, true, top, printedTop};
}

// Each form type's rows: its cell, the top on screen in twips, the top on paper in centimetres.
constexpr SummaryPlace kFormA[] = {L("1A", 825, 1.0f),  L("4", 1425, 1.8f),  L("5A", 2025, 2.6f),
                                   L("7", 2625, 3.4f),  L("8A", 3480, 4.6f), R("1B", 825, 1.0f),
                                   R("5B", 2025, 2.6f), R("8B", 3480, 4.6f)};
// One column, so the owed row 5B uses L as well. The bars are designed 390 high: 5A at 435 clears
// the one at 0, and 5B at 2900 clears the one at 2400, which ends at 2790.
constexpr SummaryPlace kFormB[] = {L("5A", 435, 0.7f), L("7", 1035, 1.5f), L("8A", 1890, 2.5f),
                                   L("5B", 2900, 4.1f)};
// Rows are mostly 600 apart, but a total stands lower to leave room for its rule, which FlowRow
// puts 225 above the row: 8A is 855 below 7, with its rule at 5380 - 225 = 5155.
constexpr SummaryPlace kFormC[] = {L("1A", 925, 1.0f),   L("1C", 1525, 1.8f),  L("1E", 2125, 2.6f),
                                   L("4", 2725, 3.4f),   L("5A", 3325, 4.2f),  L("6A", 3925, 5.0f),
                                   L("7", 4525, 5.8f),   L("8A", 5380, 7.0f),  L("1B", 6310, 8.8f),
                                   L("1D", 6910, 9.6f),  L("1F", 7510, 10.4f), L("5B", 8210, 11.2f),
                                   L("6B", 8810, 12.0f), L("8B", 9665, 13.2f)};
constexpr SummaryPlace kFormD[] = {L("1A", 825, 1.0f), R("1B", 825, 1.0f)};
constexpr SummaryPlace kFormF[] = {L("1A", 825, 1.0f), L("4", 1425, 1.8f), L("8A", 2355, 2.8f),
                                   R("1B", 825, 1.0f)};
// Matching cells share a top across the columns, such as 5A and 5B at 3225. The right column
// therefore has gaps where the left row has no partner, as beside 4, 7 and 7A.
constexpr SummaryPlace kFormG[] = {L("1A", 825, 1.0f),  L("1C", 1425, 1.8f), L("1E", 2025, 2.6f),
                                   L("4", 2625, 3.4f),  L("5A", 3225, 4.2f), L("6A", 3825, 5.0f),
                                   L("7", 4425, 5.8f),  L("7A", 5025, 6.6f), L("8A", 5880, 7.8f),
                                   R("1B", 825, 1.0f),  R("1D", 1425, 1.8f), R("1F", 2025, 2.6f),
                                   R("5B", 3225, 4.2f), R("6B", 3825, 5.0f), R("8B", 5880, 7.8f)};
constexpr SummaryPlace kFormJ[] = {L("4", 825, 1.0f),   L("5A", 1425, 1.8f), L("6A", 2025, 2.6f),
                                   L("7", 2625, 3.4f),  L("8A", 3480, 4.6f), R("5B", 1425, 1.8f),
                                   R("6B", 2025, 2.6f), R("8B", 3480, 4.6f)};
// The only form type with 1H, and the only one whose totals are 2A and 2B instead of 8A and 8B.
constexpr SummaryPlace kFormP[] = {L("1A", 825, 1.0f),  L("1C", 1425, 1.8f), L("1E", 2025, 2.6f),
                                   L("2A", 3450, 4.6f), R("1B", 825, 1.0f),  R("1D", 1425, 1.8f),
                                   R("1F", 2025, 2.6f), R("1H", 2625, 3.4f), R("2B", 3450, 4.6f)};
constexpr SummaryPlace kFormU[] = {L("1A", 825, 1.0f),  L("4", 1425, 1.8f),  L("5A", 2025, 2.6f),
                                   L("7C", 2625, 3.4f), L("8A", 3480, 4.6f), R("1B", 825, 1.0f),
                                   R("5B", 2025, 2.6f), R("7D", 2625, 3.4f), R("8B", 3480, 4.6f)};
constexpr SummaryPlace kFormV[] = {
    L("1A", 825, 1.0f),  L("1C", 1425, 1.8f), L("1E", 2025, 2.6f), L("4", 2625, 3.4f),
    L("5A", 3225, 4.2f), L("6A", 3825, 5.0f), L("7A", 4425, 5.8f), L("7C", 5025, 6.6f),
    L("8A", 5880, 7.6f), R("1B", 825, 1.0f),  R("1D", 1425, 1.8f), R("1F", 2025, 2.6f),
    R("5B", 3225, 4.2f), R("6B", 3825, 5.0f), R("7D", 5025, 6.6f), R("8B", 5880, 7.6f)};
// 7C and 7D start 900 below the first rows, which leaves space in the right column for the note at
// 1275.
constexpr SummaryPlace kFormW[] = {L("1A", 825, 1.0f), L("7C", 1725, 2.5f), L("8A", 2525, 3.5f),
                                   R("1B", 825, 1.0f), R("7D", 1725, 2.5f), R("8B", 2525, 3.5f)};
constexpr SummaryPlace kFormX[] = {L("1A", 825, 1.0f),  L("4", 1425, 1.8f), L("7C", 2025, 2.6f),
                                   L("8A", 2825, 3.8f), R("1B", 825, 1.0f), R("7D", 2025, 2.6f),
                                   R("8B", 2825, 3.8f)};
// Tighter than form C, with steps of 500 from 1C to 5A, so 8A stands at 5065 and not at 5380. The
// separator and the second heading move up accordingly in kOneColumnOfFormY.
constexpr SummaryPlace kFormY[] = {
    L("1A", 925, 1.0f),    L("1C", 1525, 1.78f),  L("1E", 2025, 2.56f), L("4", 2525, 3.34f),
    L("5A", 3025, 4.12f),  L("6A", 3625, 4.9f),   L("7C", 4225, 5.68f), L("8A", 5065, 6.68f),
    L("1B", 6060, 8.06f),  L("1D", 6560, 8.84f),  L("1F", 7060, 9.62f), L("5B", 7660, 10.4f),
    L("6B", 8260, 11.18f), L("7D", 8860, 11.96f), L("8B", 9710, 12.96f)};
constexpr SummaryPlace kFormZ[] = {L("1A", 825, 1.0f),  L("1C", 1425, 1.8f), L("1E", 2025, 2.6f),
                                   L("7C", 2625, 3.4f), L("8A", 3450, 4.6f), R("1B", 825, 1.0f),
                                   R("1D", 1425, 1.8f), R("1F", 2025, 2.6f), R("7D", 2625, 3.4f),
                                   R("8B", 3450, 4.6f)};

// A form type without a summary has no rows.
constexpr std::span<const SummaryPlace> kNone;

constexpr FormTypeEntry<std::span<const SummaryPlace>> kPlaces[] = {
    {enS30_A, kFormA}, {enS30_B, kFormB}, {enS30_C, kFormC}, {enS30_D, kFormD}, {enS30_F, kFormF},
    {enS30_G, kFormG}, {enS30_I, kNone},  {enS30_J, kFormJ}, {enS30_N, kNone},  {enS30_P, kFormP},
    {enS30_Q, kNone},  {enS30_U, kFormU}, {enS30_V, kFormV}, {enS30_W, kFormW}, {enS30_X, kFormX},
    {enS30_Y, kFormY}, {enS30_Z, kFormZ},
};
// Checked while compiling, so form types without a summary keep their kNone entry in the table.
static_assert(KeyedByFormType(kPlaces), "the summary's rows of each form type, in its place");

constexpr const char* kOption3Note = "Do not complete if using GST instalment amount (Option 3)";
constexpr const char* kLeaveBlankNote =
    "If you are using GST Option 3 leave 1B, 1C, 1D, 1E, 1F blank";

// Side by side under the title band; the note under 1B, where 1D would stand.
constexpr SummaryForm kTwoColumnsWithNote{.owingLeft = 150,
                                          .owingTop = 450,
                                          .owedLeft = 6975,
                                          .owedTop = 450,
                                          .note = kOption3Note,
                                          .noteLeft = 7050,
                                          .noteTop = 1275,
                                          .title = true,
                                          .owedBarTop = 0,
                                          .separatorTop = 0};
// Without the note: forms G, P, V and Z have row 1D at 1425 in the right column, where a note 240
// high at 1275 would run into it, and form J has no GST rows at all.
constexpr SummaryForm kTwoColumns{.owingLeft = 150,
                                  .owingTop = 450,
                                  .owedLeft = 6975,
                                  .owedTop = 450,
                                  .note = nullptr,
                                  .noteLeft = 0,
                                  .noteTop = 0,
                                  .title = true,
                                  .owedBarTop = 0,
                                  .separatorTop = 0};
// White headings on two bars, no title band.
constexpr SummaryForm kBarsOfFormB{.owingLeft = 150,
                                   .owingTop = 60,
                                   .owedLeft = 150,
                                   .owedTop = 2460,
                                   .note = nullptr,
                                   .noteLeft = 0,
                                   .noteTop = 0,
                                   .title = false,
                                   .owedBarTop = 2400,
                                   .separatorTop = 0};
// One column: the note under the title band, a line between the owe and the owed rows.
constexpr SummaryForm kOneColumnOfFormC{.owingLeft = 150,
                                        .owingTop = 600,
                                        .owedLeft = 150,
                                        .owedTop = 5920,
                                        .note = kLeaveBlankNote,
                                        .noteLeft = 150,
                                        .noteTop = 390,
                                        .title = true,
                                        .owedBarTop = 0,
                                        .separatorTop = 5830};
// Differs from form C only in the second heading and the separator, which stand between 8A at 5065
// and 1B at 6060.
constexpr SummaryForm kOneColumnOfFormY{.owingLeft = 150,
                                        .owingTop = 600,
                                        .owedLeft = 150,
                                        .owedTop = 5690,
                                        .note = kLeaveBlankNote,
                                        .noteLeft = 150,
                                        .noteTop = 390,
                                        .title = true,
                                        .owedBarTop = 0,
                                        .separatorTop = 5580};
// clang-format on

}  // namespace

// A style with no entry, such as enS30_NoStyle, gives the same empty span as a form type without a
// summary, so callers need only test for empty.
std::span<const SummaryPlace> SummaryPlacesOf(enumStyle30 style) {
    const auto* places = EntryOf(kPlaces, style);
    return places ? *places : kNone;
}

// The same cell can start in different columns: 5B gives 5940, 2025 on form A but 150, 2900 on
// form B. Only row cells are in the tables, so the link cell 7Z is not found.
std::optional<SummaryRowStart> SummaryRowStartOf(enumStyle30 style, std::string_view cell) {
    for (const SummaryPlace& place : SummaryPlacesOf(style))
        if (place.cell == cell)
            return SummaryRowStart{place.right ? kRightColumn : kLeftColumn, place.top};
    return std::nullopt;
}

// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// new form type here. The styles that break must be those without rows in kPlaces: LayOut goes by
// this pointer, while FirstControl and LastControl go by the row list.
const SummaryForm* SummaryFormOf(enumStyle30 style) {
    switch (style) {
        case enS30_A:
        case enS30_D:
        case enS30_F:
        case enS30_U:
        case enS30_W:
        case enS30_X:
            return &kTwoColumnsWithNote;
        case enS30_G:
        case enS30_J:
        case enS30_P:
        case enS30_V:
        case enS30_Z:
            return &kTwoColumns;
        case enS30_B:
            return &kBarsOfFormB;
        case enS30_C:
            return &kOneColumnOfFormC;
        case enS30_Y:
            return &kOneColumnOfFormY;
        case enS30_I:
        case enS30_N:
        case enS30_Q:
        case enS30_NoStyle:
            break;
    }
    return nullptr;
}

}  // namespace Panora93
