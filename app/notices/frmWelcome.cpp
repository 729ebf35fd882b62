/*
 * Asks whether the user wants the set-up help, and remembers whether the box may be offered again.
 * Offer shows it only while `shouldShow_` holds; the tick box's toggled signal clears that flag,
 * and nothing here sets it again. Closing the box without touching the tick leaves the flag alone,
 * so the next Offer shows it once more.
 */
#include "app/notices/frmWelcome.h"

#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "app/notices/NoticeLayout.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace {

using enum NoticeControlKind;

constexpr std::array kControls = {
    NoticeControl{Label,
                  {"Label1",
                   {240, 240, 5295, 975},
                   "If you're new to Quorvan, it is recommended that you take a few moments to "
                   "view Quorvan setup requirements. Setting up Quorvan correctly will make the "
                   "process of completing your BAS or IAS more efficient and improve the "
                   "accuracy of data reported."}},
    NoticeControl{Label,
                  {"Label2",
                   {240, 1320, 5175, 615},
                   "Do you wish to view information upon Quorvan setup requirements at this "
                   "time?"}},
    NoticeControl{CheckBox, {"chkDoNotShowAgain", {240, 2040, 2055, 255}, "&Do not show again"}},
    NoticeControl{Button, {"cmdYes", {1455, 2400, 1215, 375}, "&Yes"}},
    NoticeControl{Button, {"cmdNo", {3045, 2400, 1215, 375}, "&No"}},
};

}  // namespace

frmWelcome::frmWelcome(QWidget* owner) : QDialog(owner) {
    SetUpNoticeWindow(*this, "Welcome", 5745, 3000);
    BuildNoticeControls(*this, kControls);
    // Any change of the box, by a click or from the stored choice, ends the offers of this run.
    connect(&DoNotShowAgainBox(*this), &QCheckBox::toggled, this, [this] { shouldShow_ = false; });
    connect(&NoticeChild<QPushButton>(*this, "cmdYes"), &QPushButton::clicked, this,
            [this] { cmdYes_Click(); });
    // Escape rejects the box as No does.
    connect(&NoticeChild<QPushButton>(*this, "cmdNo"), &QPushButton::clicked, this,
            &QDialog::reject);
}

void frmWelcome::Offer() {
    if (shouldShow_) exec();
}

bool frmWelcome::DoNotShowAgain() const { return DoNotShowAgainBox(*this).isChecked(); }

// Qt emits toggled only on a real change: passing false to a clear box keeps the offers going,
// while passing true and then false ends them although the box finishes clear.
void frmWelcome::DoNotShowAgain(bool ticked) { DoNotShowAgainBox(*this).setChecked(ticked); }

// Help is requested while the box is still open; accept then ends the exec call in Offer.
void frmWelcome::cmdYes_Click() {
    platform::CurrentUi().ShowHelp(kSetupHelpTopic);
    accept();
}

}  // namespace Quorvan
