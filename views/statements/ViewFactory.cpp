#include "views/statements/ViewFactory.h"

namespace Panora93 {

IView* CreateView(const std::string& /*progId*/, QWidget* /*parent*/) { return nullptr; }

}  // namespace Panora93
