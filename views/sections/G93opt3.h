#pragma once
// "Option 3: Pay GST instalment amount": the notified instalment G21 or, when varying it, the
// estimated net GST G22, the varied amount G23 and the reason for the variation G24, chosen
// from a list. Editable only while option 3 is the statement's GST option. The layout is the
// same on every form type.

#include "views/sections/OptionSection.h"

namespace Panora93 {

class G93opt3 : public OptionSection {
    Q_OBJECT

public:
    explicit G93opt3(QWidget* parent = nullptr);

    ISelectable* Selectable(const std::string& cell) override;
    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30) override {}
    void LockFields(bool locked) override;
    void DataAttached() override;
    void Resized(int width, int height) override;
};

}  // namespace Panora93
