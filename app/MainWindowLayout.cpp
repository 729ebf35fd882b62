// The main window's geometry at run time: the layout applied, the sheet scrolled, a rectangle
// of the view brought into sight, the proportions kept across screen changes, the paging keys.
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <QWindow>

#include "app/MainLayout.h"
#include "app/frmMain.h"
#include "controls/BASBack.h"

namespace Quorvan {

namespace {

using platform::PixelsToTwips;
using platform::Place;
using platform::PlaceOf;

// Taken off the screen's height in both SaveWindowRatios and CheckDisplay; if the two differed, an
// unchanged screen would look changed.
constexpr int kTaskBarPixels = 25;

void ApplyRange(QScrollBar& bar, const ScrollRange& range) {
    // Qt pulls a value beyond the new maximum back to it.
    bar.setRange(0, range.maximum);
    bar.setSingleStep(range.smallChange);
    bar.setPageStep(range.largeChange);
    bar.update();
}

}  // namespace

Panora93::PageSize frmMain::CurrentPageSize() const {
    if (mView) return mView->PageSize(mCurrentPage);
    return PageSizeWithoutView(PixelsToTwips(Inner->width()), PixelsToTwips(Inner->height()));
}

// The bars are placed before SetScrollRanges, which reads their lengths back from the widgets. The
// ratios are saved last, so CheckDisplay has the proportions of the latest layout.
void frmMain::LayoutWindow() {
    // A minimized window keeps its last layout and ratios.
    if (isMinimized()) return;
    const MainLayout l = LayOutMainWindow(PixelsToTwips(Inner->width()),
                                          PixelsToTwips(Inner->height()), CurrentPageSize());
    Place(*TabHide, l.tabHide);
    Place(*fraContainer, l.container);
    Place(*fraEdge, l.edge);
    Place(*fraSheet, l.sheet);
    Place(*Button("cmdHelpOverview"), l.help);
    Place(*Button("cmdCheck"), l.check);
    Place(*Button("cmdPrint"), l.print);
    Place(*Button("cmdJournal"), l.journal);
    Place(*Button("cmdExit"), l.exit);
    Place(*VScroll, l.vScroll);
    Place(*HScroll, l.hScroll);
    SetScrollRanges();
    SaveWindowRatios();
}

void frmMain::SetScrollRanges() {
    const Panora93::PageSize page = CurrentPageSize();
    // The view's control is as large as the whole page; scrolling moves it behind the sheet.
    if (mViewControl) mViewControl->resize(platform::TwipsToPixels(QSize(page.Width, page.Height)));
    // The page step comes from the window's outer size, frame included, while the maximum comes
    // from the bar's own length.
    const QRect outer = frameGeometry();
    ApplyRange(*HScroll,
               ScrollRangeFor(page.Width, PlaceOf(*HScroll).width, PixelsToTwips(outer.width())));
    ApplyRange(*VScroll, ScrollRangeFor(page.Height, PlaceOf(*VScroll).height,
                                        PixelsToTwips(outer.height())));
}

void frmMain::ScrollSheetX() {
    // Bar values are pixels, so they serve as offsets unconverted: a value of 40 puts the
    // control's left edge at -40.
    if (mViewControl) mViewControl->move(-HScroll->value(), mViewControl->y());
}

void frmMain::ScrollSheetY() {
    if (!mViewControl) return;
    mViewControl->move(mViewControl->x(), -VScroll->value());
    VScroll->update();
    // The view hears of vertical scrolling here; ScrollSheetX tells it nothing.
    if (mView) mView->NotifyScroll();
}

// Takes the height before the width. The directions are handled apart: a bar whose band already
// holds the rectangle stays where it is. The bar's length stands for the visible length of the
// sheet.
void frmMain::AlignSheet(std::int32_t lngLeft, std::int32_t lngtop, std::int32_t lngHeight,
                         std::int32_t lngWidth) {
    if (auto value = AlignedScrollValue(VScroll->value(), PlaceOf(*VScroll).height,
                                        VScroll->maximum(), lngtop, lngHeight))
        VScroll->setValue(*value);
    if (auto value = AlignedScrollValue(HScroll->value(), PlaceOf(*HScroll).width,
                                        HScroll->maximum(), lngLeft, lngWidth))
        HScroll->setValue(*value);
}

// A direction of 1 goes one page step down and -1 one up, stopping at the ends of the range.
void frmMain::PageKey(int direction) {
    const int value = VScroll->value() + direction * VScroll->pageStep();
    VScroll->setValue(std::clamp(value, VScroll->minimum(), VScroll->maximum()));
}

// Keeps the window's place and size as shares of the screen: 960 pixels on a screen 1920 wide is
// 0.5, which CheckDisplay turns into 1280 on one 2560 wide. Uses geometry(), without the frame, to
// match the setGeometry call there.
void frmMain::SaveWindowRatios() {
    const QScreen* display = screen();
    if (!display) return;
    const QRect screenRect = display->geometry();
    mScreenHeight = PixelsToTwips(screenRect.height() - kTaskBarPixels);
    mScreenWidth = PixelsToTwips(screenRect.width());
    const QRect window = geometry();
    mLeftRatio = PixelsToTwips(window.x()) / mScreenWidth;
    mWidthRatio = PixelsToTwips(window.width()) / mScreenWidth;
    mTopRatio = PixelsToTwips(window.y()) / mScreenHeight;
    mHeightRatio = PixelsToTwips(window.height()) / mScreenHeight;
}

// The display's colour mode and size: a view is told when the palette mode changes, and the
// window keeps its proportions of a screen that changed size.
void frmMain::CheckDisplay() {
    const QScreen* display = screen();
    if (!display) return;
    const bool palette = display->depth() <= 8;
    // Compared before the new mode is stored, so the view is told of a change once. The mode is
    // stored even when there is no view.
    if (palette != mPaletteDisplay && mView) mView->NotifyColorChange(palette);
    mPaletteDisplay = palette;
    // The ratios are set together with mScreenWidth, so at 0 there are no proportions to apply.
    if (mScreenWidth == 0) return;  // no layout yet
    const QRect screenRect = display->geometry();
    const double height = PixelsToTwips(screenRect.height() - kTaskBarPixels);
    const double width = PixelsToTwips(screenRect.width());
    if (static_cast<float>(height) == static_cast<float>(mScreenHeight) &&
        static_cast<float>(width) == static_cast<float>(mScreenWidth))
        return;
    // setGeometry can resize Inner, and the event filter would then lay out and save new ratios
    // while the move is under way. The flag holds that back so that the layout runs once, below.
    mPlacing = true;
    setGeometry(platform::TwipsToPixels(static_cast<int>(width * mLeftRatio)),
                platform::TwipsToPixels(static_cast<int>(height * mTopRatio)),
                platform::TwipsToPixels(static_cast<int>(width * mWidthRatio)),
                platform::TwipsToPixels(static_cast<int>(height * mHeightRatio)));
    // Also records the new screen size, so a repeated signal for the same size returns early
    // above.
    LayoutWindow();
    mPlacing = false;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Inner && event->type() == QEvent::Resize && !mPlacing) LayoutWindow();
    // The native window's handle is needed to hear of screen changes, so the connections wait for
    // Inner to be shown. That can happen more than once, and the unique connections keep
    // CheckDisplay from running twice for one signal.
    if (watched == Inner && event->type() == QEvent::Show && windowHandle()) {
        connect(windowHandle(), &QWindow::screenChanged, this, &frmMain::CheckDisplay,
                Qt::UniqueConnection);
        if (screen())
            connect(screen(), &QScreen::geometryChanged, this, &frmMain::CheckDisplay,
                    Qt::UniqueConnection);
    }
    if ((watched == VScroll || watched == HScroll) && event->type() == QEvent::FocusIn)
        HelpContextID(0);
    // The events are only observed here; whether one is consumed is left to the base class.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace Quorvan
