/*
 * Turns link events of a CData into lines of text a test can compare with an expected list. The
 * constructor connects one lambda to each event it follows; each lambda joins its arguments with
 * spaces and hands the line to Write, which appends it to entries. Events raised before the log
 * was built are not in it.
 */
#pragma once
// Writes down the link events of a statement (and, when asked, its Updated events) as short
// texts, in the order they arrive: "Selection G1 GST10 D0 [G2,G4] G3".

#include <string>
#include <vector>

#include "data/model/CData.h"
#include "tools/clsCollection.h"

namespace linktests {

// The lambdas capture this, so a log has to stay at the address where it was built.
class LinkEventLog {
public:
    explicit LinkEventLog(Quorvan93::CData& data, bool withUpdated = false) {
        auto& e = data.events;
        using S = std::string;
        using W = Quorvan93::CData::CellWork;
        keep(e.LinkSelectionExtra.Connect(
            [this](S& c, S& k, S& s) { Write("Extra " + c + " " + k + " " + s); }));
        // The last argument is written even when it is empty, so such a line ends in a space, as
        // in "Selection G1 C D0 D0 [G2,G4] ".
        keep(e.LinkSelection.Connect([this](S& c, S& k, S& s, S& d, W& w, S& def) {
            Write("Selection " + c + " " + k + " " + s + " " + d + " " + Cells(w) + " " + def);
        }));
        keep(e.LinkSwitch.Connect([this](S& c, S& k, S& s, S& d, W& w) {
            Write("Switch " + c + " " + k + " " + s + " " + d + " " + Cells(w));
        }));
        keep(e.LinkDeselection.Connect([this](S& c, S& k, S& s, S& d, W& w) {
            Write("Deselection " + c + " " + k + " " + s + " " + d + " " + Cells(w));
        }));
        keep(e.LinkDeselectionExtra.Connect(
            [this](S& c, S& k, S& s) { Write("DeselectionExtra " + c + " " + k + " " + s); }));
        keep(e.LinkSelectionRelated.Connect([this](S& c, S& a, S& b, S& s) {
            Write("SelectionRelated " + c + " " + a + " " + b + " " + s);
        }));
        keep(e.LinkDeselectionRelated.Connect([this](S& c, S& a, S& b, S& s) {
            Write("DeselectionRelated " + c + " " + a + " " + b + " " + s);
        }));
        keep(e.LinkUpdated.Connect(
            [this](S& c, S& k, S& s) { Write("LinkUpdated " + c + " " + k + " " + s); }));
        // Off by default, so expected lists need not name Updated events.
        if (withUpdated) keep(e.Updated.Connect([this](S& c) { Write("Updated " + c); }));
    }

    std::vector<std::string> entries;

    // "[G2,G4]"
    static std::string Cells(const Quorvan93::CData::CellWork& work) {
        // The list must not be null, since it is dereferenced at once. Items count from 1, and an
        // empty list gives "[]".
        std::string text = "[";
        for (int i = 1; i <= work->Count(); ++i)
            text += (i > 1 ? "," : "") + work->Item(platform::Variant(i)).ToText();
        return text + "]";
    }

private:
    void Write(const std::string& entry) { entries.push_back(entry); }
    void keep(platform::Connection c) { connections_.push_back(std::move(c)); }

    // Declared after entries, so it is destroyed first.
    std::vector<platform::Connection> connections_;
};

}  // namespace linktests
