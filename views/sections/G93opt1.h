#pragma once
// "Option 1: Calculate GST and report quarterly": total sales G1 with the question whether it
// includes GST, export sales G2, other GST-free sales G3, capital purchases G10 and
// non-capital purchases G11, and where to report the GST. The amounts are entered on the
// worksheet page, so the fields here only show them. The annual forms P, Q and Z have only
// this option and show the GST accounting method in place of the option's check box (Q also
// in place of the G1 row, which it has not).

#include "views/sections/G1QuestionOption.h"

namespace Panora93 {

class G93opt1 : public G1QuestionOption {
    Q_OBJECT

public:
    explicit G93opt1(QWidget* parent = nullptr);

    void FirstControl() override;
    void LastControl() override;

    // Shows or hides the G1 row with its question; only a shown G1 is selectable.
    void ShowG1Row(bool visible);

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;
};

}  // namespace Panora93
