#pragma once
// The link set of one statement: one link list for each of the 32 cells that can be linked to
// source records, the link lines, and the link rules that run after every change.

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace Canvora93 {
class clsCollection;
}
namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;
class CLinkList;

class CLinks {
public:
    using Text = std::string;
    using CellWork = std::shared_ptr<Canvora93::clsCollection>;

    CLinks();
    ~CLinks();
    CLinks(const CLinks&) = delete;
    CLinks& operator=(const CLinks&) = delete;

    struct Events {
        platform::Event<Text, Text, Text> Update;
        platform::Event<Text, Text, Text> LinkSelectionExtra;
        platform::Event<Text, Text, Text, Text, CellWork, Text> LinkSelection;
        platform::Event<Text, Text, Text, Text, CellWork> LinkSwitch;
        platform::Event<Text, Text, Text, Text, CellWork> LinkDeselection;
        platform::Event<Text, Text, Text> LinkDeselectionExtra;
        platform::Event<Text, Text, Text, Text> LinkSelectionRelated;
        platform::Event<Text, Text, Text, Text> LinkDeselectionRelated;
    } events;

    bool Linked() const { return linked_; }
    void Linked(bool value) { linked_ = value; }
    CData* parent() const { return parent_; }
    std::string Section() const { return "L0"; }
    // The list of a linkable cell (any letter case); empty for any other cell.
    std::shared_ptr<CLinkList> Item(const std::string& cell) const;
    bool NoEvents() const { return noEvents_; }
    void NoEvents(bool value);
    void Copy(const CLinks& Source);
    void Clear();
    void Refresh();
    void Sort();
    // What an account contributes over the statement, and the cents its rounding drops.
    double AccountAmount(const std::string& AccountNumber) const;
    double Rounding(const std::string& AccountNumber) const;

    // Library-internal.
    void SetParent(CData* data);
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

    // The 32 linkable cells in the order of every walk over the set.
    static const std::vector<std::string>& CellNames();

private:
    CData* parent_ = nullptr;
    std::vector<std::shared_ptr<CLinkList>> lists_;
    bool linked_ = false;
    bool noEvents_ = false;
};

}  // namespace Quorvan93
