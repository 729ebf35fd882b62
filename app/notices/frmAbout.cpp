#include "app/notices/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <string>

#include "app/notices/NoticeLayout.h"
#include "app/notices/VersionInfo.h"

namespace Quorvan {

namespace {

using enum NoticeControlKind;

// The labels are filled from the version resource when the box is created.
constexpr std::array kControls = {
    NoticeControl{Image, {"Image1", {240, 200, 480, 480}}},
    NoticeControl{Label, {"lblProductName", {1200, 120, 3975, 255}}},
    NoticeControl{Label, {"lblVersionNo", {1200, 360, 3975, 255}}},
    NoticeControl{Label, {"lblBuild", {1200, 600, 3975, 255}}},
    NoticeControl{Label, {"lblCopyright", {1200, 840, 3975, 255}}},
    NoticeControl{Button, {"cmdOK", {5400, 120, 1095, 375}, "OK"}},
};

// The build number is fixed text; it does not follow the version resource.
constexpr const char* kBuildNumber = "159";

QString VersionText() {
    const std::string text = "Version " + std::to_string(VersionInfo::kMajor) + "." +
                             std::to_string(VersionInfo::kMinor) + "." +
                             std::to_string(VersionInfo::kRevision);
    return QString::fromStdString(text);
}

}  // namespace

frmAbout::frmAbout(const QIcon& icon, QWidget* owner) : QDialog(owner) {
    SetUpNoticeWindow(*this, "About Brenmoor Quorvan for Windows", 6600, 1200);
    BuildNoticeControls(*this, kControls);
    setWindowIcon(icon);
    auto& image = NoticeChild<QLabel>(*this, "Image1");
    image.setPixmap(icon.pixmap(image.size()));
    NoticeChild<QLabel>(*this, "lblProductName").setText(VersionInfo::kProductName);
    NoticeChild<QLabel>(*this, "lblVersionNo").setText(VersionText());
    NoticeChild<QLabel>(*this, "lblBuild").setText(QString("Build ") + kBuildNumber);
    NoticeChild<QLabel>(*this, "lblCopyright")
        .setText(QString::fromUtf8(VersionInfo::kLegalCopyright));
    // Escape rejects the box, which hides it as OK does.
    connect(&NoticeChild<QPushButton>(*this, "cmdOK"), &QPushButton::clicked, this,
            &QDialog::accept);
}

}  // namespace Quorvan
