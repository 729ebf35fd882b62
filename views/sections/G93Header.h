#pragma once
// "Goods and services tax (GST)": the title band over the GST options, with the GST period and
// the line asking to choose one option. It takes no focus and asks nothing of the host.

#include "views/sections/Section.h"

namespace Panora93 {

class G93Header : public Section {
    Q_OBJECT

public:
    explicit G93Header(QWidget* parent = nullptr);

    // The band has no buttons: a host is never kept.
    void AttachViewer(IViewer*) override {}
    void DetachViewer() override {}

protected:
    void LayOut(Quorvan93::enumStyle30 style) override;
    void DataAttached() override;
    void Resized(int width, int height) override;
};

}  // namespace Panora93
