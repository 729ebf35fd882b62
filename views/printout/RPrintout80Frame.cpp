// What every page of the printed form carries besides its sections: the session stamp, the
// background box of the form type's colour, the Client copy watermark, and on the front page
// the large form-type letter.

#include "platform/Date.h"
#include "platform/SystemClock.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"
#include "views/reports/ReportPaging.h"

namespace Panora93 {

using namespace Canvora93;

namespace {

// The watermark of a form page is drawn from the top of the background box over this extent,
// less 2 cm, whatever the height of the box.
constexpr float kFormPageExtent = 25;

}  // namespace

void RPrintout80::PrintSessionStamp() {
    const platform::DateTime now = platform::ClockNow();
    PrintTextIn(mFontNarrow, 0, 1, 0.35f, "Session Date :  " + platform::FormatShortDate(now.date),
                AlignLeft);
    // The time and the rule under the stamp end at the right edge of the page, or inside the
    // printable area where that edge is not printable.
    const float right = WithinPrintableRight(*mCanvas, 21);
    PrintTextIn(mFontNarrow, 0, right, 0.35f, "Session Time :  " + platform::FormatTime(now.time),
                AlignRight);
    mCanvas->PrintLine(1, 0.75f, right - 1, 0, 0);
}

void RPrintout80::StartFormPage(float height) {
    PrintSessionStamp();
    mCanvas->PrintSquare(0, 1, 21, height, mBackColor, mBackColor);
    PrintWatermark(kFormPageExtent);
}

void RPrintout80::PrintWatermark(float extent) {
    mCanvas->PrintBitmap(1, 1, 19, extent - 2, mWatermark);
}

void RPrintout80::PrintFormLetter(const std::string& letter) {
    PrintTextIn(mFontLetter, mForeColor, 0.5f, 1.25f, letter, AlignCenter);
}

}  // namespace Panora93
