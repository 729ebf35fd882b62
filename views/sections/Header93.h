#pragma once
// The head of the statement's front page: the form's title and kind, the business name and
// address, the statement period, and the boxes for the document ID, the ABN (or TFN) and
// branch, the form and payment due dates, the GST accounting method, the contact person and
// the phone number. The document ID, the contact and the phone number are edited here, each by
// its rule (BoxRules.h), the first two as digits; the other boxes are read-only. Which rows a
// form type shows is stacked from the top down, so no gap is left where a row is hidden.

#include <string>

#include "controls/CaretLeave.h"
#include "views/sections/RuledBox.h"
#include "views/sections/Section.h"

class QLineEdit;

namespace Panora93 {

class Header93 : public Section {
    Q_OBJECT

public:
    explicit Header93(QWidget* parent = nullptr);

    ISelectable* Selectable(const std::string& cell) override;
    void SelectCell(const std::string& cell) override;
    void FirstControl() override;
    void LastControl() override;

    // Shows the rows whose flag is set, one under the other from the top, in the form type's
    // order; a hidden row keeps its place.
    void ArrangeHeaderRows(bool formDue, bool paymentDue, bool gstAccountingMethod, bool contact,
                           bool phone);

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void DataCleared() override;
    void GotFocus(QWidget& control) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit& Box(const char* name) const;
    RuledBox* RuledOf(const QObject* box);
    // The leave of an edited box (the document ID, the phone number or the contact person).
    Widgora93::CaretLeave& LeaveOf(const QLineEdit& box);
    // The text a box shows while it is edited, and once it is left.
    std::string EditedForm(const RuledBox& box) const;
    std::string StoredForm(const RuledBox& box) const;

    QLineEdit& txtDocID;
    QLineEdit& txtPhone;
    QLineEdit& txtContactName;
    RuledBox docId_;
    RuledBox phone_;
    RuledBox contact_;
    // The document ID and the phone number are edited in a form of their own, and show their
    // stored form again when left for good; so does the contact person, stored without the
    // blanks after the name.
    Widgora93::CaretLeave docIdLeave_;
    Widgora93::CaretLeave phoneLeave_;
    Widgora93::CaretLeave contactLeave_;
};

}  // namespace Panora93
