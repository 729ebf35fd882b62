/*
 * Takes drawing calls placed on the normal page, maps them to the printable area and passes them
 * to the current target, which is the printer or the newest preview picture. The Print methods
 * work inside Drawing, which abandons a printout when a step throws and then passes the failure
 * on. Mode, scale, font and text colour are held here as well as on the target, because NewPage
 * sets up each preview page from these copies. Pages are counted from 1, and only in a preview.
 */
#include "tools/clsCanvas.h"

#include <QImage>
#include <cmath>

#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Utf8.h"
#include "tools/clsParser.h"

namespace Canvora93 {

namespace {

constexpr std::uint32_t kBlack = 0;
// The outline colour of PrintCircle when not in black and white.
constexpr std::uint32_t kCircleColour = 4;
constexpr std::int32_t kFillSolid = 0;
constexpr std::int32_t kFillTransparent = 1;
constexpr long kErrInvalidPicture = 481;

std::int32_t CmToTwips(float cm) {
    // With 1440 twips to the inch, 21 cm is 11905.5 twips, rounded to 11906.
    return static_cast<std::int32_t>(std::lround(cm * 1440 / 2.54));
}

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // The search goes on behind the inserted text, so four ampersands become two and not one. The
    // text searched for must not be empty, as it would be found without end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// Runs each step of a member that never fails: a failing step is skipped and the next runs.
template <class Step>
void Skipping(Step&& step) {
    platform::Guarded(platform::kQuietly, std::forward<Step>(step));
}

}  // namespace

clsCanvas::clsCanvas() : clsCanvas(CanvasOutputSlot::Get().NewOutput()) {}

clsCanvas::clsCanvas(std::shared_ptr<CanvasOutput> output) : output_(std::move(output)) {
    // The other methods use output_ without testing it, so a canvas cannot exist without one.
    if (!output_) throw platform::Error(platform::kErrObjectRequired);
    if (output_->HasPrinter()) font_ = output_->PrinterFont();
    // Sets target_ for the first time, so it has to run before anything that passes a setting to
    // the target.
    Preview(false);
    BlackAndWhite(false);
}

void clsCanvas::Orientation(std::int32_t value) {
    portrait_ = value == 1;
    if (!preview_) {
        // Only outside a preview does the printer turn. A preview resizes its newest page instead,
        // so the two orientations can differ, which PrintableWidth and PrintableHeight take into
        // account.
        output_->PrinterOrientation(Orientation());
    } else if (auto picture = Picture(pageCount_)) {
        picture->Resize(CmToTwips(NormalWidth()), CmToTwips(NormalHeight()));
    }
}

void clsCanvas::Preview(bool value) {
    preview_ = value;
    // Hides the pages of an earlier preview from Picture, while pictures_ keeps them for NewPage
    // to use again.
    pageCount_ = 0;
    if (preview_)
        NewPage();
    else
        target_ = &output_->Printer();
}

void clsCanvas::DrawMode(std::int32_t value) {
    drawMode_ = value;
    target_->DrawMode(value);
}

void clsCanvas::ForeColor(std::uint32_t value) {
    foreColor_ = value;
    target_->ForeColor(value);
}

void clsCanvas::FontTransparent(bool value) {
    fontTransparent_ = value;
    target_->FontTransparent(value);
}

void clsCanvas::Font(const CanvasFont& value) {
    font_ = value;
    target_->Font(value);
}

void clsCanvas::ScaleMode(std::int32_t value) {
    scaleMode_ = value;
    target_->ScaleMode(value);
}

void clsCanvas::NewPage() {
    if (!preview_) {
        Skipping([&] { output_->NewPrinterPage(); });
        return;
    }
    ++pageCount_;
    // A picture made for an earlier preview of this canvas is used again.
    Skipping([&] {
        if (pictures_.size() < static_cast<size_t>(pageCount_))
            pictures_.push_back(output_->NewPicture());
    });
    auto picture = Picture(pageCount_);
    if (!picture) return;
    Skipping([&] { picture->Clear(); });
    target_ = &picture->Target();
    // Setting the orientation to its present value gives the page its size, since the setter
    // resizes the newest picture.
    Skipping([&] { Orientation(Orientation()); });
    // The picture's target has settings of its own, new or left from an earlier preview, so the
    // canvas's are applied again. Each has its own guard, so one failure does not stop the others.
    Skipping([&] { target_->DrawMode(drawMode_); });
    Skipping([&] { target_->ScaleMode(scaleMode_); });
    Skipping([&] { target_->Font(font_); });
    Skipping([&] { target_->FontTransparent(fontTransparent_); });
    Skipping([&] { target_->ForeColor(foreColor_); });
}

void clsCanvas::EndDoc() {
    if (!preview_) output_->EndDoc();
}

void clsCanvas::AbandonDoc() {
    if (!preview_) output_->AbandonDoc();
}

// The failure is kept, so that whoever gives up on a False can tell the user why.
bool clsCanvas::TestPrint() {
    // Cleared first, so that a failure found afterwards belongs to this call.
    testPrintFailure_.reset();
    return platform::Guarded(platform::kQuietly, [&] {
        try {
            // The empty caption leaves no mark but takes the same path as real text, so a target
            // that cannot start its output throws here.
            PrintText(2, 2, "", AlignLeft, AlignTop, 0);
        } catch (...) {
            // Kept and thrown again, because Guarded must still see the failure to report it.
            testPrintFailure_ = platform::ToError(std::current_exception());
            throw;
        }
    });
}

std::shared_ptr<PagePicture> clsCanvas::Picture(std::int32_t Index) const {
    // pictures_ can hold more than the current pages, left from an earlier preview, or fewer, when
    // making a picture failed; both give null.
    if (!preview_ || Index < 1 || Index > pageCount_ ||
        static_cast<size_t>(Index) > pictures_.size())
        return nullptr;
    return pictures_[static_cast<size_t>(Index) - 1];
}

template <class Body>
void clsCanvas::Drawing(Body&& body) {
    try {
        body();
    } catch (...) {
        // Guarded, so that a second failure while abandoning cannot take the place of the first,
        // which is the one thrown on.
        Skipping([&] { AbandonDoc(); });
        throw;
    }
}

void clsCanvas::PrintSquare(float Left, float Top, float Width, float Height,
                            std::uint32_t BorderColor, std::uint32_t FillColor) {
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(Width > 0 && Height > 0)) return;
    Drawing([&] {
        const std::uint32_t savedFore = target_->ForeColor();
        const std::uint32_t savedFill = target_->FillColor();
        const CanvasRect asked{Left, Top, Width, Height};
        const Shape box{asked, MapRect(asked)};
        if (blackAndWhite_) {
            target_->FillStyle(kFillTransparent);
            target_->ForeColor(kBlack);
        } else {
            target_->FillStyle(kFillSolid);
            target_->ForeColor(BorderColor);
            target_->FillColor(FillColor);
        }
        target_->DrawBox(box);
        // The fill style stays as set: solid, or transparent in black and white.
        target_->ForeColor(savedFore);
        target_->FillColor(savedFill);
    });
}

void clsCanvas::PrintText(float Left, float Top, const std::string& Caption, eAlign hAlign,
                          enumVAlign vAlign, float sngMaxWidth) {
    Drawing([&] {
        float step = multiLineSpacing_;
        const std::uint32_t savedFore = target_->ForeColor();
        if (blackAndWhite_) target_->ForeColor(kBlack);

        float x = Left;
        float y = Top;
        if (useCorrectiveAlgo_) {
            // The corrective way maps only across the page and leaves y as asked, as MapRect does;
            // the other way scales both.
            x = MapX(Left);
        } else {
            x = static_cast<float>(Left * WidthProp());
            y = static_cast<float>(Top * HeightProp());
        }

        clsParser lines;
        const std::int32_t count = lines.Initialize(ReplaceAll(Caption, "&&", "&"), "\r\n");
        // A spacing of 0 means that the step comes from the current font. Without the corrective
        // way, a text height of 0.5 and a HeightProp of 0.9 give 0.5 * 0.9 * 0.85 = 0.3825.
        if (step == 0) {
            const double height = target_->TextHeight("a");
            step = static_cast<float>(
                (useCorrectiveAlgo_ ? MapY(static_cast<float>(height)) : height * HeightProp()) *
                0.85);
        }
        // The block counts as one text height plus a step for each further line. Three lines of
        // height 0.5 with step 0.4 make 1.3, so y moves up 0.65; aligned to the bottom they move
        // up three steps, 1.2.
        if (vAlign == AlignMiddle)
            y = static_cast<float>(y - (target_->TextHeight("A") + step * (count - 1)) / 2);
        else if (vAlign == alignbottom)
            y -= step * static_cast<float>(count);

        for (std::int32_t i = 1; i <= count; ++i) {
            std::string text = lines.GetString(i);
            float lineX = x;
            // x is the right edge, the centre or the left edge of every line, depending on the
            // alignment, so each line is measured on its own.
            if (hAlign == AlignRight) {
                lineX = static_cast<float>(x - target_->TextWidth(text));
            } else if (hAlign == AlignCenter) {
                lineX = static_cast<float>(x - target_->TextWidth(text) / 2);
            } else if (sngMaxWidth > 0) {
                // The width limit holds only for text neither right-aligned nor centred.
                // Characters are dropped from the end until the rest fits; if not even one fits,
                // an empty line is drawn.
                while (!text.empty() && target_->TextWidth(text) > sngMaxWidth)
                    platform::DropLastCharacter(text);
            }
            target_->DrawText(
                {text, lineX, y + step * static_cast<float>(i - 1), Left, Top, hAlign, vAlign});
        }
        target_->ForeColor(savedFore);
    });
}

void clsCanvas::PrintLine(float Left, float Top, float Width, float Height, std::uint32_t Color) {
    // One size may be 0 and either may be negative, which gives level, upright and rising lines.
    if (Width == 0 && Height == 0) return;
    Drawing([&] {
        const std::uint32_t savedFore = target_->ForeColor();
        target_->ForeColor(blackAndWhite_ ? kBlack : Color);
        const CanvasRect asked{Left, Top, Width, Height};
        target_->DrawLine({asked, MapRect(asked)});
        target_->ForeColor(savedFore);
    });
}

void clsCanvas::PrintCircle(float Left, float Top, float Width, float Height) {
    if (!(Width > 0 && Height > 0)) return;
    Drawing([&] {
        const std::uint32_t savedFore = target_->ForeColor();
        const std::int32_t savedFillStyle = target_->FillStyle();
        target_->FillStyle(kFillTransparent);
        target_->ForeColor(blackAndWhite_ ? kBlack : kCircleColour);
        const CanvasRect asked{Left, Top, Width, Height};
        target_->DrawEllipse({asked, MapRect(asked)});
        target_->ForeColor(savedFore);
        // Unlike PrintSquare, this puts the fill style back.
        target_->FillStyle(savedFillStyle);
    });
}

void clsCanvas::PrintBitmap(float sngLeft, float sngTop, float sngWidth, float sngHeight,
                            const QImage& aBitmap) {
    if (!(sngWidth > 0 && sngHeight > 0)) return;
    // Comes after the size test, so a null picture without an area is passed over quietly, and
    // stands outside Drawing, so this error does not abandon the printout.
    if (aBitmap.isNull()) throw platform::Error(kErrInvalidPicture, "Invalid picture");
    Drawing([&] {
        const CanvasRect asked{sngLeft, sngTop, sngWidth, sngHeight};
        target_->DrawPicture({asked, MapRect(asked)}, aBitmap);
    });
}

bool clsCanvas::PreviewAgainstPrinterOrientation() const {
    return preview_ && Orientation() != output_->PrinterOrientation();
}

float clsCanvas::PrintableWidth() const {
    // Without a printer the whole normal page counts as printable, so WidthProp is 1.
    if (!output_->HasPrinter()) return NormalWidth();
    // The output gives its sizes for the printer's own orientation. For a printer upright at 200
    // by 287 mm, a landscape preview takes the height and is 28.7 cm wide.
    const double mm = PreviewAgainstPrinterOrientation() ? output_->PrintableHeightMm()
                                                         : output_->PrintableWidthMm();
    return static_cast<float>(mm / 10);
}

float clsCanvas::PrintableHeight() const {
    if (!output_->HasPrinter()) return NormalHeight();
    const double mm = PreviewAgainstPrinterOrientation() ? output_->PrintableWidthMm()
                                                         : output_->PrintableHeightMm();
    return static_cast<float>(mm / 10);
}

double clsCanvas::WidthProp() const {
    return static_cast<double>(PrintableWidth()) / NormalWidth();
}

double clsCanvas::HeightProp() const {
    return static_cast<double>(PrintableHeight()) / NormalHeight();
}

float clsCanvas::MapX(float x) const {
    const float normal = NormalWidth();
    const float printable = PrintableWidth();
    // Scales, then shifts by half the unprintable width, taking the margins as equal. With 21
    // normal and 20 printable, 0 goes to 0.5, 10.5 stays, and 21 goes to 20.5.
    return (x / normal) * printable + (normal - printable) / 2;
}

float clsCanvas::MapY(float y) const {
    const float normal = NormalHeight();
    const float printable = PrintableHeight();
    return (y / normal) * printable + (normal - printable) / 2;
}

CanvasRect clsCanvas::MapRect(CanvasRect rect) const {
    if (useCorrectiveAlgo_) {
        // Worked out before Left is overwritten, as it needs the asked Left. The shift cancels
        // out: with 21 and 20 as above, a width of 10.5 from 0 becomes 10.5 - 0.5 = 10.
        rect.Width = MapX(rect.Left + rect.Width) - MapX(rect.Left);
        rect.Left = MapX(rect.Left);
    } else {
        const double across = WidthProp();
        const double down = HeightProp();
        rect.Left = static_cast<float>(rect.Left * across);
        rect.Width = static_cast<float>(rect.Width * across);
        rect.Top = static_cast<float>(rect.Top * down);
        rect.Height = static_cast<float>(rect.Height * down);
    }
    return rect;
}

}  // namespace Canvora93
