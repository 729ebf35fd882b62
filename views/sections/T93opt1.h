#pragma once
// "Option 1: PAYG instalment amount": the notified instalment T7 (T5 on the annual form N), the
// estimated tax T8 (the varied instalment T6 on N), the varied amount for the quarter T9 and
// the reason for a variation T4, chosen from a list. Editable only while option 1 is the
// statement's instalment option; otherwise every field is locked and grey. Form B shows it
// twice, split between its front and back pages.

#include <string>

#include "views/sections/Section.h"

namespace Panora93 {

class T93opt1 : public Section {
    Q_OBJECT

public:
    explicit T93opt1(QWidget* parent = nullptr);

    // The page of form B the section stands on: 0 front, 1 back. Setting it lays the section
    // out again.
    int StyleEx() const { return styleEx_; }
    void StyleEx(int value);

    // An instruction's text and place on one form type.
    struct Instruction;

    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;

private:
    void PlaceInstruction(QWidget& label, const Instruction& instruction);
    void NameFirstRows(bool annual);
    void ShowOptionRow(const std::string& cell, bool visible, int top);
    void LockFields(bool locked);
    std::string RowCell(int index) const;

    int styleEx_ = 0;
};

}  // namespace Panora93
