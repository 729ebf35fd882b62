// The built program started on the example business under a virtual X server: a picture of
// the screen must show the statement's view, not an empty window. Skipped only where Xvfb is
// not installed.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <chrono>

#include "tests/app/MainWindowTest.h"
#include "views/contracts/CViews.h"
#include "views/statements/ViewFactory.h"

namespace apptest {
namespace {

using namespace std::chrono_literals;

constexpr int kEnoughPixels = 150 * 150;

// Pixels of the colour, allowing a step for the server's colour depth.
int PixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 2 &&
                std::abs(c.green() - colour.green()) <= 2 &&
                std::abs(c.blue() - colour.blue()) <= 2)
                ++count;
        }
    return count;
}

class RealWindowTest : public MainWindowTest {
protected:
    void TearDown() override {
        for (QProcess* process : {&program_, &server_}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // Starts a server on a display number it chooses itself and writes to its output, so that
    // two runs side by side never take one number; false when none starts.
    bool StartServer(const QString& xvfb) {
        server_.start(xvfb,
                      {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        QByteArray written;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!written.contains('\n') && std::chrono::steady_clock::now() < deadline &&
               server_.state() != QProcess::NotRunning) {
            server_.waitForReadyRead(100);
            written += server_.readAllStandardOutput();
        }
        bool isNumber = false;
        const int display = written.trimmed().toInt(&isNumber);
        if (!isNumber) return false;
        display_ = QString(":%1").arg(display);
        return true;
    }

    QProcessEnvironment Environment() const {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", display_);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QUORVAN_HOME", QString::fromStdString(Home().string()));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(Scratch().string()));
        env.insert("LSAN_OPTIONS", "detect_leaks=0");
        // The program reads its window settings; the user's own are left out of the test.
        env.insert("XDG_CONFIG_HOME", QString::fromStdString((Scratch() / "config").string()));
        return env;
    }

    QImage Grab() {
        const QString file = QString::fromStdString((Scratch() / "screen.png").string());
        QProcess grab;
        grab.setProcessEnvironment(Environment());
        grab.start(SCREEN_GRAB, {file});
        grab.waitForFinished(30000);
        return QImage(file);
    }

    QProcess server_;
    QProcess program_;
    QString display_;
};

TEST_F(RealWindowTest, TheProgramShowsTheExampleStatementInItsWindow) {
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_TRUE(StartServer(xvfb));

    // The program opens the statement on its GST worksheet, which is white paper; without a
    // view the sheet would show only its empty grey.
    const auto data = Read(ExampleFile());
    Panora93::IView* view = Panora93::CreateView(Panora93::CViews::DataToProgID(*data), nullptr);
    ASSERT_NE(view, nullptr) << "the example statement's form type has no view";
    delete view->Object();
    const QColor expected = Qt::white;

    // The start-up notices are ticked off, as a returning user has them, so no modal box
    // holds the statement back.
    const auto settings = Scratch() / "config" / "Brenmoor";
    std::filesystem::create_directories(settings);
    QSettings store(QString::fromStdString((settings / "Brenmoor Quorvan.ini").string()),
                    QSettings::IniFormat);
    for (const char* box : {"Welcome Window", "Startup Disclaimer Window"})
        store.setValue(QString(box) + "/Do not show again", "1");
    store.sync();
    program_.setProcessEnvironment(Environment());
    program_.start(QUORVAN_PROGRAM, {QString::fromStdString(ExampleFile().string())});
    ASSERT_TRUE(program_.waitForStarted());
    int found = 0;
    QImage screen;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (found < kEnoughPixels && std::chrono::steady_clock::now() < deadline &&
           program_.state() == QProcess::Running) {
        QThread::msleep(500);
        screen = Grab();
        if (!screen.isNull()) found = PixelsOf(screen, expected);
    }
    screen.save(QString::fromStdString((Scratch() / "last-screen.png").string()));
    EXPECT_GE(found, kEnoughPixels) << "the screen shows too little of the worksheet's white";
}

}  // namespace
}  // namespace apptest
