#include "platform/qt/QtFont.h"

#include <QFontDatabase>
#include <map>
#include <string>

#include "platform/FontFace.h"

namespace platform {

namespace {

// The family a face is shown in; looked up once per face, as the installed fonts do not change
// while the program runs.
const QString& InstalledFamily(std::string_view face) {
    static std::map<std::string, QString, std::less<>> families;
    if (auto known = families.find(face); known != families.end()) return known->second;
    QString family = QString::fromStdString(InstalledFace(face));
    if (!QFontDatabase::hasFamily(family)) family = QString::fromStdString(InstalledFace("Arial"));
    return families.emplace(std::string(face), family).first->second;
}

}  // namespace

QFont DesignFont(std::string_view face, double points, bool bold) {
    QFont font(InstalledFamily(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace platform
