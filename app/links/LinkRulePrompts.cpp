/*
 * Answers the findings that the statement's link rules raise while a link is being changed, by
 * asking the user and then changing links to match. The handlers act only while the editor's press
 * is under way, which they learn from the flag shared with it. A finding is answered after the
 * change that caused it, so a refusal is carried out as an undo: the link just made is removed, or
 * the one just removed is made again. Source sections belong to the link that changed, destination
 * sections to its counterparts at the candidate cells.
 */
#include "app/links/LinkRulePrompts.h"

#include "app/links/LinkPromptTexts.h"
#include "app/links/frmReselect.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Ui.h"
#include "tools/clsCollection.h"

namespace Quorvan {

namespace {

constexpr const char* kCrLf2 = "\r\n\r\n";

// The candidate cells of a finding, in order.
std::vector<std::string> Candidates(const LinkRulePrompts::CellWork& work) {
    std::vector<std::string> cells;
    if (!work) return cells;
    for (std::int32_t k = 1; k <= work->Count(); ++k)
        cells.push_back(work->Item(platform::Variant(k)).ToText());
    return cells;
}

bool AskOkCancel(const std::string& text) {
    return platform::CurrentUi().ShowMessage(
               {text, platform::kAppTitle, platform::MsgButtons::OkCancel}) ==
           platform::MsgAnswer::Ok;
}

bool AskYesNo(const std::string& text) {
    return platform::CurrentUi().ShowMessage(
               {text, platform::kAppTitle, platform::MsgButtons::YesNo}) ==
           platform::MsgAnswer::Yes;
}

}  // namespace

// Both references belong to the caller and must outlive this object. The flag is not only read but
// also written, in ConfirmExtra.
LinkRulePrompts::LinkRulePrompts(bool& clicking, frmReselect& choiceBox)
    : mClicking(clicking), mChoiceBox(choiceBox) {}

void LinkRulePrompts::Listen(Quorvan93::CData& data) {
    // Drops earlier connections first, so that no finding is answered twice. The statement is kept
    // as a bare pointer: the owner must call StopListening before letting it go, as
    // LinkEditor::Release does.
    StopListening();
    mData = &data;
    auto& events = data.events;
    // Each finding is answered only while the dialog handles a press.
    auto answer = [this](auto procedure) {
        // The flag is read when the event arrives, not when it is connected, so changes made
        // outside a press raise no question.
        return [this, procedure](auto&... args) {
            if (mClicking) (this->*procedure)(args...);
        };
    };
    connections_.push_back(
        events.LinkSelectionExtra.Connect(answer(&LinkRulePrompts::ConfirmExtraSelection)));
    connections_.push_back(
        events.LinkDeselectionExtra.Connect(answer(&LinkRulePrompts::ConfirmExtraDeselection)));
    connections_.push_back(events.LinkSelection.Connect(answer(&LinkRulePrompts::SELECTION_LINKS)));
    connections_.push_back(
        events.LinkDeselection.Connect(answer(&LinkRulePrompts::DESELECTION_LINKS)));
    connections_.push_back(events.LinkSwitch.Connect(answer(&LinkRulePrompts::SWITCH_LINKS)));
    connections_.push_back(
        events.LinkSelectionRelated.Connect(answer(&LinkRulePrompts::SELECTION_RELATED)));
    connections_.push_back(
        events.LinkDeselectionRelated.Connect(answer(&LinkRulePrompts::DESELECTION_RELATED)));
}

void LinkRulePrompts::StopListening() {
    connections_.clear();
    mData = nullptr;
}

void LinkRulePrompts::ConfirmExtraSelection(const std::string& cell, const std::string& code,
                                            const std::string& Section) {
    // The code is already linked when this is asked, so No takes the link away again.
    ConfirmExtra(cell, code, Section, "Selecting the tax code ",
                 ") will affect values at G1 to G9.", &LinkRulePrompts::Unlink);
}

void LinkRulePrompts::ConfirmExtraDeselection(const std::string& cell, const std::string& code,
                                              const std::string& Section) {
    // The mirror case: the code is already unlinked, and No links it again.
    ConfirmExtra(cell, code, Section, "De-selecting this tax code ",
                 " will affect values at G1 to G9.", &LinkRulePrompts::Link);
}

void LinkRulePrompts::ConfirmExtra(
    const std::string& cell, const std::string& code, const std::string& Section,
    const char* question, const char* salesEnding,
    void (LinkRulePrompts::*undo)(const std::string&, const std::string&, const std::string&)) {
    // A code the statement no longer holds has no variant to warn about.
    const auto record = mData->GSTTaxCodes()->Item(code);
    const std::string extra = record ? record->ExtraCode() : std::string();
    // An empty ending means no question: that is the outcome for a code not found, for "(S)" at
    // 1D, and for a variant other than "(P)" and "(S)". yes then stays true and the press goes on.
    std::string ending;
    if (extra == "(P)")
        ending = " will affect values at G10 to G20.";
    else if (extra == "(S)" && cell != "1D")
        ending = salesEnding;
    bool yes = true;
    if (!ending.empty()) {
        platform::DefaultPointer pointer;
        yes = AskYesNo(question + Caption(Section, code) + ending + kCrLf2 +
                       "Do you wish to continue ?");
    }
    // The undo runs while the flag is still set, so that the editor follows it in the grid.
    // Clearing the flag afterwards leaves the remaining findings of the press unanswered.
    if (!yes) (this->*undo)(cell, code, Section);
    mClicking = yes;
}

void LinkRulePrompts::SELECTION_LINKS(const std::string& cell, const std::string& code,
                                      const std::string& SECTIONSource,
                                      const std::string& SECTIONDest, const CellWork& CellWork,
                                      const std::string& strDefault) {
    platform::Guarded("frmCode:SELECTION_LINKS", [&] {
        const auto candidates = Candidates(CellWork);
        if (candidates.empty()) return;
        std::string options[3];
        // Without a default cell, option 1 is preset. With one, the number is 0 until the loop
        // meets that cell: if it is the second of three candidates, option 2 is preset.
        int defaultOption = strDefault.empty() ? 1 : 0;
        bool linkedAlready = false;
        for (size_t k = 0; k < candidates.size(); ++k) {
            const auto& w = candidates[k];
            // IsLinked stands first, so it runs for every candidate, also those past the third,
            // which the box has no room for. One link among them satisfies the rule and no
            // question is asked.
            linkedAlready = IsLinked(w, code, SECTIONDest) || linkedAlready;
            if (k < 3 && !w.empty()) options[k] = w + " - " + mData->GetCaption(w, true, false);
            if (k < 3 && w == strDefault) defaultOption = static_cast<int>(k) + 1;
        }
        if (linkedAlready) return;
        const std::string name = Caption(SECTIONSource, code);

        int button = frmReselect::kNoButton;
        std::string chosen;
        {
            platform::DefaultPointer pointer;
            if (candidates.size() == 1) {
                // With cell G10 and candidate 1B the pair reads "1B and G10".
                const std::string pair = JoinPair(cell, candidates[0]);
                button = AskOkCancel(name + " should be selected at both " + pair + "." + kCrLf2 +
                                     "Click OK to select tax code " + name + " at both " + pair)
                             ? frmReselect::kOk
                             : frmReselect::kCancel;
                chosen = candidates[0];
            } else {
                mChoiceBox.ShowMe(defaultOption,
                                  "The tax code " + name + " selected at " + cell +
                                      " should also be selected in one of the following fields.",
                                  "Select a field and click OK.", options[0], options[1],
                                  options[2]);
                mChoiceBox.exec();
                int choice = 0;
                mChoiceBox.Result(button, choice);
                // Choices count from 1, so choice 2 is candidates[1]. A number outside the list
                // leaves chosen empty, and OK then links nothing.
                if (choice >= 1 && choice <= static_cast<int>(candidates.size()))
                    chosen = candidates[static_cast<size_t>(choice - 1)];
            }
        }
        // Anything but OK takes back the link at the cell, so the code is not left at one field of
        // the pair.
        if (button != frmReselect::kOk)
            Unlink(cell, code, SECTIONSource);
        else if (!chosen.empty())
            Link(chosen, code, SECTIONDest);
    });
}

void LinkRulePrompts::DESELECTION_LINKS(const std::string& cell, const std::string& code,
                                        const std::string& SECTIONSource,
                                        const std::string& SECTIONDest, const CellWork& CellWork) {
    platform::Guarded("frmCode:DESELECTION_LINKS", [&] {
        const auto candidates = Candidates(CellWork);
        // If the cell still holds the code under the destination section, its counterparts stay
        // and nothing is asked.
        if (candidates.empty() || IsLinked(cell, code, SECTIONDest)) return;
        std::vector<std::string> holding;
        // Of the candidates G10 and G11, with the code linked at G11 alone, only G11 is asked
        // about and unlinked.
        for (const auto& w : candidates)
            if (IsLinked(w, code, SECTIONDest)) holding.push_back(w);
        if (holding.empty()) return;
        const std::string name = Caption(SECTIONSource, code);
        const std::string pair = JoinPair(cell, holding.front());
        bool ok = false;
        {
            platform::DefaultPointer pointer;
            ok = AskOkCancel(name + " should be selected at both " + pair + "." + kCrLf2 +
                             "Click OK to de-select tax code " + name + " from both " + pair);
        }
        // Cancel restores the link at the cell; its counterparts have not been touched yet.
        if (!ok) {
            Link(cell, code, SECTIONSource);
            return;
        }
        for (const auto& w : holding) Unlink(w, code, SECTIONDest);
    });
}

void LinkRulePrompts::SWITCH_LINKS(const std::string& cell, const std::string& code,
                                   const std::string& SECTIONSource, const std::string& SECTIONDest,
                                   const CellWork& CellWork) {
    platform::Guarded("frmCode:SWITCH_LINKS", [&] {
        const auto candidates = Candidates(CellWork);
        // An earlier answer in the same press may have removed the link at the cell; then there is
        // no clash left to settle.
        if (candidates.empty() || !IsLinked(cell, code, SECTIONSource)) return;
        std::vector<std::string> holding;
        std::string listed;
        for (const auto& w : candidates) {
            // The cell may be among its own candidates and does not clash with itself.
            if (w == cell || !IsLinked(w, code, SECTIONDest)) continue;
            holding.push_back(w);
            listed += w + " ";
        }
        if (holding.empty()) return;
        const std::string name = Caption(SECTIONDest, code);
        bool ok = false;
        {
            platform::DefaultPointer pointer;
            ok = AskOkCancel(name + " cannot be selected at " + cell +
                             " when it is already selected at " + listed + "." + kCrLf2 +
                             "Click OK to de-select tax code " + name + " from " + listed);
        }
        // Cancel keeps the older links and drops the new one; OK does the reverse.
        if (!ok) {
            Unlink(cell, code, SECTIONSource);
            return;
        }
        for (const auto& w : holding) Unlink(w, code, SECTIONDest);
    });
}

// OK links the target as well, Cancel unlinks the source, so either answer is meant to leave the
// two codes alike at the cell.
void LinkRulePrompts::SELECTION_RELATED(const std::string& cell, const std::string& strCodeSource,
                                        const std::string& strCodeTarget,
                                        const std::string& Section) {
    platform::Guarded("frmCode:SELECTION_LINKS", [&] {
        if (AskRelated(cell, strCodeSource, strCodeTarget, Section, "select"))
            Link(cell, strCodeTarget, Section);
        else
            Unlink(cell, strCodeSource, Section);
    });
}

// The reverse of SELECTION_RELATED: OK removes the target too, Cancel puts the source back.
void LinkRulePrompts::DESELECTION_RELATED(const std::string& cell, const std::string& strCodeSource,
                                          const std::string& strCodeTarget,
                                          const std::string& Section) {
    platform::Guarded("frmCode:SELECTION_LINKS", [&] {
        if (AskRelated(cell, strCodeSource, strCodeTarget, Section, "de-select"))
            Unlink(cell, strCodeTarget, Section);
        else
            Link(cell, strCodeSource, Section);
    });
}

// The pointer stays as the rules left it (their hourglass).
bool LinkRulePrompts::AskRelated(const std::string& cell, const std::string& strCodeSource,
                                 const std::string& strCodeTarget, const std::string& Section,
                                 const char* doing) {
    const std::string source = Caption(Section, strCodeSource);
    const std::string target = Caption(Section, strCodeTarget);
    return AskOkCancel("Both " + source + " and " + target + " should be selected at " + cell +
                       "." + kCrLf2 + "Click OK to " + doing + " both " + source + " AND " +
                       target + " at " + cell + ".");
}

// -1 is what the editor also passes for a row whose position is not a number. A change at the open
// cell reaches the editor through LinkUpdated, as a press's own does, and its row is marked from
// there.
void LinkRulePrompts::Link(const std::string& cell, const std::string& code,
                           const std::string& Section) {
    ListOf(cell).Add(cell, code, Section, -1);
}

void LinkRulePrompts::Unlink(const std::string& cell, const std::string& code,
                             const std::string& Section) {
    ListOf(cell).Remove(cell, code, Section);
}

bool LinkRulePrompts::IsLinked(const std::string& cell, const std::string& code,
                               const std::string& Section) const {
    return ListOf(cell).Exists(code, Section);
}

// A cell without a link list is an error here, not a cell with nothing linked. The three link
// rules call IsLinked on their candidates before asking, so such a cell stops them before a
// question is put. The list belongs to the statement, so the reference is for use at once and not
// for keeping.
Quorvan93::CLinkList& LinkRulePrompts::ListOf(const std::string& cell) const {
    const auto& list = mData->Links()->Item(cell);
    if (!list) throw platform::Error(platform::kErrObjectRequired);
    return *list;
}

std::string LinkRulePrompts::Caption(const std::string& Section, const std::string& code) const {
    return CodeCaption(*mData, Section, code);
}

}  // namespace Quorvan
