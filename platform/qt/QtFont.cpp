#include "platform/qt/QtFont.h"

#include <QStringList>
#include <string>

#include "platform/FontFace.h"

namespace platform {

QFont FontOf(std::string_view face, double points, bool bold) {
    QFont font;
    font.setFamilies({QString::fromStdString(InstalledFace(face)),
                      QString::fromStdString(InstalledFace("Arial"))});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace platform
