/*
 * Draws each picture once, in the constructor, and keeps the shared holder in a function-local
 * static.
 */
#include "app/notices/CLibPicture.h"

#include "app/notices/PictureDrawing.h"

namespace Quorvan {

// In the order the resources were loaded: 114, 115, 106 to 110, 113, 111, 112.
CLibPicture::CLibPicture()
    : whiteArrow_(pictures::Arrow(false)),
      blackArrow_(pictures::Arrow(true)),
      help_(pictures::Help()),
      check_(pictures::Check()),
      preview_(pictures::Preview()),
      export_(pictures::Export()),
      trans_(pictures::Transaction()),
      print_(pictures::Printer()),
      selectAll_(pictures::SelectAll()),
      selectNone_(pictures::SelectNone()) {}

std::shared_ptr<const CLibPicture>& LibPicture() {
    // Returned by reference so that callers can assign or reset it; it is null until assigned, so
    // it must be filled before use.
    static std::shared_ptr<const CLibPicture> instance;
    return instance;
}

}  // namespace Quorvan
