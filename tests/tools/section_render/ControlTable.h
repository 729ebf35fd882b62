#pragma once
// The child controls of a drawn section, one line each, TAB between fields: object name, the
// cell of its row (array elements only), place and size in twips as designed, whether it is
// visible of its own and enabled, and its text (line breaks written as \n).

#include <iosfwd>

class QWidget;

namespace sectionrender {

void WriteControlTable(const QWidget& section, std::ostream& out);

}  // namespace sectionrender
