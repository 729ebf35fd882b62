#pragma once
// The edit box of one statement cell ("Widgora93.BASField93"). A section places it, names its
// cell, attaches the statement and locks the fields the user may not type into; from then on
// the field shows the cell's display text whenever the statement announces a change of that
// cell (unless the user is editing it), filters the keys by the kind of cell, writes every
// accepted change of its text straight into the cell, and shows the plain number while it has
// the focus.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "controls/CaretLeave.h"
#include "controls/FieldKind.h"
#include "controls/FigureText.h"
#include "platform/Event.h"

class QKeyEvent;

namespace Quorvan93 {
class CData;
class CValue;
}  // namespace Quorvan93

namespace Widgora93 {

class ClickEnd;
class FieldTextBox;

class BASField93 : public QWidget {
    Q_OBJECT

public:
    explicit BASField93(QWidget* parent = nullptr);
    ~BASField93() override;

    // The cell's name (a statement cell, or "DIN", "ABN", "ABNBRANCH"); setting it shows
    // nothing new until the statement's next announcement for it.
    std::string Cell() const { return cell_; }
    void Cell(const std::string& value);
    // Read-only for the user; the background turns to LockedColor.
    bool locked() const;
    void locked(bool value);
    // In the Windows colour format.
    std::uint32_t LockedColor() const { return lockedColor_; }
    void LockedColor(std::uint32_t value);

    // The statement whose cell the field edits; nothing shows until its first announcement
    // for the cell (the program calls CData::Refresh after attaching), nor after detaching.
    void AttachData(const std::shared_ptr<Quorvan93::CData>& newData);
    void DetachData();
    // Shows the cell as the statement's announcement for it would, for a field made after the
    // statement last announced its cells; a field of no statement, or of a cell the statement
    // does not hold (which it never announces), is left as it is.
    void ShowCell();

    // Whether Tab stops at the field; without it the field still takes the focus by a click.
    bool TabStop() const;
    void TabStop(bool value);

    // The figure typed is finished: one whose storing asks whether G7 or G18 may go to 0 waits
    // in the box, unstored, while the user types, and is stored now, its question asked. Every
    // command calls this before it acts on the statement (the view finds its fields), and the
    // field calls it when it is left. Answers whether what called may go on: false when the
    // answer was No, which puts the box back as it was before the figure was typed and the
    // caret in it. A field that holds no such figure answers true and does nothing.
    bool FinishFigure();

Q_SIGNALS:
    // The field took or lost the focus (switching windows or opening a menu aside).
    void GotFocus();
    void LostFocus();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class FieldTextBox;

    // From the text box.
    bool KeyGoesOn(const QKeyEvent& event);
    void TextBoxFocusIn();
    void TextBoxFocusOut(Qt::FocusReason reason);
    // The field lost the caret for good: exit, once for each entry.
    void Left();
    void OnTextChanged();

    void OnUpdated(const std::string& cell);
    // The field's own text box while it has the focus; none otherwise.
    QWidget* ActiveControl() const;
    void Entry();
    void Exit();
    // The text shown turned into the one entering the field shows, selected whole.
    void ShowEntered();
    QString EnteredFigure(const QString& shown) const;
    // The field with the caret shows what its cell holds, as entering it shows it: the cell was
    // changed by the answer to another field's question, while the user could type nothing
    // here, and the announcement of the change passed the field by as one being edited.
    void ShowCellEntered();
    // The field of the statement that has the caret in this field's window, if not this one.
    BASField93* OtherFieldEdited() const;

    // Key rules: whether the key goes on to the box, and the character that does (0: none).
    bool KeyDown(int key);
    int KeyPress(int character);
    void FigureKeyPress(int& character);

    // Change rules, and the recovery when they fail.
    void ApplyChangeRules();
    void ApplyReasonCodeChange(const QString& text);
    void ApplyFigureChange(const QString& text);
    // What the rule of the field's kind (an amount's or a rate's) makes of a text.
    std::optional<FigureText> ReadFigure(const QString& text) const;
    // Whether the field's rule takes the text as it stands (see WholeText.h); any text that is
    // no figure's, a header number's or a reason code's, is taken.
    bool TakesAsItStands(const QString& text) const;
    // Writes a figure into the cell; one that would ask whether G7 or G18 may go to 0 is held
    // while the user types (see FinishFigure).
    void StoreFigure(const std::string& value);
    // The cell's show-zero flag as it stands, for No to put back (see heldZero_).
    void KeepShownZero();
    void ForgetHeldFigure();
    // The box shows what the cell holds again (a refused text), without storing it anew.
    void ShowStoredValue();
    void ClearRate();
    void RecoverText();

    // The cell's display text (the pseudo-cells': the header's text), the maximum length
    // fitted to it.
    void ShowFormatedValue();
    void ClearText();
    void ShowHeaderText();
    void ApplyLockedColor();
    FieldKind Kind() const { return KindOfField(Cell()); }
    // The statement cell of the field; empty for the pseudo-cells and unknown names.
    std::shared_ptr<Quorvan93::CValue> CellValue() const;
    Quorvan93::CValue& RequiredCellValue() const;
    // The header text a pseudo-cell shows (document ID, ABN or branch), and storing it.
    std::string HeaderText() const;
    void HeaderText(const QString& text);
    // The lengths of the largest amount the statement takes: plain (9 for 999,999,999) and
    // with its digit groups (11).
    int PlainMaxLength() const;
    int FormattedMaxLength() const;
    // The dollar digits an amount takes: those of the largest amount, or of the cell's value
    // when that is longer (a total read from a file), so that it can be edited down.
    int AmountDigits() const;

    QString Text() const;
    // Assigns the text (the change rules run on it); a text longer than the maximum length is
    // kept whole, as the maximum length only limits what the user types.
    void SetText(const QString& text);
    void MaxLength(int length);
    void KeepLengthLimit();
    // The limit the box applies: never below the length of its text; none while an amount or
    // a rate is edited, whose rule refuses a text it cannot take where the box would cut a
    // pasted text into another number.
    int BoxLimit(qsizetype textLength) const;
    void LengthLimit(int limit);
    int SelectionLength() const;

    FieldTextBox* txtbasfield;
    // The cell, also the text box's Tag (for code that finds the focused box by it): every
    // field hears every announcement of the statement and compares it with its own cell, so
    // the name is kept at hand rather than read back from the Tag each time.
    std::string cell_;
    std::uint32_t lockedColor_ = 0xFFFFFF;
    std::shared_ptr<Quorvan93::CData> mdata;
    platform::Connection updated_;
    int maxLength_ = 11;
    // The box's textChanged fires on the field's own assignments too: mUpdating marks those (a
    // refresh from the statement, a clearing), so that they are not written back into the cell.
    bool mUpdating = false;
    // The text the field last showed of its own or handed to the change rules: a change that
    // leaves the box holding it again (a pasted figure that is the same once its blanks are
    // dropped, a key typed over the same character) changes nothing in the statement.
    QString ownText_;
    // Entered by the focus and not yet left: focus lost to a menu or another window and
    // regained is no new entry.
    CaretLeave leave_;
    // A figure typed but not yet written (see FinishFigure); the cell's show-zero flag before
    // it was typed, which the keys of the figure may have changed; and the finish of a figure
    // whose field a click left, which waits for the click to end.
    bool figureHeld_ = false;
    bool heldZero_ = false;
    // A held figure being stored, its question open: the box shows the figure asked about until
    // it is answered, whatever the statement announces of the cell meanwhile (its zero shown
    // before its value is written), also where the field has been left.
    bool asking_ = false;
    ClickEnd* clickEnd_;
};

}  // namespace Widgora93
