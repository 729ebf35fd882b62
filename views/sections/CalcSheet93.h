#pragma once
// "GST worksheet for BAS": the paper worksheet's two columns, sales G1 to G9 and purchases G10
// to G20, each row with a help button at either end and, where the cell takes links, a Setup
// button that opens the host's link dialog; the business name, the GST period and the
// calculation method. Every field the user may not type into is locked, in a lighter grey
// while the statement is worked out on this worksheet than while it comes from the accounts.
// It looks the same on every form type: the form type's colours do not reach it.
//
// Its focus event is `AlignControl`, not `ControlFocused`: the views scroll the control it
// carries into sight.

#include <string>

#include "views/sections/Section.h"

namespace Panora93 {

class CalcSheet93 : public Section {
    Q_OBJECT

public:
    explicit CalcSheet93(QWidget* parent = nullptr);

    ISelectable* Selectable(const std::string& cell) override;
    // The cell's Setup button when it has one, enabled or not, else its field.
    void SelectCell(const std::string& cell) override;
    void FirstControl() override;
    void LastControl() override;

Q_SIGNALS:
    void AlignControl(QWidget* control);

protected:
    void LayOut(Quorvan93::enumStyle30) override {}
    void DataAttached() override;
    void DataCleared() override;
    void GotFocus(QWidget& control) override;

private:
    void SetupFocused(QWidget& button);
};

}  // namespace Panora93
