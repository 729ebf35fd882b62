#pragma once
// The heading band of the PAYG income tax instalment part: the title, the instalment's
// reporting period and the instruction to choose option 1 or option 2. It takes no focus and
// edits nothing.

#include "views/sections/Section.h"

namespace Panora93 {

class T93Header : public Section {
    Q_OBJECT

public:
    explicit T93Header(QWidget* parent = nullptr);

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;
};

}  // namespace Panora93
