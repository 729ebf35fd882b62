#pragma once
// The link dialog: which source records feed one statement cell. It lists every record the
// statement may link at the cell, marks the linked ones, shows the cell's total and turns a
// press on a row into linking or unlinking its record; the link rules' findings about that
// change become the questions of LinkRulePrompts. OK checks the total, writes the cell and
// saves the setup; Cancel, Esc and the title bar's close put the statement back as it was when
// the dialog opened, whole or not at all.
//
// The main window makes one instance and opens it for a cell with ShowFor; the dialog hides
// itself at the end and is used again for the next cell.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "app/links/CodeGridRows.h"
#include "app/links/LinkRulePrompts.h"
#include "app/links/RecordRows.h"
#include "platform/Currency.h"
#include "platform/Event.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace Quorvan93 {
class CData;
class CLinkList;
class IData;
}  // namespace Quorvan93

namespace Quorvan {

class CodeGridModel;
class CodeGridView;
class LinkDialogHost;
class StatementSnapshot;
class frmReselect;

class frmCode : public QDialog {
    Q_OBJECT

public:
    explicit frmCode(QWidget* parent = nullptr);
    ~frmCode() override;

    // Prepares the dialog for the cell, opens it modally and answers when it is closed again.
    // The cell must have a link list.
    void ShowFor(const std::string& cell, std::shared_ptr<Quorvan93::CData> data,
                 LinkDialogHost& host);
    // Prepares the dialog for a cell of `data`, without showing it; `amount` is not used.
    void Initialize(const std::string& cell, platform::Currency amount,
                    std::shared_ptr<Quorvan93::CData> data, LinkDialogHost& host);

    std::int32_t HelpContextID() const { return helpContextID_; }
    // The grid's texts, row 0 the headings.
    const CodeGridModel& Grid() const { return *grid_; }
    frmReselect& ChoiceBox() const { return *mChoiceBox; }

    // The user's actions.
    void lstCode_MouseDown(Qt::MouseButton button, int row);
    void cmdSelectAll_Click() { SetAllRows(true); }
    void cmdSelectNone_Click() { SetAllRows(false); }
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();
    // Esc and the title bar's close answer Cancel.
    void reject() override;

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Listen();
    void FillList();
    void AddRecordRow(std::shared_ptr<const Quorvan93::IData> record, std::int16_t index,
                      bool mergeable);
    void MarkLinkedRows();
    void ShowTotal();
    void PadCodeRows();
    void RemoveEmptyCodeRows();
    void SetAllRows(bool select);
    void SetAllAccountRows(bool select);
    void OnLinkUpdated(const std::string& cell, const std::string& code,
                       const std::string& Section);
    // The first press or All/None keeps what Cancel puts back, as it was at opening.
    void MarkChanged();
    // Whether the total is one the user agrees to write; asks where it needs to.
    bool ConfirmTotal(double total);
    void SaveSetup();
    void ReleaseCell();
    void Close();
    void LayOut();

    CodeGridModel* grid_;
    frmReselect* mChoiceBox;

    std::shared_ptr<Quorvan93::CData> mData;
    std::shared_ptr<Quorvan93::CLinkList> mLinkList;
    // What Cancel puts back, kept at the first change.
    std::unique_ptr<StatementSnapshot> mSavedData;
    bool mClicking = false;
    bool mChanged = false;
    bool mBusy = false;
    // While All or None over accounts runs: the grid takes its marks from the run's outcome.
    bool markingRun_ = false;
    LinkRulePrompts prompts_;

    std::string cell_;
    CodeGridGroup group_ = CodeGridGroup::Codes;
    LinkDialogHost* host_ = nullptr;
    std::int32_t helpContextID_ = 0;
    RecordRows rowsByRecord_;
    std::vector<platform::Connection> connections_;
};

}  // namespace Quorvan
