#include "views/sections/G1QuestionOption.h"

#include <QApplication>
#include <QCheckBox>

#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderGST.h"
#include "views/sections/modViews.h"

namespace Panora93 {

G1QuestionOption::G1QuestionOption(QWidget* parent, const SectionDesign& design)
    : OptionSection(parent, design) {
    // The answer is the user's to give: Tab reaches it right after the G1 row, as it stands on
    // the form.
    Yes().setFocusPolicy(Qt::StrongFocus);
    No().setFocusPolicy(Qt::StrongFocus);
    setTabOrder(RowControl("cmdHelp", "G1"), &Yes());
    setTabOrder(&Yes(), &No());
}

QCheckBox& G1QuestionOption::Yes() const { return *ControlAs<QCheckBox>("chkYes"); }

QCheckBox& G1QuestionOption::No() const { return *ControlAs<QCheckBox>("chkNo"); }

void G1QuestionOption::LockFields(bool locked) {
    OptionSection::LockFields(locked);
    Yes().setEnabled(!locked);
    No().setEnabled(!locked);
}

// An option not in force ticks neither box: the answer of an earlier statement would otherwise stay
// on show.
void G1QuestionOption::ShowAnswer(bool inForce) {
    const bool inclusive = Data()->Header_Document()->IsG1Inclusive();
    Yes().setChecked(inForce && inclusive);
    No().setChecked(inForce && !inclusive);
}

// Setting the other box by code raises no click, so nothing is written twice.
void G1QuestionOption::CheckBoxClicked(QCheckBox& box) {
    if (&box != &Yes() && &box != &No()) {
        OptionSection::CheckBoxClicked(box);
        return;
    }
    Quorvan93::CData* data = Data();
    if (!data) return;
    if (data->Header_GST()->CalculationMethod() == Quorvan93::enCMCalculationSheet) {
        UndoCheckBoxClick(box, QApplication::focusWidget());
        return;
    }
    QCheckBox& other = &box == &Yes() ? No() : Yes();
    data->Header_Document()->IsG1Inclusive(&box == &Yes() ? box.isChecked() : !box.isChecked());
    other.setChecked(!box.isChecked());
}

void G1QuestionOption::GotFocus(QWidget& control) {
    if (&control == &Yes() || &control == &No())
        SetHelpContext(Viewer(), "G1", false);
    else
        OptionSection::GotFocus(control);
}

}  // namespace Panora93
