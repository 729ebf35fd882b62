#pragma once
// A statement read from a fixture data file in a fresh, empty program folder, for the tests
// and render programs of the main program's windows. The boxes of the read are recorded, not
// shown.

#include <memory>
#include <string>

#include "tests/support/UiTest.h"

namespace Quorvan93 {
class CData;
}

namespace apptest {

class WindowTestStatement {
public:
    // `fixture` is a path under tests/fixtures; data() is empty when the file was refused.
    explicit WindowTestStatement(const std::string& fixture);
    ~WindowTestStatement();
    WindowTestStatement(const WindowTestStatement&) = delete;
    WindowTestStatement& operator=(const WindowTestStatement&) = delete;

    const std::shared_ptr<Quorvan93::CData>& data() const { return data_; }

private:
    testsupport::TempFolder home_;
    std::shared_ptr<Quorvan93::CData> data_;
};

}  // namespace apptest
