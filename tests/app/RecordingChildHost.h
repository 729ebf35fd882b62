#pragma once
// The main window as the child windows' tests, render tools and benches see it: records the
// cells it is asked to show and the focus it is given back, and answers with the view and help
// topic the caller sets.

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
    std::int32_t HelpContextID() const override { return topic; }

    std::vector<std::string> selected;
    int focused = 0;
    Panora93::IView* view = nullptr;
    std::int32_t topic = 0;
};

}  // namespace apptest
