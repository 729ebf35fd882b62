#pragma once
// The page tab of the main window: a trapezoid with a centred caption, transparent outside its
// outline, that becomes active and raises Click when it is clicked or its access key pressed.
// The window makes the other tabs inactive.

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

class QShortcut;

namespace Widgora93 {

class BASTab : public QWidget {
    Q_OBJECT

public:
    explicit BASTab(QWidget* parent = nullptr);

    // Horizontal run of each slanted side in twips: positive is wider at the bottom (a tab on
    // top of a page), negative wider at the top.
    std::int32_t Inclination() const { return inclination_; }
    void Inclination(std::int32_t value);
    // Colours in the Windows format.
    std::uint32_t ActiveColor() const { return activeColor_; }
    void ActiveColor(std::uint32_t value);
    std::uint32_t InactiveColor() const { return inactiveColor_; }
    void InactiveColor(std::uint32_t value);
    // The outline.
    std::uint32_t BorderColor() const { return borderColor_; }
    void BorderColor(std::uint32_t value);
    bool IsActive() const { return isActive_; }
    void IsActive(bool value);
    // "&" marks the access key: "Fr&ont" shows Front and answers Alt+O.
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& value);
    QFont Font() const { return font(); }
    void Font(const QFont& value);
    std::uint32_t ActiveFontColor() const { return activeFontColor_; }
    void ActiveFontColor(std::uint32_t value);
    std::uint32_t InactiveFontColor() const { return inactiveFontColor_; }
    void InactiveFontColor(std::uint32_t value);
    // Also the colour that stays transparent outside the outline.
    std::uint32_t BackColor() const { return backColor_; }
    void BackColor(std::uint32_t value);
    // The caption is bold while active and regular while inactive.
    bool UseBoldActive() const { return useBoldActive_; }
    void UseBoldActive(bool value);

    // Derived from the caption: the text shown and the 1-based place of its access key
    // (0: none).
    const QString& DisplayText() const { return displayText_; }
    int AccessKeyPosition() const { return accessKeyPosition_; }

Q_SIGNALS:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Every property drawn: stores the value and draws again when it changed.
    template <class T>
    void Let(T& property, T value);
    void Activate();
    void DeriveCaption();
    // Draws the tab anew and takes its outside as transparent; nothing before the tab was
    // first painted or sized.
    void Redraw();
    QImage Drawn() const;

    std::int32_t inclination_ = 100;
    std::uint32_t activeColor_ = 0xC0C0C0;
    std::uint32_t inactiveColor_ = 0x808080;
    std::uint32_t borderColor_ = 0;
    bool isActive_ = false;
    std::string caption_;
    std::uint32_t activeFontColor_ = 0;
    std::uint32_t inactiveFontColor_ = 0;
    std::uint32_t backColor_;
    bool useBoldActive_ = true;

    QString displayText_;
    int accessKeyPosition_ = 0;
    QShortcut* accessKey_;
    bool drawing_ = false;
    QImage drawn_;
};

}  // namespace Widgora93
