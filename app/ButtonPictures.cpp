#include "app/ButtonPictures.h"

#include "app/notices/CLibPicture.h"

namespace Quorvan {

namespace {

// The program-wide holder when the program made one; a window shown on its own (tests, the
// render tools) draws the same pictures once for itself.
const CLibPicture& Pictures() {
    if (const auto& library = LibPicture()) return *library;
    static const CLibPicture own;
    return own;
}

}  // namespace

const QPixmap& HelpPicture() { return Pictures().HelpPicture(); }
const QPixmap& PrintPicture() { return Pictures().PrintPicture(); }
const QPixmap& CheckPicture() { return Pictures().CheckPicture(); }
const QPixmap& PreviewPicture() { return Pictures().PreviewPicture(); }
const QPixmap& TransPicture() { return Pictures().TransPicture(); }
const QPixmap& SelectAllPicture() { return Pictures().SelectAllPicture(); }
const QPixmap& SelectNonePicture() { return Pictures().SelectNonePicture(); }
const QPixmap& WhiteArrow() { return Pictures().WhiteArrow(); }
const QPixmap& BlackArrow() { return Pictures().BlackArrow(); }

}  // namespace Quorvan
