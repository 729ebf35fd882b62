// The main window's menus and command buttons as tables, and which of them need a statement.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <span>

#include "app/frmMain.h"
#include "data/model/CData.h"

namespace Quorvan {

namespace {

// One menu entry: a top-level menu (depth 0), an item (1) or an item of a sub-menu (2). A
// name of "-" is a separator.
struct MenuDesign {
    const char* name;
    // In a caption "&" makes the letter after it the access key and "&&" shows a single ampersand:
    // "Setu&p && Links" reads "Setup & Links" with p as its key.
    const char* caption;
    int depth;
};

// The order of the rows makes the tree: a row hangs under the latest menu opened one depth above
// it, so moving a row can change its parent.
constexpr MenuDesign kMenus[] = {
    {"mnuFile", "&File", 0},
    {"mnuSave", "&Backup Data...", 1},
    {"mnuOpen", "&Restore Data...", 1},
    {"mnuCheck", "&Check Form", 1},
    {"-", "", 1},
    {"mnuSetup", "Setu&p && Links", 1},
    {"mnuOpenSetup", "&Import Setup && Links...", 2},
    {"mnuSaveSetup", "&Save Setup && Links...", 2},
    {"-", "", 1},
    {"mnuExit", "Save Setup E&xit", 1},
    {"mnuReport", "&Reports", 0},
    {"mnuBASForm", "&Print Form", 1},
    {"mnuJournal", "&Transaction Report", 1},
    {"-", "", 1},
    {"mnuAuditReportS", "Audit Report (&Summary)", 1},
    {"mnuAuditReportD", "Audit Report (&Detail)", 1},
    {"mnuExceptionReport", "&Exception Report", 1},
    {"mnuSetupDetails", "Set&up Details report", 1},
    {"mnuHelp", "&Help", 0},
    {"mnuQuorvanHelp", "Quorvan &Help", 1},
    {"-", "", 1},
    {"mnuQuorvanOverview", "Quorvan &Overview", 1},
    {"mnuStepsToComplete", "&Steps to Complete", 1},
    {"-", "", 1},
    {"mnuAbout", "&About Quorvan", 1},
};

// Enabled only while a statement is attached.
constexpr const char* kDataMenuItems[] = {
    "mnuSave",         "mnuCheck",           "mnuSetup",       "mnuOpenSetup",
    "mnuSaveSetup",    "mnuBASForm",         "mnuJournal",     "mnuAuditReportS",
    "mnuAuditReportD", "mnuExceptionReport", "mnuSetupDetails"};
// Visible only while a statement is attached.
constexpr const char* kDataButtons[] = {"cmdCheck", "cmdPrint", "cmdJournal"};

constexpr const char* kExitAfterBackup = "E&xit";
constexpr const char* kExitSavingSetup = "Save Setup && E&xit";

}  // namespace

// The object names set here are what MenuItem searches for, so the menus must be built before
// ApplyCommandStates or the wiring's ConnectCommands runs.
void frmMain::BuildMenus() {
    QMenu* menus[3] = {};  // the open menu at each depth
    for (const MenuDesign& item : kMenus) {
        const QString caption = QString::fromUtf8(item.caption);
        if (item.depth == 0) {
            menus[0] = menuBar()->addMenu(caption);
            menus[0]->menuAction()->setObjectName(item.name);
            continue;
        }
        QMenu* owner = menus[item.depth - 1];
        if (std::string_view(item.name) == "-") {
            owner->addSeparator();
            continue;
        }
        // An item followed by deeper items opens a sub-menu.
        const auto next = &item + 1;
        // mnuSetup (depth 1) is followed by mnuOpenSetup (depth 2), so it becomes a menu held in
        // menus[1] and the two rows after it land there; the depth 1 separator that follows goes
        // back to menus[0], File. The end is tested first because the last row, mnuAbout, has no
        // next row to read.
        if (next != std::end(kMenus) && next->depth > item.depth) {
            menus[item.depth] = owner->addMenu(caption);
            menus[item.depth]->menuAction()->setObjectName(item.name);
            continue;
        }
        QAction* action = owner->addAction(caption);
        action->setObjectName(item.name);
    }
    // The lookup works only after the loop has named the actions. The two connections below lead
    // straight to the window, without the CommandMayStart test that ConnectCommands puts before
    // its commands.
    MenuItem("mnuQuorvanHelp")->setShortcut(QKeySequence(Qt::Key_F1));
    connect(MenuItem("mnuQuorvanHelp"), &QAction::triggered, this, [this] { SendHelpKey(); });
    connect(MenuItem("mnuExit"), &QAction::triggered, this, [this] { ExitCommand(); });
}

// The search goes down through all nested children, so it also finds the action that stands for a
// sub-menu, such as mnuSetup. An unknown name gives null, which the callers here do not test:
// their names must match kMenus exactly.
QAction* frmMain::MenuItem(const char* name) const {
    for (QAction* action : findChildren<QAction*>())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

void frmMain::ApplyCommandStates() {
    const bool hasData = !mNoData;
    for (const char* name : kDataButtons) Button(name)->setVisible(hasData);
    for (const char* name : kDataMenuItems) MenuItem(name)->setEnabled(hasData);
    // Without a statement mData is not touched, and the exit captions stay as they were last set.
    if (!hasData) return;
    const QString exitCaption =
        QString::fromUtf8(mData->IsBackup() ? kExitAfterBackup : kExitSavingSetup);
    Button("cmdExit")->setText(exitCaption);
    MenuItem("mnuExit")->setText(exitCaption);
}

}  // namespace Quorvan
