#pragma once
// The child controls of a drawn section, one line each, TAB between fields: object name, the
// cell of its row (array elements only), place and size in twips as designed, whether it is
// visible of its own and enabled, and its text (line breaks written as \n).

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/qt/Twips.h"

class QWidget;

namespace sectionrender {

struct ControlRow {
    std::string name;
    std::string cell;
    platform::TwipRect place;  // in the section
    bool visible;
    bool enabled;
    std::string text;  // on one line
};

// The section's named child controls in their order.
std::vector<ControlRow> ControlRows(const QWidget& section);

void WriteControlTable(const QWidget& section, std::ostream& out);

}  // namespace sectionrender
