#pragma once
// A window holding statement fields over a statement read from a data file, shown and active
// so that the fields take the focus as they would on the desktop.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "controls/BASField93.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "tests/support/UiTest.h"

namespace controltests {

class FieldWindow : public testsupport::UiTest {
protected:
    // The postal statement takes amounts up to 999,999,999; the internet one up to
    // 9,999,999,999.
    static constexpr const char* kPostal = "controls/postal-bas.txt";
    static constexpr const char* kInternet = "model/quarterly-bas.txt";

    void SetUp() override { Open(kPostal); }

    void Open(const std::string& fixture) {
        data = std::make_shared<Quorvan93::CData>();
        ASSERT_TRUE(data->ReadFile(testsupport::FixturePath(fixture).string()));
        window = std::make_unique<QWidget>();
        window->resize(400, 200);
        other = new QLineEdit(window.get());
        other->move(200, 0);
        window->show();
        // On X11 the window manager maps the window first, and takes its time on a busy
        // machine: asked to the front only once it is there, it comes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), kWindowWaitMs));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kWindowWaitMs));
    }

    // How long a window may take to appear or come to the front before a test gives up.
    static constexpr int kWindowWaitMs = 30000;

    // A field of the window on the cell, attached and showing the cell's text.
    Widgora93::BASField93& Field(const std::string& cell) {
        auto* field = new Widgora93::BASField93(window.get());
        field->Cell(cell);
        field->AttachData(data);
        field->show();
        data->Refresh();
        return *field;
    }

    static QLineEdit& Box(Widgora93::BASField93& field) {
        return *field.findChild<QLineEdit*>("txtbasfield");
    }
    static std::string Text(Widgora93::BASField93& field) {
        return Box(field).text().toStdString();
    }
    Quorvan93::CValue& Cell(const std::string& cell) { return *data->Values()->Item(cell); }
    // Stores a value as a link or a file would, and lets the fields hear of it.
    void Store(const std::string& cell, const std::string& value, bool showZero = true) {
        Cell(cell).AllowZero(showZero);
        Cell(cell).Value(value);
    }

    static void Enter(Widgora93::BASField93& field) { field.setFocus(Qt::TabFocusReason); }
    void Leave() { other->setFocus(Qt::TabFocusReason); }

    // Types the keys: "\b" is Backspace, "\x7f" Delete, "\r" and "\n" Enter, "<" Home, "\x01"
    // Ctrl+A; any other character is typed as it is.
    static void Type(Widgora93::BASField93& field, const std::string& keys) {
        for (const char key : keys) {
            switch (key) {
                case '\x01':
                    QTest::keyClick(&Box(field), Qt::Key_A, Qt::ControlModifier);
                    break;
                case '\b':
                    QTest::keyClick(&Box(field), Qt::Key_Backspace);
                    break;
                case '\x7f':
                    QTest::keyClick(&Box(field), Qt::Key_Delete);
                    break;
                case '\r':
                case '\n':
                    QTest::keyClick(&Box(field), Qt::Key_Return);
                    break;
                case '<':
                    QTest::keyClick(&Box(field), Qt::Key_Home);
                    break;
                default:
                    QTest::keyClick(&Box(field), key);
            }
        }
    }
    static void Paste(Widgora93::BASField93& field, const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keySequence(&Box(field), QKeySequence::Paste);
    }

    std::shared_ptr<Quorvan93::CData> data;
    std::unique_ptr<QWidget> window;
    QLineEdit* other = nullptr;
};

}  // namespace controltests
