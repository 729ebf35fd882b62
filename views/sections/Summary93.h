#pragma once
// "Summary": the amounts owed to the ATO (1A to 7C and their total 8A, or 2A on form P) and the
// amounts it owes (1B to 7D and their total 8B, or 2B on form P), each form type showing its
// own rows at its own places. Cells the statement does not use are locked grey; rows whose
// amount an account documents have a Link button and show the linked account under the field.
// Row 7D has a Setup button for 7D and a Link button for the link cell 7Z, which the section
// shows as 7D.

#include <string>

#include "views/sections/Section.h"

namespace Panora93 {

struct SummaryRow;

class Summary93 : public Section {
    Q_OBJECT

public:
    explicit Summary93(QWidget* parent = nullptr);

    void FirstControl() override;
    void LastControl() override;
    // Row 7D selects its field, never its Setup button.
    void SelectCell(const std::string& cell) override;

protected:
    // The link cell 7Z is shown as row 7D.
    std::string ShownName(const std::string& cell) const override;
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;
    void GotFocus(QWidget& control) override;

private:
    void ShowSummaryRow(const SummaryRow& row, bool visible, int left, int top);
    void PlaceHeadings(Quorvan93::enumStyle30 style);
    void ShowButtons();
    // The account label of the link cell shows the account its link documents.
    void ShowAccount(const std::string& linkCell);
    bool RowShown(const std::string& cell) const;
};

}  // namespace Panora93
