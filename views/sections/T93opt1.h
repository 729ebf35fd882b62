#pragma once
// "Option 1: PAYG instalment amount": the notified instalment T7 (T5 on the annual form N), the
// estimated tax T8 (the varied instalment T6 on N), the varied amount for the quarter T9 and
// the reason for a variation T4, chosen from a list. Editable only while option 1 is the
// statement's instalment option; otherwise every field is locked and grey. Form B shows it
// twice, split between its front and back pages.

#include "views/sections/InstalmentOption.h"

namespace Panora93 {

class T93opt1 : public InstalmentOption {
    Q_OBJECT

public:
    explicit T93opt1(QWidget* parent = nullptr);

    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;

private:
    void NameFirstRows(Quorvan93::enumStyle30 style);
};

}  // namespace Panora93
