#pragma once
// A plain background panel that holds other controls (the views' front and back sheets, the
// frame around the statement, the print preview's page area), with an etched border along its
// edge when asked.

#include <QWidget>
#include <cstdint>

namespace Widgora93 {

class BASBack : public QWidget {
    Q_OBJECT

public:
    explicit BASBack(QWidget* parent = nullptr);

    // In the Windows colour format; the system's button face to begin with.
    std::uint32_t BackColor() const { return backColor_; }
    void BackColor(std::uint32_t value);
    // Paints the panel and its border again.
    void Refresh();
    bool HasBorder() const { return hasBorder_; }
    void HasBorder(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint32_t backColor_ = 0;
    bool hasBorder_ = false;
};

}  // namespace Widgora93
