// The floor of the start-up benchmark: a bare Qt program that opens an empty main window of
// the main program's size and ends after its first paint.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

#include "platform/FreedMemory.h"

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) QCoreApplication::quit();
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Set up as the program's process is.
    platform::KeepFreedMemory();
    QApplication application(argc, argv);
    QMainWindow window;
    auto* inner = new QWidget(&window);
    window.setCentralWidget(inner);
    FirstPaint watcher;
    inner->installEventFilter(&watcher);
    // The main window's design size: 9480 x 6120 twips at 15 twips a pixel.
    window.resize(632, 408);
    window.show();
    return QApplication::exec();
}
