#pragma once
// The summary's twenty rows as designed, and the one flow rule that places a row's controls
// from where the row starts: caption, help button, "$" sign, field, then the Setup and Link
// buttons beside the field, the account label under it and the rule above a total.

#include <span>
#include <string_view>

#include "platform/qt/Twips.h"

namespace Panora93 {

struct SummaryRow {
    std::string_view cell;
    // Shown only until the statement's own caption replaces it.
    std::string_view caption;
    int labelWidth;
    int labelHeight;
    bool setup = false;
    // The cell the row's Link button opens (7D links at the separate cell 7Z); empty: none.
    std::string_view link = "";
    // The row shows the account its link documents under the field.
    bool account = false;
    // The rule above a total row: its designed ends; a row without one has 0 for both.
    int ruleX1 = 0;
    int ruleX2 = 0;
};

// In the order the rows are laid out: amounts owed to the ATO, then amounts it owes.
std::span<const SummaryRow> SummaryRows();

// Where each control of a row stands when the row starts at (left, top).
struct SummaryRowPlaces {
    platform::TwipRect label;
    platform::TwipRect help;
    platform::TwipRect sign;
    platform::TwipRect account;
    platform::TwipRect field;
    platform::TwipRect setup;
    platform::TwipRect link;
    platform::TwipRect rule;
};

SummaryRowPlaces FlowRow(const SummaryRow& row, int left, int top);

// Sizes the flow reads; nothing changes them at run time.
inline constexpr int kSummaryHelpWidth = 495;
inline constexpr int kSummaryButtonHeight = 360;
inline constexpr int kSummarySignSize = 255;
inline constexpr int kSummaryFieldWidth = 1815;
inline constexpr int kSummaryFieldHeight = 390;
inline constexpr int kSummaryAccountHeight = 240;
inline constexpr int kSummarySetupWidth = 615;
// Rules above the totals are two pixels thick.
inline constexpr int kSummaryRuleHeight = 30;

}  // namespace Panora93
