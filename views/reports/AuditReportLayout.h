#pragma once
// The fonts and the places the audit report draws its parts in, in cm on the normal page.

#include "tools/CanvasTypes.h"

namespace Panora93::auditlayout {

inline const Canvora93::CanvasFont kTitleFont{"Arial", 12, true};
inline const Canvora93::CanvasFont kHeadingFont{"Arial", 9, true};
inline const Canvora93::CanvasFont kBodyFont{"Arial", 9};

// Room asked for before the first field of a section and before any other field.
inline constexpr float kRoomForSection = 4;
inline constexpr float kRoomForField = 2;

inline constexpr float kLeft = 2;
inline constexpr float kDescriptionLeft = 3.35f;

// Advances of the writing position.
inline constexpr float kBeforeField = 1;
inline constexpr float kAfterTitle = 0.35f;
inline constexpr float kSettingLineStep = 0.35f;
inline constexpr float kAfterSettings = 0.75f;
inline constexpr float kHeadingRuleDrop = 0.75f;
inline constexpr float kAfterHeadings = 1.25f;
inline constexpr float kAfterCaption = 0.4f;
inline constexpr float kAfterRow = 0.4f;
inline constexpr float kAfterLinkedRows = 0.35f;
inline constexpr float kValueRowDrop = 0.35f;

// The right ends of the rate, amount and tax columns of the linked rows.
struct RowColumns {
    float rate;
    float amount;
    float tax;
};
inline constexpr RowColumns kSummaryRowColumns{9.9f, 13, 19};
inline constexpr RowColumns kDetailedRowColumns{10, 15.5f, 27.5f};

// Where each of the eight column heading slots stands; H0 and H1 start there, the others end
// there. The summary layout has six slots.
struct HeadingPlace {
    float detailed;
    float summary;
};
inline constexpr HeadingPlace kHeadingPlaces[8] = {
    {2, 2},          {3.35f, 3.35f}, {10, 9.9f}, {15.5f, 13},
    {18.5f, 16.15f}, {21.5f, 19},    {24.5f, 0}, {27.5f, 0},
};
inline constexpr float kSummaryRuleWidth = 17;
inline constexpr float kDetailedRuleWidth = 25.5f;

}  // namespace Panora93::auditlayout
