/*
 * Builds the disclaimer from its control table and shows it unless the user has opted out. The
 * tick box itself holds that choice: Init reads it through DoNotShowAgain, so a value set by a
 * caller works just like a click.
 */
#include "app/notices/frmDisclaimer.h"

#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "app/notices/NoticeLayout.h"

namespace Quorvan {

namespace {

using enum NoticeControlKind;

constexpr std::array kControls = {
    NoticeControl{Label,
                  {"lblDisclaimer",
                   {360, 120, 3735, 795},
                   "Quorvan has been designed as a calculation tool to help you complete "
                   "activity statements. It does not attempt to provide tax advice."}},
    NoticeControl{Label,
                  {"Label1",
                   {360, 960, 3735, 795},
                   "We strongly recommend you verify the completed activity statement with a "
                   "registered professional or tax agent before lodging it."}},
    NoticeControl{CheckBox, {"chkDoNotShowAgain", {360, 1800, 3855, 255}, "&Do not show again"}},
    NoticeControl{Button, {"cmdOK", {1680, 2160, 1215, 360}, "&OK"}},
};

}  // namespace

frmDisclaimer::frmDisclaimer(QWidget* owner) : QDialog(owner) {
    SetUpNoticeWindow(*this, "Disclaimer", 4425, 2760);
    BuildNoticeControls(*this, kControls);
    // Escape rejects the box, which hides it as OK does.
    connect(&NoticeChild<QPushButton>(*this, "cmdOK"), &QPushButton::clicked, this,
            &QDialog::accept);
}

void frmDisclaimer::Init() {
    if (!DoNotShowAgain()) exec();
}

bool frmDisclaimer::DoNotShowAgain() const { return DoNotShowAgainBox(*this).isChecked(); }

void frmDisclaimer::DoNotShowAgain(bool ticked) { DoNotShowAgainBox(*this).setChecked(ticked); }

// Centres OK whatever left the table gives: 1680 twips becomes about (4425 - 1215) / 2 = 1605. Qt
// holds back resize events until a hidden widget is shown, so the button exists by the time this
// looks it up.
void frmDisclaimer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    auto& ok = NoticeChild<QPushButton>(*this, "cmdOK");
    ok.move((width() - ok.width()) / 2, ok.y());
}

}  // namespace Quorvan
