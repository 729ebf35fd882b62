#pragma once
// A preview page recorded as a Qt picture, so that the preview window can play it at any size.

#include <QPainter>
#include <QPicture>

#include "tools/CanvasOutput.h"
#include "tools/PageResolution.h"
#include "tools/QtCanvasTarget.h"

namespace Canvora93 {

class QtPagePicture : public PagePicture {
public:
    QtPagePicture();

    CanvasTarget& Target() override { return target_; }
    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    void Resize(std::int32_t width, std::int32_t height) override;
    void Clear() override;
    QPicture Image() override;

private:
    QPainter& Painter();

    QPicture picture_;
    QPainter painter_;
    // The target measures and maps on the page's resolution, the painter draws on the picture.
    PageResolution resolution_;
    QtCanvasTarget target_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

}  // namespace Canvora93
