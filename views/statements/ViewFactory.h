#pragma once
// Statement views are created by their ProgID ("Panora93.BASView93A" ... "Panora93.BASView93Z")
// from one table; the host knows a view only through IView.

#include <string>

class QWidget;

namespace Panora93 {

class IView;

// A new view of that ProgID whose control (IView::Object) is a child of parent, which owns it;
// none for a ProgID that names no view.
IView* CreateView(const std::string& progId, QWidget* parent);

}  // namespace Panora93
