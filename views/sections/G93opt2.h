#pragma once
// "Option 2: Calculate GST and report annually": total sales G1 and the question whether it
// includes GST. The amount is entered on the worksheet page, so the field here only shows it.
// The layout is the same on every form type.

#include "views/sections/G1QuestionOption.h"

namespace Panora93 {

class G93opt2 : public G1QuestionOption {
    Q_OBJECT

public:
    explicit G93opt2(QWidget* parent = nullptr);

    ISelectable* Selectable(const std::string& cell) override;
    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30) override {}
    void DataAttached() override;
    void Resized(int width, int height) override;
};

}  // namespace Panora93
