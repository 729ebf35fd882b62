#pragma once
// The resolution of a recorded preview page, kept beside its picture: a picture asked for its
// resolution reads (and checks) its whole recording first, which measuring every text and
// mapping every drawing call while the page is drawn, and each page the preview takes, would
// otherwise pay. It answers what a picture answers, as a device that cannot be painted on.

#include <QPaintDevice>
#include <QPicture>

namespace Canvora93 {

class PageResolution : public QPaintDevice {
public:
    PageResolution() {
        const QPicture empty;
        dpiX_ = empty.logicalDpiX();
        dpiY_ = empty.logicalDpiY();
    }
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return dpiX_;
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return dpiY_;
            case PdmDepth:
                return 24;
            case PdmNumColors:
                return 16777216;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    int dpiX_ = 0;
    int dpiY_ = 0;
};

}  // namespace Canvora93
