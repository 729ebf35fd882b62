#include "app/settings/WindowPlacement.h"

#include <QScreen>
#include <cmath>
#include <optional>

#include "app/settings/StoredValues.h"

namespace Quorvan {

namespace {

// The desktop's window-state numbers.
constexpr int kStateNormal = 0;
constexpr int kStateMaximised = 2;
// Room left below a centred window, as the desktop's task bar needed.
constexpr int kTaskBarAllowance = 25;
// A stored fraction beyond this is no size the program wrote; the window keeps its own.
constexpr double kLargestFraction = 4.0;

QSize ScreenSize(const QWidget& window) {
    const QScreen* screen = window.screen();
    return screen ? screen->geometry().size() : QSize();
}

// The stored fraction of the screen, or the window's present one when nothing usable is stored.
int StoredLength(const platform::QtUserSettings& store, const char* section, const char* key,
                 int screenLength, int presentLength) {
    const auto fraction = StoredNumber(store, section, key);
    if (!fraction || *fraction <= 0 || *fraction > kLargestFraction) return presentLength;
    return static_cast<int>(std::lround(*fraction * screenLength));
}

// The sizes stored and restored are the window's own, without the desktop's frame: a window
// not yet shown has no frame to measure, so an outer size restored then would give the frame's
// room to the window, which would grow by its frame at every start.
void SizeAndCentre(const platform::QtUserSettings& store, const char* section, QWidget& window) {
    const QSize screen = ScreenSize(window);
    if (screen.isEmpty()) return;
    const QSize present = window.size();
    const int width = StoredLength(store, section, "Width", screen.width(), present.width());
    const int height = StoredLength(store, section, "Height", screen.height(), present.height());
    window.resize(width, height);
    window.move((screen.width() - width) / 2, (screen.height() - height - kTaskBarAllowance) / 2);
}

std::optional<int> StoredState(const platform::QtUserSettings& store, const char* section) {
    const auto state = StoredNumber(store, section, "State");
    if (state == kStateNormal || state == kStateMaximised) return static_cast<int>(*state);
    return std::nullopt;
}

}  // namespace

void PersistWindow(platform::QtUserSettings& store, const char* section, const QWidget& window,
                   KeepState keep) {
    const Qt::WindowStates state = window.windowState();
    if (keep == KeepState::Yes && state.testFlag(Qt::WindowMinimized)) return;
    const bool maximised = state.testAnyFlags(Qt::WindowMaximized | Qt::WindowFullScreen);
    if (keep == KeepState::No || !maximised) {
        const QSize screen = ScreenSize(window);
        if (!screen.isEmpty()) {
            const QSize size = window.size();
            store.SetText(section, "Width", SingleText(double(size.width()) / screen.width()));
            store.SetText(section, "Height", SingleText(double(size.height()) / screen.height()));
        }
    }
    if (keep == KeepState::Yes)
        store.SetText(section, "State", std::to_string(maximised ? kStateMaximised : kStateNormal));
}

void RetrieveWindow(const platform::QtUserSettings& store, const char* section, QWidget& window,
                    KeepState keep) {
    if (keep == KeepState::Yes) {
        if (const auto state = StoredState(store, section))
            window.setWindowState(*state == kStateMaximised ? Qt::WindowMaximized
                                                            : Qt::WindowNoState);
        // A maximised (or minimised) window takes no size or place from the store.
        if (window.windowState() != Qt::WindowNoState) return;
    }
    SizeAndCentre(store, section, window);
}

}  // namespace Quorvan
