#pragma once
// The "OR" marker the views set between two alternative option sections: a box filled with the
// scheme's strong colour and the white word centred in it. It takes no data, host or focus.

#include "views/sections/Section.h"

namespace Panora93 {

class OR : public Section {
    Q_OBJECT

public:
    explicit OR(QWidget* parent = nullptr);

protected:
    void LayOut(Quorvan93::enumStyle30) override {}
    // The word stays centred both ways in whatever size the view gives the marker.
    void Resized(int width, int height) override;
};

}  // namespace Panora93
