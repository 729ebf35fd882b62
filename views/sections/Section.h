#pragma once
// The one base of every statement section: a widget built from its layout table that takes the
// form type (`Style`: colours, then the section's layout), the statement and the host through
// the view contracts, paints the scheme's colours where its colour table says, answers and
// selects cells, routes the focus entering it by Tab and Shift+Tab, reports every control that
// takes the focus (`ControlFocused`) after setting the host's help topic, and turns clicks on
// help and Setup buttons into requests to the host.
//
// Listening to the statement goes through `Listen`: the connections belong to the section and
// end when the statement is detached or replaced, or the widget goes. Until a statement and a
// host are attached, buttons and keys do nothing.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/Enums.h"
#include "platform/Event.h"
#include "views/contracts/IAttachable.h"
#include "views/contracts/IColorable.h"
#include "views/contracts/IFocusable.h"
#include "views/contracts/ISelectable.h"
#include "views/sections/SectionLayout.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace Quorvan93 {
class CData;
}
namespace Widgora93 {
class BASField93;
}

namespace Panora93 {

class IViewer;
class ReasonCombo;

class Section : public QWidget,
                public IColorable,
                public IAttachable,
                public IFocusable,
                public ISelectable {
    Q_OBJECT

public:
    using BASField93 = Widgora93::BASField93;

    // When the new form type is stored: after the layout (most sections), before the colours,
    // or between the colours and the layout.
    enum class StoreStyle { Last, First, BeforeLayout };

    ~Section() override;

    // The form type whose layout the section shows; setting it applies the scheme's colours
    // (none outside A to Z) and the section's layout for it (nothing for a form type it has
    // none for), and stores it.
    Quorvan93::enumStyle30 Style() const { return style_; }
    void Style(Quorvan93::enumStyle30 value);

    void BackColor(std::int32_t value) override;
    void ForeColor(std::int32_t value) override;
    void SecondColor(std::int32_t value) override;

    void AttachData(const std::shared_ptr<Quorvan93::CData>& aData) override;
    void DetachData() override;
    void AttachViewer(IViewer* aViewer) override;
    void DetachViewer() override;

    // Sections that take no focus keep these empty.
    void FirstControl() override {}
    void LastControl() override {}

    // The Setup button of the cell when it has an enabled one, else its field; nothing when
    // neither exists. Focus failures are ignored.
    void SelectCell(const std::string& cell) override;
    // The section when it shows the cell (the selectable set holds exactly that name), else
    // nothing.
    virtual ISelectable* Selectable(const std::string& cell);
    // As above, for a caller that goes on with the cell's name: a section that shows the cell
    // under another name (`ShownName`) rewrites the caller's text to it first, so that the
    // caller's next steps ask for the name the section shows.
    ISelectable* Selectable(std::string& cell);
    // The host scrolled: a section with a reason list closes it.
    virtual void NotifyScroll();

Q_SIGNALS:
    // A control of the section took the focus; the view scrolls its place (PlaceOf, twips in
    // the section) into sight.
    void ControlFocused(QWidget* control);

protected:
    Section(QWidget* parent, const SectionDesign& design, StoreStyle store = StoreStyle::Last);

    // The name under which the section shows the cell; most show every cell under its own.
    virtual std::string ShownName(const std::string& cell) const { return cell; }
    // The section's own layout for a form type; a form type it has no layout for changes
    // nothing.
    virtual void LayOut(Quorvan93::enumStyle30 style) = 0;
    // A statement was kept (Data() is set).
    virtual void DataAttached() {}
    // Attached with none: the fields are already unbound.
    virtual void DataCleared() {}
    // The section's inner size changed (twips).
    virtual void Resized(int /*width*/, int /*height*/) {}
    // A control of the section took the focus: the standard order of focus event and help
    // topic for fields, help and Setup buttons.
    virtual void GotFocus(QWidget& control);
    // The user clicked a check box; by default every box only shows a state, so the click is
    // taken back.
    virtual void CheckBoxClicked(QCheckBox& box);
    // Watches every control's focus (entry from outside, GotFocus); sections that filter keys
    // of their own boxes add to it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Quorvan93::CData* Data() const { return mData.get(); }
    IViewer* Viewer() const { return viewer_; }
    // Keeps a connection to the statement's events until it is detached or replaced.
    void Listen(platform::Connection connection);

    // The controls built from the layout table: one of its own by its name, an element of an
    // array by its name with the index ("cmdHelp(0)").
    QWidget* Control(std::string_view name) const;
    template <class T>
    T* ControlAs(std::string_view name) const {
        return static_cast<T*>(Control(name));
    }
    // A control array in index order.
    template <class T = QWidget>
    std::vector<T*> Array(std::string_view name) const {
        std::vector<T*> typed;
        for (QWidget* element : ArrayOf(name)) typed.push_back(static_cast<T*>(element));
        return typed;
    }
    // The element of a control array whose Tag is the cell, or none.
    QWidget* RowControl(std::string_view array, std::string_view cell) const;
    // The field of the row whose Tag is the cell, or none.
    BASField93* RowField(std::string_view cell) const;
    std::vector<BASField93*> Fields() const;

    // In array order, binds every field to the statement, locks it by the rule and takes it
    // out of the Tab order while locked.
    void BindFields(const std::function<bool(const std::string& cell)>& locked);
    // Fields not bound to this statement must not write into an earlier one.
    void UnbindFields();
    // Every row label takes the statement's caption of its cell.
    void CaptionsFromData();

    // The reason list ("cbo" and the cell) that lies over the reason cell's field and takes its
    // place in the Tab order: an enabled list shows the code the cell holds, choosing another
    // code writes its first two characters into the cell, the list opens when it takes the
    // focus, and its field stays out of the Tab order while the list has the focus. The section
    // takes Arial 9.75 for its face.
    void UseReasonList(std::string cell);
    ReasonCombo* ReasonList() const;
    // A blank entry, then the statement's reasons (the open list's width fits the longest); the
    // list shows the cell's code from then on. Enable or disable the list first.
    void FillReasonList();

    // The title band and the period frame take the full width (the frame at the given top),
    // the period line all of it but a margin of 75 on either side.
    void StretchBands(int width, int periodFrameTop);

    static void SetCaption(QWidget& control, std::string_view text);
    // The text colour of a label, check box or box, in the Windows format.
    static void SetTextColour(QWidget& control, std::int32_t colour);
    static void SetTabStop(QWidget& control, bool tabStop);
    static void SetLocked(BASField93& field, bool locked, std::int32_t lockedColor);
    // Focus on the control when it can take it; a failure changes nothing.
    static void FocusQuietly(QWidget* control);
    // Focus on the last control of a row that Tab reaches, where Shift+Tab enters the section:
    // the button after its field (`after`: a Setup or Link button, an answer) when it takes the
    // focus, else the field, or the help button when the field is locked.
    void FocusRowEnd(std::string_view cell, QWidget* after = nullptr) const;
    // The cell is the letter followed by a whole number from low to high.
    static bool NamesLetterAndNumber(const std::string& cell, char letter, int low, int high);

    // The cells the section answers for, compared exactly (sections that keep a set).
    std::vector<std::string> selectable_;

private:
    struct Built {
        ControlDesign item;
        QWidget* widget = nullptr;
    };

    QWidget* Create(const ControlDesign& item);
    void Build(const ControlDesign& item);
    void BuildTitleAndPeriod(std::string_view title, int width);
    void BuildRow(const FormRow& row, const RowColumns& columns);
    std::vector<QWidget*> ArrayOf(std::string_view name) const;
    // The design row the control was built from; none for a control the section did not build.
    const ControlDesign* DesignOf(const QWidget& control) const;
    void Paint(SchemeColour which, std::int32_t colour);
    void Paint(const ColourUse& use, std::int32_t colour);
    void WatchFocus(QWidget& control);
    void HelpClicked();
    void SetupClicked(const QWidget& button);
    void ReasonChosen();
    // The entry of the code the cell holds: the blank one for none, -1 for a code the list
    // lacks.
    int StoredReasonIndex() const;
    void ShowStoredReason();
    void ReasonListFocused(bool focused);

    void resizeEvent(QResizeEvent* event) override;

    // The core, the title band's (when the base made one) and the section's own.
    std::array<std::span<const ColourUse>, 3> colours_;
    StoreStyle store_;
    Quorvan93::enumStyle30 style_ = Quorvan93::enS30_A;
    std::shared_ptr<Quorvan93::CData> mData;
    IViewer* viewer_ = nullptr;
    std::vector<platform::Connection> listening_;
    std::vector<Built> built_;
    std::string reasonCell_;
    // Whether the focus was last seen inside the section, to tell an entry from outside.
    bool focusInside_ = false;
    QMetaObject::Connection focusWatch_;
};

}  // namespace Panora93
