/*
 * Hands the program's path to Qt with an empty argument list and returns Qt's answer.
 */
#include "platform/qt/DetachedProgram.h"

#include <QProcess>
#include <QString>

namespace platform {

bool StartDetachedProgram(const std::filesystem::path& program) {
    return QProcess::startDetached(QString::fromStdString(program.string()), {});
}

}  // namespace platform
