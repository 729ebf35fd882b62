#pragma once
// Finding a section's controls by the names the layouts give them, as a test reads them, and
// showing a section for the questions that need the focus.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "controls/BASField93.h"
#include "controls/Tag.h"

namespace viewstest {

inline QWidget* Named(const QWidget& section, const QString& name) {
    return section.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Not hidden by the layout (whether or not its window is shown).
inline bool Shown(const QWidget& section, const QString& name) {
    return !Named(section, name)->isHidden();
}

// The caption of a label or button, the text of a box or field; line breaks as \n.
inline QString Text(const QWidget& section, const QString& name) {
    QWidget* control = Named(section, name);
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(control)) return button->text();
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    return control->findChild<QLineEdit*>()->text();
}

inline Widgora93::BASField93& Field(const QWidget& section, int index) {
    return *static_cast<Widgora93::BASField93*>(
        Named(section, QString("txtBasField(%1)").arg(index)));
}

// The element of a control array ("cmdHelp") whose Tag is the cell; none when no element has it.
inline QWidget* RowControl(const QWidget& section, const QString& array, const std::string& cell) {
    for (QWidget* control : section.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control->objectName().startsWith(array + "(") && Widgora93::Tag(*control) == cell)
            return control;
    return nullptr;
}

// Focus questions need the section shown in an active window.
inline void ShowActive(QWidget& section) {
    section.show();
    section.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&section));
}

}  // namespace viewstest
