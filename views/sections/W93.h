#pragma once
// "PAYG tax withheld": the amounts withheld at W1 to W4 and their total, each input row with a
// Setup button that opens the host's link dialog, the withholding period and where to carry
// the total. On form I the total row is cell 9 instead of W5.

#include <string>

#include "views/sections/Section.h"

namespace Panora93 {

class W93 : public Section {
    Q_OBJECT

public:
    explicit W93(QWidget* parent = nullptr);

    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;

private:
    void RenameTotalRow(const std::string& name);
    void LockFields(bool locked);

    std::string totalRow_;
};

}  // namespace Panora93
