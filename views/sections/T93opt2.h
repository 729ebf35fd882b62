#pragma once
// "Option 2: PAYG instalment rate": the instalment income T1 (with a Setup button that links
// it to the accounts), the commissioner's rate T2, a varied rate T3, the instalment T11 (T1
// times the rate, a total) and the reason for a variation T4, chosen from a list. Editable
// only while option 2 is the statement's instalment option; form B shows it twice, split
// between its front and back pages.

#include "views/sections/InstalmentOption.h"

namespace Panora93 {

class T93opt2 : public InstalmentOption {
    Q_OBJECT

public:
    explicit T93opt2(QWidget* parent = nullptr);

    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void LockFields(bool locked) override;
};

}  // namespace Panora93
