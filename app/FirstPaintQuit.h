#pragma once
// For measuring the program's start: watches every widget of the application for the first
// paint of the statement's view (the control named "aView", or anything inside it), so that
// the program can end there.

#include <QObject>

namespace Quorvan {

class FirstPaintQuit : public QObject {
public:
    // Watches from now on; once the view has been painted, a running event loop is left.
    FirstPaintQuit();
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};

}  // namespace Quorvan
