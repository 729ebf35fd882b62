/*
 * Shows one modal file dialog per request and returns the chosen path as text, or an empty text
 * when none was chosen.
 */
#include "platform/qt/QtFileDialogs.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {

std::string QtFileDialogs::Show(const FileDialogRequest& request) {
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    QFileDialog dialog(nullptr, QString::fromStdString(request.title),
                       QString::fromStdString(request.folder));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist may be typed; the caller says so itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Without this Qt would ask before accepting an existing file when saving.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const auto& filter : request.filters) filters << QString::fromStdString(filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // A name with '*' is a pattern, not a file, so it is not preselected.
    if (!request.fileName.empty() && request.fileName.find('*') == std::string::npos)
        dialog.selectFile(QString::fromStdString(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace platform
