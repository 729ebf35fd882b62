/*
 * Checks a GST worksheet section of twenty cell fields, G1 to G20: which are locked, where the
 * setup buttons stand, which cell names it answers for and how focus moves through it. The fixture
 * puts the sheet between two plain buttons on one page, so that Tab and Shift+Tab have somewhere
 * to come from. The lock tests attach a statement directly, while the focus tests call Show()
 * first, because focus needs a page on screen. What the sheet asks of its host lands in the
 * recording viewer and in the list of aligned controls, and the focus tests read both.
 */
#include "views/sections/CalcSheet93.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/cells/CellGroups.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownPage.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Field;
using viewstest::Named;
using viewstest::Text;

// The worksheet on a page between two boxes, shown and active, with a host that records.
class CalcSheet93Test : public testsupport::UiTest {
protected:
    CalcSheet93Test()
        : statement_("bas-a-quarterly"),
          before_(new QPushButton(&page_)),
          sheet_(new CalcSheet93(&page_)),
          after_(new QPushButton(&page_)) {
        sheet_->AttachViewer(&viewer_);
        QObject::connect(sheet_, &CalcSheet93::AlignControl,
                         [this](QWidget* control) { aligned_.push_back(control); });
    }

    void Show() {
        statement_.ShowIn(*sheet_, statement_.data()->Style());
        viewstest::ShowStacked(page_, {before_, sheet_, after_});
    }

    CData& data() { return *statement_.data(); }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    QWidget* Control(const QString& name) const { return Named(*sheet_, name); }

    viewstest::FixtureStatement statement_;
    viewstest::RecordingViewer viewer_;
    // Declared after the statement and the viewer, so it is destroyed before them and its child
    // widgets go while both still exist. It must also stand before the three pointers, whose
    // initialisers pass its address as the parent. The page owns those widgets, so the pointers
    // are not deleted here.
    QWidget page_;
    QPushButton* before_;
    CalcSheet93* sheet_;
    QPushButton* after_;
    std::vector<QWidget*> aligned_;
};

TEST_F(CalcSheet93Test, FieldsAreLockedByUseAndTotalsInTheGreyOfTheMethod) {
    const struct {
        enumCalcMethod method;
        std::uint32_t grey;
    } cases[] = {{enCMCalculationSheet, 0x02E0E0E0u}, {enCMDerived, 0x02C0C0C0u}};
    for (const auto& c : cases) {
        data().Header_GST()->CalculationMethod(c.method);
        // Attached again after the method has changed, so the grey and the title note checked
        // below come from a sheet that was given the new method.
        sheet_->AttachData(statement_.data());
        for (int i = 0; i < 20; ++i) {
            const Widgora93::BASField93& field = Field(*sheet_, i);
            // Index 0 is G1 and index 19 is G20. The checks below rely on this mapping, so a
            // mismatch ends the test.
            ASSERT_EQ(field.Cell(), "G" + std::to_string(i + 1));
            // A field is open for typing only if the form uses its cell and the cell is not a
            // total. The Tab stop is expected to be the exact opposite of the lock.
            const bool locked =
                !data().IsUsedCell(field.Cell()) || data().IsTotalCell(field.Cell());
            EXPECT_EQ(field.locked(), locked) << field.Cell();
            EXPECT_EQ(field.TabStop(), !locked) << field.Cell();
            EXPECT_EQ(field.LockedColor(), c.grey) << field.Cell();
        }
        EXPECT_EQ(Text(*sheet_, "lblTitleNote").toStdString(),
                  data().Header_GST()->CalculationMethodString());
    }
    // The totals are written out by name, so this check does not depend on IsTotalCell as the loop
    // above does. Skipping the G turns "G12" into 12, which is field index 11.
    for (const char* total : {"G5", "G6", "G8", "G9", "G12", "G16", "G17", "G19", "G20"})
        EXPECT_TRUE(Field(*sheet_, std::stoi(total + 1) - 1).locked()) << total;
    EXPECT_EQ(Text(*sheet_, "txtTaxPeriod").toStdString(), data().GetPeriodString("H2", false));
    EXPECT_EQ(Text(*sheet_, "txtName").toStdString(), data().Company()->CompanyName());
    EXPECT_FALSE(Text(*sheet_, "txtName").isEmpty());
}

// A form type that does not use a cell locks it even where it is typed in.
TEST_F(CalcSheet93Test, UnusedCellsAreLockedAndSkipped) {
    viewstest::FixtureStatement option3("bas-d-gst-option3");
    sheet_->AttachData(option3.data());
    int unusedInputs = 0;
    for (int i = 0; i < 20; ++i) {
        const Widgora93::BASField93& field = Field(*sheet_, i);
        // Totals are locked whether used or not, so they are passed over. What remains are input
        // cells that can be locked only for want of use.
        if (option3.data()->IsUsedCell(field.Cell()) || kTotalCells.Has(field.Cell())) continue;
        ++unusedInputs;
        EXPECT_TRUE(field.locked()) << field.Cell();
        EXPECT_FALSE(field.TabStop()) << field.Cell();
    }
    // With no unused input cell in the fixture the loop would check nothing and still pass.
    EXPECT_GT(unusedInputs, 0);
}

// The linked cells have their Setup buttons beside their fields, in the cells' order.
TEST_F(CalcSheet93Test, SetupButtonsStandBesideTheLinkedCells) {
    const struct {
        const char* cell;
        int left;
        int top;
    } setups[] = {{"G1", 9975, 2625},   {"G2", 6600, 3300},   {"G3", 6600, 3825},
                  {"G4", 6600, 4350},   {"G10", 6600, 8400},  {"G11", 6600, 8925},
                  {"G13", 6600, 10125}, {"G14", 6600, 10650}, {"G15", 6600, 11175}};
    for (int i = 0; i < 9; ++i) {
        // Setup buttons are numbered by their place among the linked cells, help buttons by cell
        // number less one. G10 therefore has cmdSetups(4) but cmdHelpLeft(9), and both must have
        // the same top.
        QWidget* button = Control(QString("cmdSetups(%1)").arg(i));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(Widgora93::Tag(*button), setups[i].cell);
        EXPECT_EQ(PlaceOf(*button).left, setups[i].left) << setups[i].cell;
        EXPECT_EQ(PlaceOf(*button).top, setups[i].top) << setups[i].cell;
        EXPECT_EQ(
            PlaceOf(*Control(QString("cmdHelpLeft(%1)").arg(std::stoi(setups[i].cell + 1) - 1)))
                .top,
            setups[i].top);
    }
    EXPECT_EQ(Control("cmdSetups(9)"), nullptr);
    EXPECT_EQ(Text(*sheet_, "lblBasField(18)"),
              "Total purchases subject to GST after\nadjustments (G17 + G18)");
}

// No statement is attached, so the answer rests on the name alone. The number is read as a number,
// which lets "G01" through, but it must lie in 1 to 20 with nothing after it, and the G must be a
// capital.
TEST_F(CalcSheet93Test, AnswersForG1ToG20Only) {
    for (const char* cell : {"G1", "G20", "G01", "G10"})
        EXPECT_EQ(sheet_->Selectable(cell), sheet_) << cell;
    for (const char* cell : {"G21", "G0", "G", "g5", "W1", "G1a"})
        EXPECT_EQ(sheet_->Selectable(cell), nullptr) << cell;
}

TEST_F(CalcSheet93Test, SelectingALinkedCellLandsOnItsSetupButton) {
    Show();
    sheet_->SelectCell("G10");
    QWidget* setup = Control("cmdSetups(4)");
    EXPECT_EQ(Focused(), setup);
    EXPECT_EQ(viewer_.topic, 65);
    ASSERT_FALSE(aligned_.empty());
    EXPECT_EQ(aligned_.back(), setup);

    // Selected again while it has the focus: the host still scrolls to it.
    aligned_.clear();
    // Both records are reset, so the checks below can pass only on what the second call does. The
    // comparison with a one-entry list also shows that the host is asked once, not twice.
    viewer_.topic = 0;
    sheet_->SelectCell("G10");
    EXPECT_EQ(aligned_, std::vector<QWidget*>{setup});
    EXPECT_EQ(viewer_.topic, 65);

    sheet_->SelectCell("G12");
    // The focus sits on a widget inside the field, hence the ancestor check, while the host is
    // told to align the field as a whole. G12 is a total with no setup button, so selecting it
    // goes to the field itself.
    EXPECT_TRUE(Control("txtBasField(11)")->isAncestorOf(Focused()));
    EXPECT_EQ(viewer_.topic, 12);
    EXPECT_EQ(aligned_.back(), Control("txtBasField(11)"));
}

TEST_F(CalcSheet93Test, FocusEntersByTabAndTheButtonsAskTheHost) {
    Show();
    before_->setFocus();
    QTest::keyClick(before_, Qt::Key_Tab);
    EXPECT_EQ(Focused(), Control("cmdHelp(0)"));
    EXPECT_EQ(viewer_.topic, 1);

    after_->setFocus();
    // Going backwards the sheet is entered at its end, on the field of G20, index 19. That cell is
    // a total, which the lock test above expects to be locked, and it still takes the focus here.
    QTest::keyClick(after_, Qt::Key_Backtab);
    EXPECT_TRUE(Control("txtBasField(19)")->isAncestorOf(Focused()));
    EXPECT_EQ(viewer_.topic, 20);

    // The help buttons at the page's left edge are scrolled into sight too.
    QWidget* left = Control("cmdHelpLeft(6)");
    left->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(aligned_.back(), left);
    EXPECT_EQ(viewer_.topic, 7);
    static_cast<QPushButton*>(left)->click();
    // Button 8 is the ninth linked cell, G15. The host receives the cell's name and not the
    // button's index.
    static_cast<QPushButton*>(Control("cmdSetups(8)"))->click();
    EXPECT_EQ(viewer_.helps, 1);
    EXPECT_EQ(viewer_.setups, std::vector<std::string>{"G15"});
}

}  // namespace
