#pragma once
// "Fringe benefits tax (FBT) instalment": the instalment amount F1, the estimated FBT F2, the
// varied amount F3 and the reason for the variation F4, chosen from a list, with the FBT
// period and where to carry the amounts. Its fields are locked cell by cell from the
// statement's layout.

#include "views/sections/Section.h"

namespace Panora93 {

class F93 : public Section {
    Q_OBJECT

public:
    explicit F93(QWidget* parent = nullptr);

    ISelectable* Selectable(const std::string& cell) override;
    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;
};

}  // namespace Panora93
