#pragma once
// The "Error List" window: one grid row per finding of the statement checks, kept current from
// the statement's AddError and RemoveError events, and a way from a row to its field. The main
// window creates it once, rebuilds it with LogErrors whenever a statement is attached and shows
// it from its commands; closing only hides it.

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

class ErrorListHost;
class RowArrow;

class frmErrors : public ChildWindow {
    Q_OBJECT

public:
    static constexpr int kHelpTopic = 89;

    // mainWindow owns the window; the window takes its icon.
    explicit frmErrors(QWidget* mainWindow = nullptr);

    // The main window, for showing a field and taking back the focus.
    void Parent(ErrorListHost* host) { host_ = host; }
    // Lists the statement's findings afresh and follows its changes from now on; no statement
    // (none) empties the list.
    void LogErrors(const std::shared_ptr<Quorvan93::CData>& data);
    // Brings the field of the selected finding into view; nothing on a blank row or for a
    // finding about no single field.
    void DisplayError();

    QTableWidget& gridErrors() const { return *grid_; }
    // The findings listed, in the order shown.
    const ErrorRows& Rows() const { return rows_; }
    // The arrow of grid row `row` (0 the first finding); none before it was needed.
    RowArrow* Arrow(int row) const;

protected:
    void LayOut() override;

private:
    void CreateControls();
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

    ErrorListHost* host_ = nullptr;
    ErrorRows rows_;
    platform::Connection addError_;
    platform::Connection removeError_;
    platform::Connection errorsChanged_;

    QFrame* shpTitle_;
    QLabel* lblTitle_;
    QTableWidget* grid_;
    QToolButton* cmdHelp_;
    QPushButton* cmdDisplay_;
    QPushButton* cmdClose_;
};

}  // namespace Quorvan
