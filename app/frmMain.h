#pragma once
// The program's main window: it owns the loaded statement (or none), hosts the statement's
// view by its ProgID inside a framed, scrolled sheet with one page tab per view page, and is
// the view's host (IViewer). Commands, notices, settings, the link dialog and the error list
// plug in through MainWindowParts; their buttons and menu items are here with their captions.

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/MainLayout.h"
#include "app/MainWindowParts.h"
#include "app/commands/ICommandHost.h"
#include "views/contracts/IView.h"
#include "views/contracts/IViewer.h"

class QAction;
class QScrollBar;
class QToolButton;

namespace Widgora93 {
class BASBack;
class BASTab;
}  // namespace Widgora93

namespace Quorvan {

class frmMain : public QMainWindow, public Panora93::IViewer, public ICommandHost {
    Q_OBJECT
public:
    // How a close comes about, as the desktop numbered its reasons.
    enum class UnloadMode : int {
        FormControlMenu = 0,
        FormCode = 1,
        AppWindows = 2,
        AppTaskManager = 3,
        FormOwner = 5
    };

    // The parts must outlive the window.
    explicit frmMain(MainWindowParts& parts = MainWindowParts::Unwired(),
                     QWidget* parent = nullptr);
    ~frmMain() override;

    // Attaches the statement, or none: the view, the tabs, the commands and the caption follow.
    void SetData(std::shared_ptr<Quorvan93::CData> data) override;
    std::shared_ptr<Quorvan93::CData> Data() const override { return mData; }
    // Shows the page that holds the cell and focuses its field; the view may rewrite the name.
    void SelectCell(const std::string& cell);
    Panora93::IView* View() const { return mView; }
    // A statement is attached and its view shown.
    bool ShowsData() const { return !mNoData && mDataShown && mView != nullptr; }
    std::int16_t CurrentPage() const { return mCurrentPage; }

    // Where every command of the window and its child windows starts (a button, a menu item or
    // its shortcut, a page's tab, a cell's Setup button, the error list's Display, the exit and
    // the window's close): the figure being typed in the view is finished first, its question
    // asked, and the command goes on only when the answer lets it. The question waits for this
    // rather than opening as the figure is typed: a modal box opened by a key would take the keys
    // typed after it, and one opened after a pause would split a figure typed slowly. No command
    // asks a field's question itself.
    bool CommandMayStart();

    // The start-up file chooser; an empty text when there is none or the user cancels.
    std::string SelectFile();
    // The Exit button and menu item: the exit questions, then the window closes.
    void ExitCommand();
    // Closes the window without questions, as code does.
    void Unload();
    // The close request: answers true when the close is cancelled.
    bool QueryUnload(UnloadMode mode);
    // Opens help at the window's current topic, as the F1 key does.
    void SendHelpKey();

    // Controls the commands connect to, by their design names.
    QToolButton* Button(std::string_view name) const;
    QAction* MenuItem(const char* name) const;
    Widgora93::BASTab* Tab(int index) const { return TabSheet[index]; }
    QScrollBar* VerticalBar() const { return VScroll; }
    QWidget* Sheet() const;

    // ICommandHost
    bool DataShown() const override { return ShowsData(); }

    // IViewer (its help members serve the commands too)
    void AlignSheet(std::int32_t lngLeft, std::int32_t lngtop, std::int32_t lngHeight,
                    std::int32_t lngWidth) override;
    std::int32_t HelpContextID() const override { return helpContextID_; }
    void HelpContextID(std::int32_t value) override { helpContextID_ = value; }
    void TriggerSetup(std::string cell) override;
    void TriggerHelp() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void BuildControls();
    void BuildMenus();
    void ApplyCommandStates();
    void MoveJournalBesidePrint();
    void CreateView(bool create);
    void AttachView();
    void ChainViewBetweenButtons();
    void ApplyTabColors();
    void ShowPage(std::int16_t index);
    void MarkTabOfPage(std::int16_t index);
    void TabSheet_Click(int index);
    bool ConfirmExit();
    void Form_Unload();

    // Geometry (MainWindowLayout.cpp).
    Panora93::PageSize CurrentPageSize() const;
    void LayoutWindow();
    void SetScrollRanges();
    void ScrollSheetX();
    void ScrollSheetY();
    void SaveWindowRatios();
    void CheckDisplay();
    void PageKey(int direction);

    MainWindowParts& parts_;
    std::shared_ptr<Quorvan93::CData> mData;
    Panora93::IView* mView = nullptr;
    QWidget* mViewControl = nullptr;
    std::int16_t mCurrentPage = 0;
    bool mNoData = true;
    bool mDataShown = false;
    std::int32_t helpContextID_ = 0;
    bool unloadingFromCode_ = false;

    bool mPlacing = false;
    bool mPaletteDisplay = false;
    double mScreenHeight = 0, mScreenWidth = 0;
    double mLeftRatio = 0, mWidthRatio = 0, mTopRatio = 0, mHeightRatio = 0;

    QWidget* Inner = nullptr;
    QWidget* TabHide = nullptr;
    std::array<Widgora93::BASTab*, MainDesign::kTabCount> TabSheet{};
    QWidget* fraContainer = nullptr;
    Widgora93::BASBack* fraEdge = nullptr;
    Widgora93::BASBack* fraSheet = nullptr;
    QScrollBar* VScroll = nullptr;
    QScrollBar* HScroll = nullptr;
};

}  // namespace Quorvan
