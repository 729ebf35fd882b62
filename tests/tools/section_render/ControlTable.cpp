/*
 * Turns the direct children of a section into rows and writes them as tab-separated text.
 * ControlRows gathers the values, using TextOf and OneLine for the text column, and
 * WriteControlTable only formats them.
 */
#include "tests/tools/section_render/ControlTable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <ostream>

#include "controls/Tag.h"
#include "views/sections/Placement.h"

namespace sectionrender {

namespace {

// The control's own type is tried before its children, so an editable combo box answers with its
// current text and not through its inner line edit. A control of no known kind gives an empty
// text.
QString TextOf(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(&control)) return list->currentText();
    // A composite control (a statement field) shows the text of its box.
    if (auto* inner = control.findChild<const QLineEdit*>()) return inner->text();
    return {};
}

// Keeps a text from breaking the table: a tab would add a column and a line break a row.
std::string OneLine(QString text) {
    text.replace('\t', ' ');
    text.replace('\n', "\\n");
    return text.toStdString();
}

}  // namespace

std::vector<ControlRow> ControlRows(const QWidget& section) {
    std::vector<ControlRow> rows;
    for (const QWidget* control :
         section.findChildren<const QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The object name also decides on the cell: a name ending in a bracket, such as X(3),
        // marks an array element, and only then is the tag read.
        const QString name = control->objectName();
        if (name.isEmpty()) continue;
        const bool inArray = name.endsWith(')');
        rows.push_back({name.toStdString(), inArray ? Widgora93::Tag(*control) : "",
                        Panora93::PlaceOf(*control), !control->isHidden(), control->isEnabled(),
                        OneLine(TextOf(*control))});
    }
    return rows;
}

// Flags come out as 1 or 0. There is no heading row, and write errors are left in the stream's
// state for the caller to check.
void WriteControlTable(const QWidget& section, std::ostream& out) {
    for (const ControlRow& row : ControlRows(section))
        out << row.name << '\t' << row.cell << '\t' << row.place.left << '\t' << row.place.top
            << '\t' << row.place.width << '\t' << row.place.height << '\t' << row.visible << '\t'
            << row.enabled << '\t' << row.text << '\n';
}

}  // namespace sectionrender
