#pragma once
// A YES/NO answer under its question, the chosen word marked by a frame. It only shows the
// answer; the user cannot change it.

#include <QWidget>
#include <cstdint>
#include <string>

class QFrame;
class QLabel;

namespace Widgora93 {

class BASYesNo : public QWidget {
    Q_OBJECT

public:
    explicit BASYesNo(QWidget* parent = nullptr);

    // The colour of the question, both words and the frame, in the Windows colour format.
    std::uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(std::uint32_t value);
    // True is YES.
    bool value() const { return value_; }
    void value(bool answer);
    // The question.
    std::string Caption() const;
    void Caption(const std::string& text);
    // Kept only; it changes nothing.
    bool locked() const { return locked_; }
    void locked(bool value) { locked_ = value; }

private:
    QLabel* lblCaption;
    QLabel* lblYes;
    QLabel* lblNo;
    QFrame* shpSelection;
    std::uint32_t foreColor_ = 0;
    bool value_ = false;
    bool locked_ = false;
};

}  // namespace Widgora93
