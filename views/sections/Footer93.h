#pragma once
// The foot of the statement's back page: the declaration with signature and date, the return
// address box, the time taken to complete the form (edited here), the privacy note, and the
// payment advice strip with the business, its ABN and the amount payable at 9. It follows the
// statement's announcements to keep the document ID and the amount current.

#include <string>

#include "controls/CaretLeave.h"
#include "views/sections/RuledBox.h"
#include "views/sections/Section.h"

class QLineEdit;

namespace Panora93 {

class Footer93 : public Section {
    Q_OBJECT

public:
    explicit Footer93(QWidget* parent = nullptr);

    ISelectable* Selectable(const std::string& cell) override;
    void SelectCell(const std::string& cell) override;
    void FirstControl() override;
    void LastControl() override;

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void DataCleared() override;
    void GotFocus(QWidget& control) override;
    void Resized(int width, int height) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnUpdated(const std::string& cell);
    void ShowPayment();
    // The strip's title and number label, as the printed advice has them.
    void ShowAdviceForm();
    // A time box left for good shows the number stored, or stays empty.
    static void Finish(RuledBox& box);

    QLineEdit& txtHrs;
    QLineEdit& txtMins;
    RuledBox hours_;
    RuledBox minutes_;
    Widgora93::CaretLeave hoursLeave_;
    Widgora93::CaretLeave minutesLeave_;
};

}  // namespace Panora93
