// Draws each field control in its states offscreen to PNG files, so that a person can look at
// them: the statement field empty, with an amount, being edited and locked; page tabs active
// and inactive, on top of a page and hanging down; the panel without and with its border; the
// yes/no display answering each way.
//
//   control_render <output folder>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "controls/BASBack.h"
#include "controls/BASField93.h"
#include "controls/BASTab.h"
#include "controls/BASYesNo.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "platform/FontFace.h"
#include "platform/qt/Twips.h"

using namespace Widgora93;

namespace {

constexpr std::uint32_t kPaleYellow = 0x00C0FFFF;
constexpr std::uint32_t kTabActive = 0x00F0E0D0;
constexpr std::uint32_t kTabInactive = 0x00A08070;
constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kDarkBlue = 0x00800000;

// A window of the size given in twips, on the system's button face as the views are.
std::unique_ptr<BASBack> Scene(int width, int height) {
    auto scene = std::make_unique<BASBack>();
    platform::Place(*scene, {0, 0, width, height});
    QFont font(QString::fromStdString(platform::InstalledFace("Arial")));
    font.setPointSizeF(9.75);
    scene->setFont(font);
    return scene;
}

// A scene shown with the focus on itself, so that its fields show what they show unfocused,
// unless a field was given the focus before.
bool Save(QWidget& scene, const std::filesystem::path& folder, const char* name) {
    if (!scene.isVisible()) {
        scene.setFocusPolicy(Qt::ClickFocus);
        scene.setFocus();
        scene.show();
    }
    QApplication::processEvents();
    const auto path = (folder / name).string();
    if (!scene.grab().toImage().save(QString::fromStdString(path))) {
        std::fprintf(stderr, "control_render: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

BASField93& NewField(QWidget& scene, const std::shared_ptr<Quorvan93::CData>& data,
                     const char* cell, const platform::TwipRect& place) {
    auto* field = new BASField93(&scene);
    field->Cell(cell);
    field->AttachData(data);
    platform::Place(*field, place);
    return *field;
}

bool Fields(const std::filesystem::path& folder) {
    auto data = std::make_shared<Quorvan93::CData>();
    data->Values()->Item("G1")->Value("1234567");
    data->Values()->Item("G3")->Value("98765");
    const platform::TwipRect place{120, 120, 1815, 360};

    auto empty = Scene(2055, 600);
    NewField(*empty, data, "G2", place);
    auto amount = Scene(2055, 600);
    NewField(*amount, data, "G1", place);
    auto locked = Scene(2055, 600);
    auto& lockedField = NewField(*locked, data, "G1", place);
    lockedField.LockedColor(kPaleYellow);
    lockedField.locked(true);
    auto editing = Scene(2055, 600);
    auto& edited = NewField(*editing, data, "G3", place);
    data->Refresh();

    bool saved = Save(*empty, folder, "field_empty.png") &&
                 Save(*amount, folder, "field_amount.png") &&
                 Save(*locked, folder, "field_locked.png");
    editing->show();
    QApplication::setActiveWindow(editing.get());
    if (!QTest::qWaitForWindowActive(editing.get()))
        std::fprintf(stderr, "control_render: the editing window did not become active\n");
    edited.setFocus(Qt::TabFocusReason);
    return Save(*editing, folder, "field_editing.png") && saved;
}

BASTab& NewTab(QWidget& scene, const char* caption, int left, int top, bool active,
               std::int32_t inclination = 100) {
    auto* tab = new BASTab(&scene);
    tab->Caption(caption);
    tab->ActiveColor(kTabActive);
    tab->InactiveColor(kTabInactive);
    tab->InactiveFontColor(kWhite);
    tab->ActiveFontColor(kDarkBlue);
    tab->Inclination(inclination);
    tab->IsActive(active);
    platform::Place(*tab, {left, top, 2400, 450});
    return *tab;
}

bool Tabs(const std::filesystem::path& folder) {
    auto active = Scene(2700, 690);
    NewTab(*active, "Fr&ont", 120, 120, true);
    auto inactive = Scene(2700, 690);
    NewTab(*inactive, "Fr&ont", 120, 120, false);
    // Three tabs over a page, as the main window has them, and a row hanging below a page.
    auto row = Scene(7500, 1290);
    NewTab(*row, "Fr&ont", 120, 120, true);
    NewTab(*row, "&Back", 2400, 120, false);
    NewTab(*row, "S&ummary", 4680, 120, false);
    NewTab(*row, "Fr&ont", 120, 690, false, -100);
    NewTab(*row, "&Back", 2400, 690, true, -100);
    return Save(*active, folder, "tab_active.png") && Save(*inactive, folder, "tab_inactive.png") &&
           Save(*row, folder, "tab_row.png");
}

bool Panels(const std::filesystem::path& folder) {
    auto scene = Scene(5310, 1200);
    scene->BackColor(kWhite);
    auto* plain = new BASBack(scene.get());
    platform::Place(*plain, {120, 120, 4830, 315});
    auto* bordered = new BASBack(scene.get());
    bordered->HasBorder(true);
    platform::Place(*bordered, {120, 600, 4830, 480});
    auto* label = new QLabel("A panel with its etched border", bordered);
    platform::Place(*label, {120, 120, 3600, 255});
    return Save(*scene, folder, "panel.png");
}

bool YesNo(const std::filesystem::path& folder) {
    auto scene = Scene(4560, 840);
    auto* yes = new BASYesNo(scene.get());
    yes->Caption("Final statement?");
    yes->value(true);
    platform::Place(*yes, {120, 120, 1920, 600});
    auto* no = new BASYesNo(scene.get());
    no->Caption("Amended?");
    no->ForeColor(kDarkBlue);
    platform::Place(*no, {2400, 120, 1920, 600});
    return Save(*scene, folder, "yesno.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: control_render <output folder>\n");
        return 2;
    }
    QApplication app(argc, argv);
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool done = Fields(folder) && Tabs(folder) && Panels(folder) && YesNo(folder);
    return done ? 0 : 1;
}
