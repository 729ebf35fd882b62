#pragma once
// The program's icon: the main window's, which the program's other windows take over.

#include <QIcon>

namespace Quorvan {

QIcon ProgramIcon();

}  // namespace Quorvan
