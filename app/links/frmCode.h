#pragma once
// The link dialog: which source records feed one statement cell. It shows the grid of the
// records the statement may link at the cell, the linked ones marked, and the cell's total;
// the editing itself (presses, All and None, OK's question, write and save, Cancel's put-back)
// is its LinkEditor's. OK closes the dialog once the total is written; Cancel, Esc and the
// title bar's close once the statement is put back.
//
// The main window makes one instance and opens it for a cell with ShowFor; the dialog hides
// itself at the end and is used again for the next cell.

#include <QDialog>
#include <memory>
#include <string>

#include "app/links/LinkEditor.h"
#include "platform/Currency.h"
#include "platform/Event.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace Quorvan93 {
class CData;
}  // namespace Quorvan93

namespace Quorvan {

class CodeGridModel;
class CodeGridView;
class ChildWindowHost;
class frmReselect;

class frmCode : public QDialog {
    Q_OBJECT

public:
    explicit frmCode(QWidget* parent = nullptr);
    ~frmCode() override;

    // Prepares the dialog for the cell, opens it modally and answers when it is closed again.
    // The cell must have a link list.
    void ShowFor(const std::string& cell, std::shared_ptr<Quorvan93::CData> data,
                 ChildWindowHost& host);
    // Prepares the dialog for a cell of `data`, without showing it; `amount` is not used, and
    // stays in the signature since the dialog's design publishes it.
    void Initialize(const std::string& cell, platform::Currency amount,
                    std::shared_ptr<Quorvan93::CData> data, ChildWindowHost& host);

    std::int32_t HelpContextID() const { return helpContextID_; }
    // The grid's texts, row 0 the headings.
    const CodeGridModel& Grid() const { return *grid_; }

    // Esc and the title bar's close answer Cancel.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    // The user's actions.
    void lstCode_MouseDown(Qt::MouseButton button, int row);
    void cmdSelectAll_Click() { editor_.SetAll(true); }
    void cmdSelectNone_Click() { editor_.SetAll(false); }
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    QFrame* shpTitle;
    QLabel* lblTitle;
    CodeGridView* lstCode;
    QFrame* shpTotal;
    QLabel* lblTotal;
    QLabel* lblCalcValue;
    QToolButton* cmdHelp;
    QToolButton* cmdSelectAll;
    QToolButton* cmdSelectNone;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // The rows the grid shows whole at its height, the heading row included.
    int VisibleRows() const;
    void Close();
    void LayOut();
    // Brings the dialog's cell into view in the main window; an error there ends in the error
    // box, tagged `where`.
    void SelectCellInMainWindow(const char* where);

    CodeGridModel* grid_;
    frmReselect* mChoiceBox;
    LinkEditor editor_;
    platform::Connection totalShown_;
    // While OK or Cancel runs: a second press of either is let pass.
    bool mBusy = false;

    ChildWindowHost* host_ = nullptr;
    std::int32_t helpContextID_ = 0;
};

}  // namespace Quorvan
