#pragma once
// The button and arrow pictures of every window of the main program, drawn once when the
// holder is created. One holder serves the whole run: start-up creates it before any window
// and the main window's unload releases it (`LibPicture()`).

#include <QPixmap>
#include <memory>

namespace Quorvan {

class CLibPicture {
public:
    CLibPicture();

    // 42 x 33 pixels: the picture buttons.
    const QPixmap& HelpPicture() const { return help_; }
    const QPixmap& CheckPicture() const { return check_; }
    const QPixmap& PreviewPicture() const { return preview_; }
    const QPixmap& ExportPicture() const { return export_; }
    const QPixmap& TransPicture() const { return trans_; }
    const QPixmap& SelectAllPicture() const { return selectAll_; }
    const QPixmap& SelectNonePicture() const { return selectNone_; }
    const QPixmap& PrintPicture() const { return print_; }
    // 20 x 17 pixels: the error list's row arrow at rest and while the mouse button is held.
    const QPixmap& WhiteArrow() const { return whiteArrow_; }
    const QPixmap& BlackArrow() const { return blackArrow_; }

private:
    QPixmap whiteArrow_, blackArrow_, help_, check_, preview_, export_, trans_, print_, selectAll_,
        selectNone_;
};

// The program-wide holder; empty before start-up creates it and after the main window's
// unload releases it.
std::shared_ptr<const CLibPicture>& LibPicture();

}  // namespace Quorvan
