// The wheel rolled as the X server sends it over the statement's sheet scrolls the sheet as the
// vertical bar does, whatever control of the sheet is under the pointer: a field, a label, a
// reason list (which leaves the wheel to the sheet).
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <functional>

#include "tests/app/ExampleSheetTest.h"

namespace apptest {
namespace {

class WheelOnTheSheetOnX11 : public OnX11Keys<ExampleSheetTest> {
protected:
    void SetUp() override {
        OnX11Keys::SetUp();
        // Shorter than the front sheet, as a laptop's screen is.
        window->resize(1300, 700);
    }

    QScrollBar& Bar() const { return *window->VerticalBar(); }
    // The first control of the type on the sheet whose middle the sheet's frame shows.
    template <typename Control>
    Control* OnSheet(const std::function<bool(const Control&)>& wanted = {}) const {
        const QWidget& frame = *Bar().parentWidget();
        const QRect shown(frame.mapToGlobal(QPoint(0, 0)), frame.size());
        for (auto* control : window->View()->Object()->findChildren<Control*>())
            if (control->isVisible() && (!wanted || wanted(*control)) &&
                shown.contains(control->mapToGlobal(control->rect().center())))
                return control;
        return nullptr;
    }
    // Rolled away from the end where the bar stands the sheet moves on; rolled back over the
    // same point it comes back to that end.
    void RollOver(const QWidget& control, bool fromBottom = false) {
        const int end = fromBottom ? Bar().maximum() : 0;
        Bar().setValue(end);
        const QPoint at = control.mapToGlobal(control.rect().center());
        ASSERT_TRUE(ClickOnX11(at, fromBottom ? 4 : 5));
        ASSERT_TRUE(Reaches([&] { return Bar().value() != end; }));
        ASSERT_TRUE(ClickOnX11(at, fromBottom ? 5 : 4));
        ASSERT_TRUE(Reaches([&] { return Bar().value() == end; })) << Bar().value();
    }
};

TEST_F(WheelOnTheSheetOnX11, ScrollsTheSheetOverAnyControlOnIt) {
    window->SelectCell("G2");
    Bar().setValue(0);
    ASSERT_GT(Bar().maximum(), 0) << "the worksheet is longer than the window";
    auto* field = OnSheet<Widgora93::BASField93>(
        [](const Widgora93::BASField93& f) { return f.Cell() == "G2"; });
    ASSERT_TRUE(field);
    {
        SCOPED_TRACE("a field");
        RollOver(*field);
    }
    auto* label = OnSheet<QLabel>([](const QLabel& l) { return !l.text().isEmpty(); });
    ASSERT_TRUE(label);
    {
        SCOPED_TRACE("a label");
        RollOver(*label);
    }

    window->SelectCell("DIN");
    ASSERT_GT(Bar().maximum(), 0) << "the front sheet is longer than the window";
    Bar().setValue(Bar().maximum());
    auto* reasons = OnSheet<QComboBox>();
    ASSERT_TRUE(reasons) << "the front sheet's reason list G24";
    SCOPED_TRACE("a reason list");
    RollOver(*reasons, true);
    EXPECT_FALSE(reasons->view()->isVisible()) << "the wheel chooses nothing and opens nothing";
}

}  // namespace
}  // namespace apptest
