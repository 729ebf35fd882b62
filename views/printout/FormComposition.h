#pragma once
// What each page of the printed form carries, form type by form type: the height of the page's
// background box and the sections drawn on it at their places. Page 1 always starts with the
// form-type letter and the front heading; the GST worksheet page, where a form type has one,
// follows the form pages.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "data/model/Enums.h"

namespace Panora93 {

enum class PrintedSection {
    GSTHeader,
    GSTOption1,
    GSTOption2,
    GSTOption3,
    OrMark,
    Withholding,
    InstalmentHeader,
    InstalmentOption1,
    InstalmentOption2,
    FBTInstalment,
    Summary,
    PaymentOrRefund,
    PaymentAdvice,
    AnnualReturnNotes,
    SummaryNotes,
    InformationReportNotes,
    BackPageFoot,
};

struct PlacedSection {
    PrintedSection section{};
    float left = 0;
    float top = 0;
    // The instalment options: 0 in one piece, 1 the continuation on form B's back page.
    std::int32_t part = 0;
};

// Up to kCapacity items, written out in a table the compiler builds, so that it can check the
// table's keys; one more than kCapacity does not compile.
template <typename T, std::size_t kCapacity>
class FixedList {
public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> items) {
        for (const T& item : items) items_.at(count_++) = item;
    }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr const T& operator[](std::size_t index) const { return items_[index]; }

private:
    std::array<T, kCapacity> items_{};
    std::size_t count_ = 0;
};

// The sections of one page, at most eight.
using PageSections = FixedList<PlacedSection, 8>;

struct FormPage {
    float background = 0;  // height of the background box in cm
    PageSections sections;
};

enum class WorksheetRule { Never, UnlessOption3, Always };

struct FormComposition {
    FixedList<FormPage, 2> pages;
    WorksheetRule worksheet = WorksheetRule::Never;
    // Where the worksheet page is drawn.
    float worksheetLeft = 1;
    float worksheetTop = 2;
};

// The composition of a form type; none for a value without a form type's row.
const FormComposition* CompositionOf(Quorvan93::enumStyle30 style);

}  // namespace Panora93
