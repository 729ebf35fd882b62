#pragma once
// The Tag every control carries (a row's cell name, the field's cell): a dynamic property of the
// widget, so that any widget of a section can carry one and code finds a row by it.

#include <QObject>
#include <QVariant>
#include <string>

namespace Widgora93 {

inline constexpr const char* kTagProperty = "Tag";

inline std::string Tag(const QObject& object) {
    return object.property(kTagProperty).toString().toStdString();
}
inline void Tag(QObject& object, const std::string& tag) {
    object.setProperty(kTagProperty, QString::fromStdString(tag));
}

}  // namespace Widgora93
