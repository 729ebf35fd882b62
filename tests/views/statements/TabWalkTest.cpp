// Tab and Shift+Tab through every page of every form type's view, as the user walks it with the
// keyboard: each enabled control of each section is reached once, section by section in the
// sheet's order, and past the last one the focus leaves the view. Shift+Tab walks the same way
// back. A reason field hands its focus on to the list over it, so the list stands for both.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/BASField93.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "tests/support/X11.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/FormFixtures.h"
#include "views/sections/Section.h"
#include "views/statements/StatementView.h"
#include "views/statements/ViewFactory.h"

namespace {

using namespace Panora93;
using Widgora93::BASField93;

// What the statement is changed to before the view is made: the options decide which sections
// are in force and which pages the view has.
struct Options {
    int instalment;  // 0: as read
    int gst;         // 0: as read
};
const Options kOptions[] = {{0, 0}, {2, 1}, {1, 3}};

Section* SectionOf(const QWidget* widget) {
    return widget ? dynamic_cast<Section*>(widget->parentWidget()) : nullptr;
}

// The section's control that holds the focus: the field of a field's box, the list of an open
// list; none outside every section.
QWidget* ControlOf(QWidget* widget) {
    while (widget && !SectionOf(widget)) widget = widget->parentWidget();
    return widget;
}

std::string Name(const QWidget* control) {
    return (SectionOf(control)->objectName() + "." + control->objectName()).toStdString();
}

constexpr auto npos = std::string::npos;

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The names in order, for a message.
std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + " ";
    return text;
}

// A reason field that hands the focus on to its list.
bool HandsOnToList(const QWidget& control) {
    const auto* field = qobject_cast<const BASField93*>(&control);
    if (!field || field->locked()) return false;
    const auto* list = SectionOf(field)->findChild<QComboBox*>(
        QString::fromStdString("cbo" + field->Cell()), Qt::FindDirectChildrenOnly);
    return list && list->isEnabled() && list->isVisibleTo(list->window());
}

bool TakesTab(const QWidget& control) {
    if (!control.isEnabled() || !control.isVisibleTo(control.window())) return false;
    if (const auto* field = qobject_cast<const BASField93*>(&control)) return field->TabStop();
    return (control.focusPolicy() & Qt::TabFocus) != 0;
}

// The controls Tab reaches on the page shown, by name, in the sections from `from` to `to` of the
// sheet's order: the view lets Tab in at the page's first section and Shift+Tab at its last.
std::set<std::string> Expected(const StatementView& view, std::string_view from,
                               std::string_view to) {
    const auto& order = view.Sheet().tabOrder;
    const auto first = std::find(order.begin(), order.end(), from);
    const auto last = std::find(order.begin(), order.end(), to);
    std::set<std::string> expected;
    for (auto name = first; name != order.end() && name <= last; ++name) {
        QWidget* section = view.Control(*name);
        if (!section || !section->isVisibleTo(view.window())) continue;
        for (QWidget* control : section->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (TakesTab(*control) && !HandsOnToList(*control)) expected.insert(Name(control));
    }
    return expected;
}

class TabWalkTest : public testsupport::UiTest {
protected:
    void Open(const viewstest::FormFixture& c, Options options) {
        statement_ = std::make_unique<viewstest::FixtureStatement>(c.fixture);
        Quorvan93::CData& data = *statement_->data();
        if (options.instalment) data.Header_Instalments()->InstalmentOption(options.instalment);
        if (options.gst) data.Header_GST()->GSTOption(options.gst);
        window_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window_.get());
        before_ = new QLineEdit(window_.get());
        layout->addWidget(before_);
        view_ = static_cast<StatementView*>(CreateView(c.progId, window_.get()));
        layout->addWidget(view_);
        after_ = new QLineEdit(window_.get());
        layout->addWidget(after_);
        view_->AttachViewer(&viewer_);
        view_->AttachData(statement_->data());
        statement_->data()->Refresh();
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    // Presses the key until the focus is outside the view; the controls reached on the way.
    std::vector<std::string> Walk(QWidget& from, Qt::Key key, std::size_t most) {
        from.setFocus(Qt::MouseFocusReason);
        std::vector<std::string> reached;
        while (reached.size() <= most) {
            Settle();
            QTest::keyClick(QGuiApplication::focusWindow(), key);
            Settle();
            QWidget* control = ControlOf(QApplication::focusWidget());
            if (!control) break;
            reached.push_back(Name(control));
        }
        return reached;
    }

    void WalkEveryView();
    // The window system gives the keyboard to a list that opens, and back to the window when it
    // closes, in its own time.
    void Settle() {
        if (!QApplication::activePopupWidget()) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
    }

    viewstest::RecordingViewer viewer_;
    std::unique_ptr<viewstest::FixtureStatement> statement_;
    std::unique_ptr<QWidget> window_;
    QLineEdit* before_ = nullptr;
    StatementView* view_ = nullptr;
    QLineEdit* after_ = nullptr;
};

void TabWalkTest::WalkEveryView() {
    for (const auto& c : viewstest::kFormFixtures) {
        for (const Options options : kOptions) {
            Open(c, options);
            for (std::int16_t page = 0; page < view_->PageCount(); ++page) {
                const std::string where = std::string(c.progId) + " instalment option " +
                                          std::to_string(options.instalment) + " GST option " +
                                          std::to_string(options.gst) + " page " +
                                          std::to_string(page);
                view_->ViewPage(page);
                const PageDesign& design = *view_->PageDesignOf(page);
                const auto& order = view_->Sheet().tabOrder;
                const std::set<std::string> expected = Expected(*view_, design.first, order.back());
                const std::vector<std::string> forward =
                    Walk(*before_, Qt::Key_Tab, 3 * expected.size());
                EXPECT_EQ(QApplication::focusWidget(), after_) << where << ": " << Listed(forward);
                EXPECT_EQ(Listed(std::vector<std::string>(expected.begin(), expected.end())),
                          Listed(Sorted(forward)))
                    << where;

                // The sections come one after the other in the sheet's order.
                std::vector<std::string> sections;
                for (const std::string& name : forward) {
                    const std::string section = name.substr(0, name.find('.'));
                    if (sections.empty() || sections.back() != section) sections.push_back(section);
                }
                std::vector<std::string> inSheetOrder;
                for (std::string_view name : order)
                    if (std::find(sections.begin(), sections.end(), name) != sections.end())
                        inSheetOrder.emplace_back(name);
                EXPECT_EQ(Listed(sections), Listed(inSheetOrder)) << where;

                // Back the same way; a section's last control may be a locked field that only
                // the entry focuses.
                const std::set<std::string> expectedBack =
                    Expected(*view_, order.front(), design.last);
                std::vector<std::string> backward =
                    Walk(*after_, Qt::Key_Backtab, 3 * expectedBack.size());
                EXPECT_EQ(QApplication::focusWidget(), before_)
                    << where << ": " << Listed(backward);
                std::erase_if(backward, [&](const std::string& name) {
                    return !expectedBack.contains(name) && name.find("txtBasField") != npos;
                });
                EXPECT_EQ(
                    Listed(std::vector<std::string>(expectedBack.begin(), expectedBack.end())),
                    Listed(Sorted(backward)))
                    << where;
                // Where both walks go, they go the same way.
                std::reverse(backward.begin(), backward.end());
                std::erase_if(backward,
                              [&](const std::string& name) { return !expected.contains(name); });
                std::vector<std::string> forwardBack;
                for (const std::string& name : forward)
                    if (expectedBack.contains(name)) forwardBack.push_back(name);
                EXPECT_EQ(Listed(backward), Listed(forwardBack)) << where;
            }
        }
    }
}

TEST_F(TabWalkTest, TabAndShiftTabReachEveryControlOnceInTheSheetsOrder) { WalkEveryView(); }

// The same with the keyboard as X11 delivers it to an open list (grabbed by the list's window).
class TabWalkOnX11 : public TabWalkTest {};

TEST_F(TabWalkOnX11, TabAndShiftTabReachEveryControlOnceInTheSheetsOrder) {
    QUORVAN_NEEDS_X11();
    WalkEveryView();
}

}  // namespace
