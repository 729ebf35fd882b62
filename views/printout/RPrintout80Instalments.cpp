// The PAYG income tax instalment section of the printed form: its heading, option 1 (pay the
// instalment amount) and option 2 (instalment income times rate). An option's box shows its
// mark and amounts only when it is the statement's option and the period has the section. Form B
// prints each option's first amount on the front and the rest on its back page (part 1), under a
// bar with the option's short title.

#include <algorithm>
#include <string>
#include <vector>

#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "tools/clsCanvas.h"
#include "views/printout/FormItems.h"
#include "views/printout/RPrintout80.h"
#include "views/sections/InstalmentSectionForm.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

struct InstalmentField {
    std::string cell;
    float y;
};

// A note of an option, in Arial Narrow 10 bold; the "OR" between the rates in Arial Narrow 8.
struct InstalmentText {
    float x;
    float y;
    const char* text;
    eAlign align = AlignLeft;
    bool small = false;
};

// What an option's box holds: its height (0: no box), its fields at x 0, and its texts.
struct InstalmentOptionLayout {
    float boxHeight = 0;
    std::vector<InstalmentField> fields;
    std::vector<InstalmentText> texts;
};

namespace {

constexpr float kOptionWidth = 9;
// A note keeps this far from the box's edges.
constexpr float kNoteMargin = 0.1f;
// How far below its top an option printed without a box may reach.
constexpr float kNoBoxDepth = 5;

const char* UnitOf(const std::string& cell) {
    if (cell == "T2" || cell == "T3") return "%";
    if (cell == "T4") return "";
    return "$";
}

struct Notes {
    float boxHeight = 0;
    const char* first = "";
    const char* second = "";
};

// How a form type prints the section: on its front page; in the annual form's own layout; or,
// on form B, each option's first amount on the front and its variation on the back page.
enum class Arrangement { Front, AnnualForm, SplitToBackPage };

// The section of one form type: its arrangement and the notes of each option. Form B's back
// page has notes of its own.
struct InstalmentForm {
    Arrangement arrangement{};
    Notes option1;
    Notes option2;
    Notes option1Back{0, "", ""};
    Notes option2Back{0, "", ""};
};

// One instalment section form a row.
InstalmentForm InstalmentFormOf(enumStyle30 style) {
    const std::optional<InstalmentSectionForm> form = InstalmentSectionFormOf(style);
    if (!form) return {Arrangement::Front, {0, "", ""}, {0, "", ""}};
    switch (*form) {
        case InstalmentSectionForm::A:
            return {Arrangement::Front,
                    {5,
                     "Write this amount at 5A in\r\nsummary below OR if varying this amount, "
                     "complete T8 T9 T4",
                     "Write the T9 amount at 5A in summary below"},
                    {5.5f, "Write the T11 amount at 5A in summary below", ""}};
        case InstalmentSectionForm::B:
            return {Arrangement::SplitToBackPage,
                    {2, "Write this amount at 5A.", ""},
                    {3, "Write the result of T1 x T2 at 5A.", ""},
                    {0, "If varying the T7 amount, complete T8 T9 T4",
                     "Write the T9 amount at 5A on the front"},
                    {0, "Write the T11 amount at 5A on the front", ""}};
        case InstalmentSectionForm::C:
            return {Arrangement::Front,
                    {5,
                     "Write this amount at 5A in summary\r\nOR if varying this amount, complete "
                     "T8 T9 T4",
                     "Write the T9 amount at\r\n5A in summary"},
                    {5.5f, "Write the T11 amount\r\nat 5A in summary", ""}};
        case InstalmentSectionForm::OverThePage:
            return {Arrangement::Front,
                    {5,
                     "Write this amount at 5A in summary over the page\r\nOR if varying this "
                     "amount, complete T8 T9 T4",
                     "Write the T9 amount at 5A in summary over the page"},
                    {5.5f, "Write the T11 amount at 5A in summary over the page", ""}};
        case InstalmentSectionForm::Annual:
            return {Arrangement::AnnualForm,
                    {5,
                     "If you wish to pay the amount at T5, write that amount at 5A below\r\nOR "
                     "if you are varying thjis amount, complete T6 and T4",
                     "Write the T6 amount at 5A below"},
                    {5, "Write the T11 amount at 5A below", ""}};
    }
    return {Arrangement::Front, {0, "", ""}, {0, "", ""}};
}

enum class Layout { AnnualForm, BackPage, Front };

Layout LayoutFor(const InstalmentForm& form, std::int32_t part) {
    if (form.arrangement == Arrangement::AnnualForm) return Layout::AnnualForm;
    return part == 1 ? Layout::BackPage : Layout::Front;
}

// Only form B has a back page of its own notes.
const Notes& NotesFor(const InstalmentForm& form, std::int32_t option, std::int32_t part) {
    const bool back = part == 1 && form.arrangement == Arrangement::SplitToBackPage;
    if (option == 1) return back ? form.option1Back : form.option1;
    return back ? form.option2Back : form.option2;
}

InstalmentOptionLayout Option1Layout(const InstalmentForm& form, std::int32_t part) {
    const Notes& notes = NotesFor(form, 1, part);
    InstalmentOptionLayout layout{notes.boxHeight, {}, {}};
    switch (LayoutFor(form, part)) {
        case Layout::AnnualForm:
            layout.fields = {{CellName(kAnnualOptionOneCells.Given()), 0.8f},
                             {CellName(kAnnualOptionOneCells.Varied()), 2.6f},
                             {"T4", 4.2f}};
            layout.texts = {{0.1f, 1.6f, notes.first}, {8.75f, 3.4f, notes.second, AlignRight}};
            break;
        case Layout::BackPage:
            layout.fields = {{"T8", 1.6f}, {"T9", 2.4f}, {"T4", 4.0f}};
            layout.texts = {{0.1f, 0.8f, notes.first}, {0.1f, 3.2f, notes.second}};
            break;
        case Layout::Front:
            layout.fields = {{"T7", 0.75f}};
            // Under the T7 box, which reaches to 1.35.
            layout.texts = {{0.1f, 1.35f, notes.first}};
            // Form B's front carries the amount alone; its variation is on the back page.
            if (form.arrangement != Arrangement::SplitToBackPage) {
                layout.fields.insert(layout.fields.end(), {{"T8", 2}, {"T9", 2.8f}, {"T4", 4.2f}});
                layout.texts.push_back({0.1f, 3.6f, notes.second});
            }
            break;
    }
    return layout;
}

InstalmentOptionLayout Option2Layout(const InstalmentForm& form, std::int32_t part) {
    const Notes& notes = NotesFor(form, 2, part);
    InstalmentOptionLayout layout{notes.boxHeight, {}, {}};
    switch (LayoutFor(form, part)) {
        case Layout::AnnualForm:
            layout.fields = {{"T1", 0.8f}, {"T2", 1.6f}, {"T11", 2.4f}};
            layout.texts = {{8.75f, 3.2f, notes.first, AlignRight}};
            break;
        case Layout::BackPage:
            layout.fields = {{"T3", 1.6f}, {"T11", 2.4f}, {"T4", 4.0f}};
            layout.texts = {{0, 0.8f, "If varying the T2 rate, complete T3 T11 T4"},
                            {0, 3.2f, notes.first}};
            break;
        case Layout::Front:
            layout.fields = {{"T1", 0.8f}, {"T2", 1.6f}};
            if (form.arrangement == Arrangement::SplitToBackPage) {
                layout.texts = {{0.1f, 2.4f, notes.first}};
                break;
            }
            // The varied rate T3 is the alternative to T2.
            layout.texts = {{3, 2.1f, "OR", AlignLeft, true}, {0.1f, 4, notes.first}};
            layout.fields.insert(layout.fields.end(), {{"T3", 2.4f}, {"T11", 3.2f}, {"T4", 4.8f}});
            break;
    }
    return layout;
}

}  // namespace

void RPrintout80::PrintInstalmentHeader(float left, float top) {
    const bool annual = InstalmentFormOf(mStyle).arrangement == Arrangement::AnnualForm;
    PrintTitleBar(
        left, top, annual ? 19 : 9, 0.25f,
        annual ? "Annual PAYG instalment (income tax instalment)" : "PAYG income tax instalment");
    if (!annual)
        PrintPeriodRow(left, top + 0.5f, 9, 0.25f, mStatement->GetPeriodString("H4", true));
    PrintTextIn(mFontNarrowBold, mForeColor, left + 0.25f, top + (annual ? 0.5f : 1.0f),
                "Complete Option 1 OR 2 (indicate one choice with an X)", AlignLeft);
}

void RPrintout80::PrintInstalmentOption1(float left, float top, std::int32_t part) {
    PrintInstalmentOption(left, top, part, 1, "Option 1: PAY a PAYG instalment amount",
                          "Option 1: PAYG instalment amount",
                          Option1Layout(InstalmentFormOf(mStyle), part));
}

void RPrintout80::PrintInstalmentOption2(float left, float top, std::int32_t part) {
    PrintInstalmentOption(
        left, top, part, 2, "Option 2: Calculate PAYG instalment using income x rate",
        "Option 2: PAYG instalment rate", Option2Layout(InstalmentFormOf(mStyle), part));
}

// The box and choice mark, or on form B's back page the bar with the option's short title;
// then the option's fields, filled only when it is the statement's option, and its texts.
void RPrintout80::PrintInstalmentOption(float left, float top, std::int32_t part,
                                        std::int32_t option, const std::string& markCaption,
                                        const std::string& backPageTitle,
                                        const InstalmentOptionLayout& layout) {
    // As on screen: an option is in force only in a period that has the instalment section.
    const bool chosen = mStatement->Header_Instalments()->InstalmentOption() == option &&
                        mStatement->IsUsedSection("H4");
    if (layout.boxHeight > 0)
        mCanvas->PrintSquare(left, top, 9, layout.boxHeight, mForeColor, mBackColor);
    if (part == 0)
        PrintCrossMark(left + 0.1f, top + 0.1f, markCaption, chosen, kBlack);
    else
        PrintTitleBar(left, top, 9, 0, backPageTitle);
    for (const InstalmentField& field : layout.fields)
        PrintCellField(left, top + field.y, field.cell, UnitOf(field.cell), chosen);
    // A note keeps inside the box and above the next field, in a smaller font where the
    // stand-in face needs it.
    const float boxBottom = layout.boxHeight > 0 ? layout.boxHeight : kNoBoxDepth;
    std::vector<CanvasFont> fonts;
    fonts.reserve(layout.texts.size());
    std::vector<FormItem> texts;
    for (const InstalmentText& text : layout.texts) {
        if (!*text.text) continue;
        float below = boxBottom;
        // The small "OR" stands between two rows by design, left of their boxes.
        for (const InstalmentField& field : layout.fields)
            if (field.y > text.y && !text.small) below = std::min(below, field.y);
        const float width =
            text.align == AlignRight ? text.x - kNoteMargin : kOptionWidth - kNoteMargin - text.x;
        fonts.push_back(FontToFit(text.small ? mFontNarrowSmall : mFontNarrowBold, text.text, width,
                                  below - text.y));
        texts.push_back(
            TextItem(text.x, text.y, text.text, text.align, AlignTop, fonts.back(), mForeColor));
    }
    PrintItems(left, top, texts);
}

}  // namespace Panora93
