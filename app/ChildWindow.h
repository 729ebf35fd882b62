#pragma once
// A top-level window that the main window creates once and keeps for the whole run (the error
// list, the print preview): closing it only hides it, it places itself when first shown and it
// lays itself out again on every resize.

#include <QWidget>

#include "platform/qt/ControlRow.h"

namespace Quorvan {

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    enum class FirstPlace { CentredOnScreen, CentredOnOwner };

    // Named and captioned by its row, with the main window's icon (mainWindow, its owner, may be
    // none), the windows' face and background, and its inner area the size of the row's place.
    ChildWindow(QWidget* mainWindow, const platform::ControlRow& window, FirstPlace firstPlace);

protected:
    // Fits the controls to the inner area.
    virtual void LayOut() = 0;
    // A close request (the close box, the window manager): hides the window by default.
    virtual void CloseRequested() { hide(); }

    void resizeEvent(QResizeEvent* event) final;
    void showEvent(QShowEvent* event) final;
    void closeEvent(QCloseEvent* event) final;

private:
    FirstPlace firstPlace_;
    bool shownBefore_ = false;
};

}  // namespace Quorvan
