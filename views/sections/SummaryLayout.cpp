#include "views/sections/SummaryLayout.h"

#include <array>
#include <cstddef>

namespace Panora93 {

namespace {

using namespace Quorvan93;

// The form types with a summary, in the order of the columns of kStarts.
constexpr std::array kForms = {enS30_A, enS30_B, enS30_C, enS30_D, enS30_F, enS30_G, enS30_J,
                               enS30_P, enS30_U, enS30_V, enS30_W, enS30_X, enS30_Y, enS30_Z};

struct Start {
    int top = 0;  // 0: the row is hidden
    bool right = false;
};

constexpr Start L(int top) { return {top, false}; }
constexpr Start R(int top) { return {top, true}; }
// A row the form type does not show.
constexpr Start no{};

constexpr int kLeftColumn = 150;
constexpr int kRightColumn = 5940;

struct RowStarts {
    std::string_view cell;
    std::array<Start, kForms.size()> starts;
};

// clang-format off
constexpr RowStarts kStarts[] = {
    //       A        B        C        D        F        G        J        P        U        V        W        X        Y        Z
    {"1A", {L(825),  no,      L(925),  L(825),  L(825),  L(825),  no,      L(825),  L(825),  L(825),  L(825),  L(825),  L(925),  L(825)}},
    {"1C", {no,      no,      L(1525), no,      no,      L(1425), no,      L(1425), no,      L(1425), no,      no,      L(1525), L(1425)}},
    {"1E", {no,      no,      L(2125), no,      no,      L(2025), no,      L(2025), no,      L(2025), no,      no,      L(2025), L(2025)}},
    {"2A", {no,      no,      no,      no,      no,      no,      no,      L(3450), no,      no,      no,      no,      no,      no}},
    {"4",  {L(1425), no,      L(2725), no,      L(1425), L(2625), L(825),  no,      L(1425), L(2625), no,      L(1425), L(2525), no}},
    {"5A", {L(2025), L(435),  L(3325), no,      no,      L(3225), L(1425), no,      L(2025), L(3225), no,      no,      L(3025), no}},
    {"6A", {no,      no,      L(3925), no,      no,      L(3825), L(2025), no,      no,      L(3825), no,      no,      L(3625), no}},
    {"7",  {L(2625), L(1035), L(4525), no,      no,      L(4425), L(2625), no,      no,      no,      no,      no,      no,      no}},
    {"7A", {no,      no,      no,      no,      no,      L(5025), no,      no,      no,      L(4425), no,      no,      no,      no}},
    {"7C", {no,      no,      no,      no,      no,      no,      no,      no,      L(2625), L(5025), L(1725), L(2025), L(4225), L(2625)}},
    {"8A", {L(3480), L(1890), L(5380), no,      L(2355), L(5880), L(3480), no,      L(3480), L(5880), L(2525), L(2825), L(5065), L(3450)}},
    {"1B", {R(825),  no,      L(6310), R(825),  R(825),  R(825),  no,      R(825),  R(825),  R(825),  R(825),  R(825),  L(6060), R(825)}},
    {"1D", {no,      no,      L(6910), no,      no,      R(1425), no,      R(1425), no,      R(1425), no,      no,      L(6560), R(1425)}},
    {"1F", {no,      no,      L(7510), no,      no,      R(2025), no,      R(2025), no,      R(2025), no,      no,      L(7060), R(2025)}},
    {"1H", {no,      no,      no,      no,      no,      no,      no,      R(2625), no,      no,      no,      no,      no,      no}},
    {"2B", {no,      no,      no,      no,      no,      no,      no,      R(3450), no,      no,      no,      no,      no,      no}},
    {"5B", {R(2025), L(2900), L(8210), no,      no,      R(3225), R(1425), no,      R(2025), R(3225), no,      no,      L(7660), no}},
    {"6B", {no,      no,      L(8810), no,      no,      R(3825), R(2025), no,      no,      R(3825), no,      no,      L(8260), no}},
    {"7D", {no,      no,      no,      no,      no,      no,      no,      no,      R(2625), R(5025), R(1725), R(2025), L(8860), R(2625)}},
    {"8B", {R(3480), no,      L(9665), no,      no,      R(5880), R(3480), no,      R(3480), R(5880), R(2525), R(2825), L(9710), R(3450)}},
};

constexpr const char* kOption3Note = "Do not complete if using GST instalment amount (Option 3)";
constexpr const char* kLeaveBlankNote =
    "If you are using GST Option 3 leave 1B, 1C, 1D, 1E, 1F blank";

// Side by side under the title band; the note under 1B, where 1D would stand.
constexpr SummaryForm kTwoColumnsWithNote{
    .owingLeft = 150, .owingTop = 450, .owedLeft = 6975, .owedTop = 450,
    .note = kOption3Note, .noteLeft = 7050, .noteTop = 1275,
    .title = true, .owedBarTop = 0, .separatorTop = 0, .firstRow = "1A", .lastRow = "8B"};
constexpr SummaryForm kTwoColumns{
    .owingLeft = 150, .owingTop = 450, .owedLeft = 6975, .owedTop = 450,
    .note = nullptr, .noteLeft = 0, .noteTop = 0,
    .title = true, .owedBarTop = 0, .separatorTop = 0, .firstRow = "1A", .lastRow = "8B"};
// White headings on two bars, no title band.
constexpr SummaryForm kFormB{
    .owingLeft = 150, .owingTop = 60, .owedLeft = 150, .owedTop = 2460,
    .note = nullptr, .noteLeft = 0, .noteTop = 0,
    .title = false, .owedBarTop = 2400, .separatorTop = 0, .firstRow = "5A", .lastRow = "5B"};
// One column: the note under the title band, a line between the owe and the owed rows.
constexpr SummaryForm kFormC{
    .owingLeft = 150, .owingTop = 600, .owedLeft = 150, .owedTop = 5920,
    .note = kLeaveBlankNote, .noteLeft = 150, .noteTop = 390,
    .title = true, .owedBarTop = 0, .separatorTop = 5830, .firstRow = "1A", .lastRow = "8B"};
constexpr SummaryForm kFormY{
    .owingLeft = 150, .owingTop = 600, .owedLeft = 150, .owedTop = 5690,
    .note = kLeaveBlankNote, .noteLeft = 150, .noteTop = 390,
    .title = true, .owedBarTop = 0, .separatorTop = 5580, .firstRow = "1A", .lastRow = "8B"};
// clang-format on

constexpr SummaryForm WithEnds(SummaryForm form, const char* first, const char* last) {
    form.firstRow = first;
    form.lastRow = last;
    return form;
}

constexpr SummaryForm kFormsDF = WithEnds(kTwoColumnsWithNote, "1A", "1B");
constexpr SummaryForm kFormJ = WithEnds(kTwoColumns, "4", "8B");
constexpr SummaryForm kFormP = WithEnds(kTwoColumns, "1A", "2B");

std::optional<std::size_t> ColumnOf(enumStyle30 style) {
    for (std::size_t column = 0; column < kForms.size(); ++column)
        if (kForms[column] == style) return column;
    return std::nullopt;
}

}  // namespace

std::optional<SummaryRowStart> SummaryRowStartOf(enumStyle30 style, std::string_view cell) {
    const auto column = ColumnOf(style);
    if (!column) return std::nullopt;
    for (const RowStarts& row : kStarts) {
        if (row.cell != cell) continue;
        const Start start = row.starts[*column];
        if (start.top == 0) return std::nullopt;
        return SummaryRowStart{start.right ? kRightColumn : kLeftColumn, start.top};
    }
    return std::nullopt;
}

const SummaryForm* SummaryFormOf(enumStyle30 style) {
    switch (style) {
        case enS30_A:
        case enS30_U:
        case enS30_W:
        case enS30_X:
            return &kTwoColumnsWithNote;
        case enS30_D:
        case enS30_F:
            return &kFormsDF;
        case enS30_G:
        case enS30_V:
        case enS30_Z:
            return &kTwoColumns;
        case enS30_J:
            return &kFormJ;
        case enS30_P:
            return &kFormP;
        case enS30_B:
            return &kFormB;
        case enS30_C:
            return &kFormC;
        case enS30_Y:
            return &kFormY;
        case enS30_I:
        case enS30_N:
        case enS30_Q:
        case enS30_NoStyle:
            break;
    }
    return nullptr;
}

}  // namespace Panora93
