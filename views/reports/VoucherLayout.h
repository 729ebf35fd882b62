#pragma once
// The fonts, places and rows of the record-transaction voucher, in cm on the normal page.

#include <cstdint>

#include "tools/CanvasTypes.h"

namespace Panora93::voucherlayout {

inline const Canvora93::CanvasFont kBoldFont{"Times New Roman", 10, true};
inline const Canvora93::CanvasFont kPlainFont{"Times New Roman", 10};

// A page ends once the writing position passes this (scaled by the printable proportion).
inline constexpr float kPageLimit = 28;

inline constexpr float kTableLeft = 2;
inline constexpr float kTableWidth = 17;
inline constexpr float kRowHeight = 0.5f;
inline constexpr float kTitleLeft = 2.25f;
// Plain white: white text on the black title bar and column heading.
inline constexpr std::uint32_t kWhiteText = 0x00FFFFFF;
inline constexpr std::uint32_t kGrey = 0x00C0C0C0;
inline constexpr std::uint32_t kTotalsGrey = 0x00808080;
inline constexpr std::uint32_t kBoxWhite = 0x02FFFFFF;
inline constexpr std::uint32_t kMemoWhite = 0x00FFFFFF;

// The amount in words goes over to figures when its words would not end a quarter
// centimetre inside the voucher's frame (the table's right edge).
inline constexpr const char* kCentsText = " Dollars and 0 Cents";
inline constexpr float kCompanyLeft = 13;
inline constexpr float kCompanyWidth = 5;

inline constexpr float kWordsLeft = 5.5f;
inline constexpr double kWordsWidth = kTableLeft + kTableWidth - 0.25f - kWordsLeft;

struct VoucherBox {
    float left = 0;
    float width = 0;  // 0: no box
    float height = 0;
    std::uint32_t fill = 0;
};
struct VoucherLabel {
    float x = 0;  // the label ends here
    const char* text = nullptr;
};
struct VoucherValue {
    enum Kind { Literal, Amount, Date, Words, Memo };
    float x = 0;  // the value starts here; 0: no value
    Kind kind = Literal;
    const char* text = "";
};
struct VoucherRow {
    VoucherBox boxes[2];
    VoucherLabel labels[2];
    VoucherValue values[2];
    // The company's name, italic and underlined, where the payment is signed for.
    bool company = false;
    float advance = 0;
};

inline constexpr float kLabelEnd = 5.25f;
inline constexpr float kValueLeft = 5.75f;
inline constexpr float kRightLabelEnd = 14.75f;
inline constexpr float kRightValueLeft = 15.25f;
inline constexpr VoucherBox kFieldBox{5.5f, 7, 0.5f, kBoxWhite};
inline constexpr VoucherBox kRightBox{15, 3, 0.5f, kBoxWhite};
inline constexpr VoucherBox kMemoBox{5.5f, 7, 0.5f, kMemoWhite};
inline constexpr const char* kTaxOffice = "Australian Taxation Office";

inline constexpr VoucherRow kReceiveMoneyRows[] = {
    {{{2, 17, 5.0f, kGrey}}, {}, {}, false, 0.5f},
    {{kFieldBox, kRightBox},
     {{kLabelEnd, "Payor : "}, {kRightLabelEnd, "ID # : "}},
     {{kValueLeft, VoucherValue::Literal, kTaxOffice},
      {kRightValueLeft, VoucherValue::Literal, "1"}},
     false,
     0.75f},
    {{kFieldBox, kRightBox},
     {{kLabelEnd, "Amount received : "}, {kRightLabelEnd, "Date : "}},
     {{kValueLeft, VoucherValue::Amount}, {kRightValueLeft, VoucherValue::Date}},
     false,
     0.75f},
    {{kFieldBox}, {{kLabelEnd, "Payment method : "}}, {}, false, 0.75f},
    {{kMemoBox}, {{kLabelEnd, "Memo : "}}, {{kValueLeft, VoucherValue::Memo}}, false, 0.75f},
};

inline constexpr VoucherRow kSpendMoneyRows[] = {
    {{{2, 17, 4.75f, kGrey}}, {}, {}, false, 0.5f},
    {{kFieldBox, kRightBox},
     {{kLabelEnd, "Card : "}, {kRightLabelEnd, "Cheque No : "}},
     {{kValueLeft, VoucherValue::Literal, kTaxOffice},
      {kRightValueLeft, VoucherValue::Literal, "1"}},
     false,
     0.75f},
    {{{5.5f, 7, 1.0f, kBoxWhite}, kRightBox},
     {{kLabelEnd, "Payee : "}, {kRightLabelEnd, "Date : "}},
     {{kValueLeft, VoucherValue::Literal, kTaxOffice}, {kRightValueLeft, VoucherValue::Date}},
     false,
     0.75f},
    {{kRightBox},
     {{kRightLabelEnd, "Amount : "}},
     {{kRightValueLeft, VoucherValue::Amount}},
     false,
     0.5f},
    {{}, {}, {{kWordsLeft, VoucherValue::Words}}, false, 0.75f},
    {{kMemoBox}, {{kLabelEnd, "Memo : "}}, {{kValueLeft, VoucherValue::Memo}}, true, 1.0f},
};

// The allocation table: its columns (left, width) and where their texts stand; the account
// and name texts keep a quarter centimetre inside their boxes.
inline constexpr float kAllocationColumns[][2] = {{2, 2}, {4, 8}, {12, 3}, {15, 2}, {17, 2}};
inline constexpr float kAccountTextLeft = 2.25f;
inline constexpr float kAccountTextRoom = 2 - 0.5f;
inline constexpr float kNameTextLeft = 4.25f;
inline constexpr float kNameTextRoom = 8 - 0.5f;
inline constexpr float kAmountTextEnd = 14.75f;
// The dashes in the job and tax columns.
inline constexpr float kDashLefts[] = {15.5f, 17.5f};
inline constexpr float kDashWidth = 1.0f;

}  // namespace Panora93::voucherlayout
