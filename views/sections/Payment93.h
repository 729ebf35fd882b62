#pragma once
// "Payment or refund?": whether the first of the two totals the form type compares is more than
// the second, answered Yes or No by ticks the section sets itself (the user cannot change them),
// the instruction beside each answer, and the net amount 9. The annual form N asks no question:
// it shows only the total payment amount 5A, with its Link button and the linked account.

#include <string>

#include "views/sections/Section.h"

namespace Panora93 {

class Payment93 : public Section {
    Q_OBJECT

public:
    explicit Payment93(QWidget* parent = nullptr);

    void FirstControl() override;
    void LastControl() override;
    // 9 selects its field; 5A on form N its Link button.
    void SelectCell(const std::string& cell) override;
    ISelectable* Selectable(const std::string& cell) override;
    using Section::Selectable;

    // The two cells of the question, the first the one that is more when the answer is Yes;
    // both empty on form N.
    const std::string& FirstCell() const { return mFirstCell; }
    const std::string& SecondCell() const { return mSecondCell; }

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;

private:
    // The question's place on the band, by form type.
    void Arrange();
    void ArrangeWide();
    void ArrangeStacked(int width);
    void ArrangeTotalOnly(int width);
    void ShowQuestion(bool shown);
    void SetPaymentCell(const std::string& cell);
    std::string PaymentCell() const;
    void ShowAnswer();
    void ShowAccount();

    std::string mFirstCell;
    std::string mSecondCell;
};

}  // namespace Panora93
