/*
 * Combines separately drawn 16, 32 and 48 pixel pictures into one icon.
 */
#include "app/notices/ProgramIcon.h"

#include "app/notices/PictureDrawing.h"

namespace Quorvan {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(pictures::Icon(size));
    return icon;
}

}  // namespace Quorvan
