#pragma once
// The About box: the program's icon, product name, version, build and legal notice, filled
// once when it is created.

#include <QDialog>
#include <QIcon>

namespace Quorvan {

class frmAbout : public QDialog {
public:
    // `icon` is the main window's icon, which the box shows and takes as its own.
    explicit frmAbout(const QIcon& icon, QWidget* owner = nullptr);
};

}  // namespace Quorvan
