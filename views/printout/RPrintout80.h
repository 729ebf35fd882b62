#pragma once
// The statement printed as the paper form of its form type, page by page, on a canvas of its
// own: for the preview window or for the printer. A view creates one object per request, calls
// Printout once and takes the canvas when Printout answered true.
//
// Every drawing procedure takes the (left, top) of what it draws in centimetres on the normal
// page and draws at fixed offsets from it, with the printout's canvas, fonts, colours and
// statement. The procedures live in files of their own (RPrintout80<Section>.cpp); the page
// composition of each form type is a table in FormComposition.cpp.

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Enums.h"
#include "tools/CanvasTypes.h"
#include "views/contracts/IColorable.h"

namespace Quorvan93 {
class CData;
class CValue;
}  // namespace Quorvan93
namespace Canvora93 {
class clsCanvas;
}

namespace Panora93 {

struct FormItem;
struct InstalmentOptionLayout;
struct PlacedSection;

class RPrintout80 : public IColorable {
public:
    RPrintout80();
    ~RPrintout80() override;
    RPrintout80(const RPrintout80&) = delete;
    RPrintout80& operator=(const RPrintout80&) = delete;

    // The canvas of the last Printout; none before the first.
    const std::shared_ptr<Canvora93::clsCanvas>& Canvas() const { return mCanvas; }

    // Draws Data as form type Style, for the preview window or on the printer. False when the
    // canvas cannot be drawn on (nothing was drawn) or the form type has no form (a box says
    // so). An error while drawing ends the print job, puts the pointer back and goes on to the
    // caller.
    bool Printout(Quorvan93::CData& Data, Quorvan93::enumStyle30 Style, bool bolPreview);

    // The scheme's colours, given by ApplyStyleColors.
    void BackColor(std::int32_t value) override;
    void ForeColor(std::int32_t value) override;
    void SecondColor(std::int32_t value) override;

private:
    // Lets the printout tests call the drawing procedures one by one.
    friend struct RPrintout80TestAccess;

    // Colours the printed form uses besides its scheme.
    static constexpr std::uint32_t kBlack = 0x02000000;
    static constexpr std::uint32_t kWhite = 0x02FFFFFF;

    // The pages of the form type, one after the other.
    void ComposePages();
    void PrintPlaced(const PlacedSection& placed);

    // Page frame: stamp, background box, watermark, form-type letter.
    void PrintSessionStamp();
    void StartFormPage(float height);
    void PrintWatermark(float extent);
    void PrintFormLetter(const std::string& letter);

    // The field box and marks every section is made of.
    void PrintField(float left, float top, const std::string& caption, const std::string& cell,
                    const std::string& unit, const std::string& value, std::uint32_t colour);
    void PrintOrMark(float left, float top);
    void PrintCrossMark(float left, float top, const std::string& caption, bool crossed,
                        std::uint32_t colour);
    // A text in a font and colour: the step every section repeats.
    void PrintTextIn(const Canvora93::CanvasFont& font, std::uint32_t colour, float left, float top,
                     const std::string& text, Canvora93::eAlign hAlign,
                     Canvora93::enumVAlign vAlign = Canvora93::AlignTop, float room = 0);
    // The font, or the largest smaller size of it, in which every line of the text fits the
    // room (cm on the normal page; the lines stepped as the canvas steps them): the stand-in
    // faces are wider than the designed ones.
    Canvora93::CanvasFont FontToFit(Canvora93::CanvasFont font, const std::string& text,
                                    float width, float height);
    // The width of the text in that font (which the canvas keeps), in cm on the normal page.
    float TextWidthIn(const Canvora93::CanvasFont& font, const std::string& text);
    // A name (the business's) as it is printed from `left` where it may run past its box but
    // must end by `right` and inside the printable area (PrintableRight), both in cm on the
    // normal page: in its font when it fits, else in the largest smaller size down to the floor
    // FontToFit keeps, else in that floor shortened with an ellipsis. The canvas keeps the
    // caller's font: the name is printed in the font answered.
    struct FittedName {
        std::string text;
        Canvora93::CanvasFont font;
    };
    FittedName NameToFit(const Canvora93::CanvasFont& font, const std::string& name, float left,
                         float right);
    // The items of a fixed layout (FormItems.h) at their offsets from (left, top), in order.
    void PrintItems(float left, float top, const std::vector<FormItem>& items);

    // Front page heading and the foot with the payment advice.
    void PrintFrontHeading(float left, float top);
    void PrintPaymentAdvice(float left, float top);
    // Form B's back page ends with the document number and a rule across the page.
    void PrintBackPageFoot();

    // What the statement's sections share (RPrintout80SectionParts.cpp): a statement cell as a
    // field (its value left out unless `filled`), the cell itself (an error when the statement
    // has no such cell), a section's title bar and the period row under it.
    void PrintCellField(float left, float top, const std::string& cell, const std::string& unit,
                        bool filled = true);
    const Quorvan93::CValue& CellOf(const std::string& cell) const;
    void PrintTitleBar(float left, float top, float width, float indent, const std::string& title);
    void PrintPeriodRow(float left, float top, float width, float indent,
                        const std::string& period);
    // Options 1 and 2 of GST ask whether G1 includes GST; unanswered where the option is not
    // the statement's.
    void PrintG1Question(float left, float top, bool answered);

    // The statement's sections, each in a file of its own.
    void PrintAnnualReturnNotes(float left, float top);
    void PrintSummaryNotes(float left, float top);
    void PrintInformationReportNotes(float left, float top);
    void PrintSummary(float left, float top);
    void PrintPaymentOrRefund(float left, float top);
    void PrintGSTHeader(float left, float top);
    void PrintGSTOption1(float left, float top);
    void PrintGSTWorksheet(float left, float top);
    void PrintGSTOption2(float left, float top);
    void PrintGSTOption3(float left, float top);
    void PrintWithholding(float left, float top);
    void PrintInstalmentHeader(float left, float top);
    // part 0: the option in one piece; 1: its continuation on form B's back page.
    void PrintInstalmentOption1(float left, float top, std::int32_t part);
    void PrintInstalmentOption2(float left, float top, std::int32_t part);
    void PrintInstalmentOption(float left, float top, std::int32_t part, std::int32_t option,
                               const std::string& markCaption, const std::string& backPageTitle,
                               const InstalmentOptionLayout& layout);
    void PrintFBTInstalment(float left, float top);

    Canvora93::CanvasFont mFontLetter{"Arial", 16, true};
    Canvora93::CanvasFont mFontNarrowBold{"Arial Narrow", 10, true};
    Canvora93::CanvasFont mFontNarrowSmall{"Arial Narrow", 8};
    Canvora93::CanvasFont mFontValue{"Arial", 12};
    Canvora93::CanvasFont mFontNarrowLarge{"Arial Narrow", 12, false};
    Canvora93::CanvasFont mFontNarrowTiny{"Arial Narrow", 6};
    Canvora93::CanvasFont mFontNarrow{"Arial Narrow", 10};
    // Held only while Printout runs.
    Quorvan93::CData* mStatement = nullptr;
    std::shared_ptr<Canvora93::clsCanvas> mCanvas;
    std::uint32_t mBackColor = 0;
    std::uint32_t mForeColor = 0;
    std::uint32_t mSecondColor = 0;
    Quorvan93::enumStyle30 mStyle = Quorvan93::enS30_NoStyle;
    QImage mWatermark;
};

}  // namespace Panora93
