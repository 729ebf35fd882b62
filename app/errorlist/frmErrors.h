#pragma once
// The "Error List" window: one grid row per finding of the statement checks, kept current from
// the statement's AddError and RemoveError events, and a way from a row to its field. The main
// window creates it once, rebuilds it with LogErrors whenever a statement is attached and shows
// it from its commands; closing only hides it. The findings are followed from the start, but
// the controls are made only when the window is first shown (or its grid is asked for): a run
// that never opens the list never pays for a grid.

// The statement's headers come before Qt's: Qt's keyword macros would rewrite its events.
#include "data/model/CData.h"

#include <memory>

#include "app/ChildWindow.h"
#include "app/errorlist/ErrorRows.h"
#include "platform/Event.h"

class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace Quorvan {

class ChildWindowHost;
class RowArrow;

class frmErrors : public ChildWindow {
    Q_OBJECT

public:
    static constexpr int kHelpTopic = 89;

    // mainWindow owns the window; the window takes its icon.
    explicit frmErrors(QWidget* mainWindow = nullptr);

    // The main window, for showing a field and taking back the focus.
    void Parent(ChildWindowHost* host) { host_ = host; }
    // Lists the statement's findings afresh and follows its changes from now on; no statement
    // (none) empties the list.
    void LogErrors(const std::shared_ptr<Quorvan93::CData>& data);
    // Brings the field of the selected finding into view; nothing on a blank row or for a
    // finding about no single field.
    void DisplayError();

    QTableWidget& gridErrors() { return Grid(); }
    // The findings listed, in the order shown.
    const ErrorRows& Rows() const { return rows_; }
    // The arrow of grid row `row` (0 the first finding); none before it was needed.
    RowArrow* Arrow(int row);

protected:
    void LayOut() override;

private:
    void CreateControls();
    // The grid, made with the other controls on first need.
    QTableWidget& Grid();
    void SetupErrorGrid();
    void mData_AddError(const Quorvan93::CError& error);
    void mData_RemoveError(const Quorvan93::CError& error);
    // The statement's findings as a whole, after the error list changed as a whole.
    void TakeFindings(const Quorvan93::CErrors& errors);
    // Writes the findings into the grid, followed by blank rows down to its visible height,
    // and gives each row's arrow its state.
    void PadErrorRows();
    // Rows the grid shows below its heading.
    int VisibleRows() const;
    void SelectRow(int row);
    void ArrowReleased(int row);
    void CloseList();

    ChildWindowHost* host_ = nullptr;
    ErrorRows rows_;
    platform::Connection addError_;
    platform::Connection removeError_;
    platform::Connection errorsChanged_;

    // The row chosen while there was no grid yet; none when no row was chosen.
    int rowChosenEarly_ = -1;

    QFrame* shpTitle_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QToolButton* cmdHelp_ = nullptr;
    QPushButton* cmdDisplay_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

}  // namespace Quorvan
