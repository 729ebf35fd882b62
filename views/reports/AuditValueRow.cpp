/*
 * Decides what the value row of an audit report field contains and where each piece stands,
 * without drawing it. AuditValueRowItems hands the field to the rules of the summary or the
 * detailed layout, which test it against groups of cells until one matches. Columns then builds a
 * row of several amounts, Single a label with one value. The result depends on the arguments
 * alone, so the report can ask for a row to measure it before it is drawn.
 */
#include "views/reports/AuditValueRow.h"

#include <initializer_list>
#include <optional>

#include "data/cells/CellGroups.h"

namespace Panora93 {

namespace {

using Items = std::vector<AuditRowItem>;
using A = AuditAmount;
using Slot = std::optional<AuditAmount>;

// An amount column: where its rule starts and where the amount ends.
struct Column {
    float ruleFrom;
    float end;
};
// The second and third columns end at 16.15 and 19, the same places where the summary rules put a
// lone value.
constexpr Column kSummaryColumns[] = {{10.15f, 13}, {13.25f, 16.15f}, {16.4f, 19}};
constexpr Column kDetailedColumns[] = {
    {10.25f, 15.5f}, {15.75f, 18.5f}, {18.75f, 21.5f}, {21.75f, 24.5f}, {24.75f, 27.5f}};

constexpr float kLabelLeft = 2;
constexpr float kTotalLabelEnd = 9;
constexpr float kDetailedReasonLeft = 10;

bool IsOneOf(const std::string& field, std::initializer_list<const char*> cells) {
    for (const char* cell : cells)
        if (field == cell) return true;
    return false;
}

bool IsGSTWorksheetField(const std::string& field) {
    if (field.size() < 2 || field[0] != 'G') return false;
    // G1 to G20 pass, G21 and G24 do not. What follows the G must start with a number, as
    // std::stoi throws otherwise.
    const int number = std::stoi(field.substr(1));
    return number >= 1 && number <= 20;
}

// A label and the amounts in the columns, each under a short rule when ruled.
template <std::size_t N>
Items Columns(const Column (&columns)[N], std::initializer_list<Slot> slots, bool totalRow,
              bool ruled, bool movedDown) {
    // There must be no more slots than columns, since the slot's position is used as the column
    // index unchecked.
    Items items;
    if (movedDown) items.push_back({AuditRowItem::MoveDown});
    if (totalRow)
        items.push_back({AuditRowItem::LabelRight, kTotalLabelEnd});
    else
        items.push_back({AuditRowItem::LabelLeft, kLabelLeft});
    std::size_t column = 0;
    for (const Slot& slot : slots) {
        if (slot) {
            if (ruled)
                items.push_back(
                    {AuditRowItem::Rule, columns[column].end, columns[column].ruleFrom});
            items.push_back({AuditRowItem::Amount, columns[column].end, 0, *slot});
        }
        // An empty slot still uses up its column. T1 in the summary layout has amounts ending at
        // 13 and 19 and nothing at 16.15.
        ++column;
    }
    return items;
}

// The amount matters for the Amount kind only; rates and reasons leave it at its default.
Items Single(AuditRowItem::Kind kind, float x, AuditAmount amount = A::Reported) {
    return {{AuditRowItem::LabelLeft, kLabelLeft}, {kind, x, 0, amount}};
}

Items SummaryItems(const std::string& field, bool links) {
    const auto total = [](std::initializer_list<Slot> slots) {
        return Columns(kSummaryColumns, slots, true, true, false);
    };
    if (field == "T1") return total({A::Inc, std::nullopt, A::Reported});
    if (field == "7D")
        return links ? total({A::Inc, A::Reported}) : Single(AuditRowItem::Amount, 19);
    if (Quorvan93::kRateCells.Has(field)) return Single(AuditRowItem::Rate, 19);
    if (IsOneOf(field, {"T4", "G24"})) return Single(AuditRowItem::ReasonRight, 19);
    if (IsOneOf(field, {"F1", "F2", "F3"})) return Single(AuditRowItem::Amount, 16.15f);
    if (field == "F4") return Single(AuditRowItem::ReasonRight, 16.15f);
    if (Quorvan93::kWETAndLCTCells.Has(field))
        return links ? total({A::Inc, A::Reported, A::Tax}) : Single(AuditRowItem::Amount, 19);
    if (Quorvan93::kWithholdingAmountCells.Has(field)) return total({A::Ex, A::Reported, A::Tax});
    if (IsGSTWorksheetField(field)) return total({A::Calc, A::Reported, A::GSTTax});
    // Every other field shows its reported value alone.
    return Single(AuditRowItem::Amount, 19);
}

Items DetailedItems(const std::string& field, bool links) {
    const auto total = [](std::initializer_list<Slot> slots) {
        // Detailed total rows start lower, which the summary ones do not.
        return Columns(kDetailedColumns, slots, true, true, true);
    };
    if (field == "T1" || (field == "7D" && links))
        return total({A::Calc, A::Rounding, A::Reported, A::Manual});
    if (Quorvan93::kRateCells.Has(field)) return Single(AuditRowItem::Rate, 21.5f);
    if (Quorvan93::kReasonCodeCells.Has(field))
        return Single(AuditRowItem::ReasonLeft, kDetailedReasonLeft);
    // Without linked records the same five amounts stay in their columns and the row still moves
    // down, but it gets the plain caption and no rules.
    if (IsGSTWorksheetField(field))
        return links ? total({A::Calc, A::Rounding, A::Reported, A::Manual, A::GSTTax})
                     : Columns(kDetailedColumns,
                               {A::Calc, A::Rounding, A::Reported, A::Manual, A::GSTTax}, false,
                               false, true);
    if (Quorvan93::kWithholdingAmountCells.Has(field))
        return total({A::Ex, A::Rounding, A::Reported, A::Manual, A::Tax});
    if (Quorvan93::kWETAndLCTCells.Has(field) && links)
        return total({A::Calc, A::Rounding, A::Reported, A::Manual, A::Tax});
    // Every other field shows its reported value alone.
    return Single(AuditRowItem::Amount, 21.5f);
}

}  // namespace

// The report also searches this list for MoveDown when it works out the room a total needs, so the
// item must be present whenever the row drops.
std::vector<AuditRowItem> AuditValueRowItems(const std::string& field, bool links, bool detailed) {
    return detailed ? DetailedItems(field, links) : SummaryItems(field, links);
}

}  // namespace Panora93
