#pragma once
// File dialogs answered from a script, recording what each was asked.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileDialogs.h"

namespace testsupport {

class ScriptedFileDialogs : public platform::FileDialogs {
public:
    std::string Show(const platform::FileDialogRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) return "";
        const auto answer = answers.front();
        answers.pop_front();
        return answer();
    }
    void Answer(std::string path) {
        answers.push_back([path] { return path; });
    }

    // Each answer gives a path (empty: the user cancels) or raises the dialog's failure.
    std::deque<std::function<std::string()>> answers;
    std::vector<platform::FileDialogRequest> requests;
};

}  // namespace testsupport
