#pragma once
// The main window as the child windows' tests, render tools and benches see it: records the
// cells it is asked to show, the focus it is given back and the commands that start, and
// answers with the view, help topic and command answer the caller sets.

#include <cstdint>
#include <string>
#include <vector>

#include "app/ChildWindowHost.h"

namespace apptest {

class RecordingChildHost : public Quorvan::ChildWindowHost {
public:
    void SelectCell(std::string& cell) override { selected.push_back(cell); }
    void SetFocus() override { ++focused; }
    Panora93::IView* View() override { return view; }
    bool CommandMayStart() override {
        ++commandStarts;
        return commandsGoOn;
    }
    std::int32_t HelpContextID() const override { return topic; }

    std::vector<std::string> selected;
    int focused = 0;
    int commandStarts = 0;
    bool commandsGoOn = true;
    Panora93::IView* view = nullptr;
    std::int32_t topic = 0;
};

}  // namespace apptest
