#pragma once
// One page of a print preview: a white box that takes the size of its page and shows the
// page's picture, copied from the canvas so that the canvas can go. Its place is kept in
// twips on the page area.

#include <QPicture>
#include <QPixmap>
#include <QWidget>

#include "platform/qt/Twips.h"

namespace Quorvan {

class PreviewPage : public QWidget {
    Q_OBJECT

public:
    PreviewPage(int index, QWidget* parent);

    // Shows the picture at the page's size in twips.
    void ShowPicture(const QPicture& picture, int widthTwips, int heightTwips);
    // No picture; the box keeps its size.
    void ClearPicture();
    bool HasPicture() const { return hasPicture_; }

    // Lets go of the drawing kept for painting (a page out of sight); the next paint draws the
    // picture again.
    void DropDrawing() { drawn_ = QPixmap(); }

    const platform::TwipRect& Place() const { return place_; }
    void MoveTo(int left, int top);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPicture picture_;
    // The picture drawn at the box's size, kept between paints.
    QPixmap drawn_;
    bool hasPicture_ = false;
    platform::TwipRect place_;
};

}  // namespace Quorvan
