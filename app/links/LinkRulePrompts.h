#pragma once
// The link dialog's answers to the link rules: while its editor handles a press on the grid
// or an All/None run, each finding the rules report about the change becomes one question,
// and the answer adds or removes the links it calls for. Findings that arrive at any other
// time are let pass.

#include <string>
#include <vector>

#include "data/model/CData.h"
#include "platform/Event.h"

namespace Quorvan93 {
class CLinkList;
}

namespace Quorvan {

class frmReselect;

class LinkRulePrompts {
public:
    using CellWork = Quorvan93::CData::CellWork;

    // `clicking` is the editor's flag of a press being handled; a No to a variant warning
    // clears it, which ends the questions of that press.
    LinkRulePrompts(bool& clicking, frmReselect& choiceBox);

    // Answers the rule events of the statement from now on; none after StopListening.
    void Listen(Quorvan93::CData& data);
    void StopListening();

    // A GST code with a purchases or sales variant was linked, or unlinked.
    void ConfirmExtraSelection(const std::string& cell, const std::string& code,
                               const std::string& Section);
    void ConfirmExtraDeselection(const std::string& cell, const std::string& code,
                                 const std::string& Section);
    // The record should also be linked at one of the candidate cells.
    void SELECTION_LINKS(const std::string& cell, const std::string& code,
                         const std::string& SECTIONSource, const std::string& SECTIONDest,
                         const CellWork& CellWork, const std::string& strDefault);
    // The record should leave both cells of a pair.
    void DESELECTION_LINKS(const std::string& cell, const std::string& code,
                           const std::string& SECTIONSource, const std::string& SECTIONDest,
                           const CellWork& CellWork);
    // The record cannot stay at two exclusive cells.
    void SWITCH_LINKS(const std::string& cell, const std::string& code,
                      const std::string& SECTIONSource, const std::string& SECTIONDest,
                      const CellWork& CellWork);
    // The partner of a related pair of codes should follow.
    void SELECTION_RELATED(const std::string& cell, const std::string& strCodeSource,
                           const std::string& strCodeTarget, const std::string& Section);
    void DESELECTION_RELATED(const std::string& cell, const std::string& strCodeSource,
                             const std::string& strCodeTarget, const std::string& Section);

private:
    // Shared by the two variant warnings: asks when the variant needs it; a No undoes the
    // change with `undo` and ends the questions of the press.
    void ConfirmExtra(const std::string& cell, const std::string& code, const std::string& Section,
                      const char* question, const char* salesEnding,
                      void (LinkRulePrompts::*undo)(const std::string&, const std::string&,
                                                    const std::string&));
    // The related-pair question; `doing` is "select" or "de-select".
    bool AskRelated(const std::string& cell, const std::string& strCodeSource,
                    const std::string& strCodeTarget, const std::string& Section,
                    const char* doing);
    // Links and unlinks at a cell of the statement, the record found by its universal code.
    void Link(const std::string& cell, const std::string& code, const std::string& Section);
    void Unlink(const std::string& cell, const std::string& code, const std::string& Section);
    bool IsLinked(const std::string& cell, const std::string& code,
                  const std::string& Section) const;
    Quorvan93::CLinkList& ListOf(const std::string& cell) const;
    std::string Caption(const std::string& Section, const std::string& code) const;

    Quorvan93::CData* mData = nullptr;
    bool& mClicking;
    frmReselect& mChoiceBox;
    std::vector<platform::Connection> connections_;
};

}  // namespace Quorvan
