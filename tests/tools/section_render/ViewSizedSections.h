#pragma once
// The summary and payment sections at the size the statement view of each form type gives them,
// so that a drawing shows the band as it stands on the form (the one-column summaries of B, C
// and Y are narrow and tall, the payment band of C and Y narrow).

#include "views/sections/Payment93.h"
#include "views/sections/Placement.h"
#include "views/sections/Summary93.h"

namespace sectionrender {

struct ViewSize {
    int width;
    int height;
};

inline ViewSize SummaryViewSize(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    switch (style) {
        case enS30_A:
        case enS30_U:
            return {12315, 3915};
        case enS30_B:
            return {6015, 3540};
        case enS30_C:
            return {6015, 10140};
        case enS30_Y:
            return {6375, 10140};
        case enS30_D:
            return {12390, 1590};
        case enS30_W:
            return {12390, 2910};
        case enS30_F:
            return {12390, 2865};
        case enS30_X:
            return {12390, 3345};
        case enS30_G:
        case enS30_V:
            return {12390, 6465};
        case enS30_P:
        case enS30_Z:
            return {12390, 4365};
        case enS30_I:
        case enS30_J:
        case enS30_N:
        case enS30_Q:
        case enS30_NoStyle:
            break;
    }
    return {12390, 3915};
}

inline ViewSize PaymentViewSize(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    switch (style) {
        case enS30_A:
        case enS30_U:
        case enS30_B:
            return {12390, 1440};
        case enS30_C:
        case enS30_Y:
            return {6090, 2790};
        case enS30_N:
            return {12390, 1140};
        case enS30_D:
        case enS30_F:
        case enS30_G:
        case enS30_I:
        case enS30_J:
        case enS30_P:
        case enS30_Q:
        case enS30_V:
        case enS30_W:
        case enS30_X:
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    return {12390, 1515};
}

template <class SectionType, ViewSize (*SizeOf)(Quorvan93::enumStyle30)>
class ViewSized : public SectionType {
protected:
    void LayOut(Quorvan93::enumStyle30 style) override {
        const ViewSize size = SizeOf(style);
        Panora93::SetPlace(*this, {0, 0, size.width, size.height});
        SectionType::LayOut(style);
    }
};

using ViewSizedSummary = ViewSized<Panora93::Summary93, SummaryViewSize>;
using ViewSizedPayment = ViewSized<Panora93::Payment93, PaymentViewSize>;

}  // namespace sectionrender
