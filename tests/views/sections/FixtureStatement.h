#pragma once
// A statement read from an end-to-end fixture as its args file says (data file, --backup,
// --answers), in a program folder that is a fresh copy of the fixture's home, and a host that
// records what the sections ask of it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"
#include "views/contracts/IViewer.h"

#include "data/model/Enums.h"

namespace Quorvan93 {
class CData;
}
namespace Panora93 {
class Section;
}

namespace viewstest {

class FixtureStatement {
public:
    explicit FixtureStatement(const std::string& fixture);
    FixtureStatement(const FixtureStatement&) = delete;
    FixtureStatement& operator=(const FixtureStatement&) = delete;

    const std::shared_ptr<Quorvan93::CData>& data() const { return data_; }

    // Lays the section out for the form type and attaches the statement as the program does,
    // refresh included.
    void ShowIn(Panora93::Section& section, Quorvan93::enumStyle30 style) const;

private:
    testsupport::TempFolder home_;
    std::shared_ptr<Quorvan93::CData> data_;
    // Last, so that the program folder is put back before the statement goes.
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

class RecordingViewer : public Panora93::IViewer {
public:
    void AlignSheet(std::int32_t left, std::int32_t top, std::int32_t height,
                    std::int32_t width) override;
    std::int32_t HelpContextID() const override { return topic; }
    void HelpContextID(std::int32_t value) override { topic = value; }
    void TriggerSetup(std::string cell) override { setups.push_back(cell); }
    void TriggerHelp() override { ++helps; }

    std::int32_t topic = 0;
    // Each AlignSheet: left, top, height, width.
    std::vector<std::vector<std::int32_t>> aligned;
    std::vector<std::string> setups;
    int helps = 0;
};

}  // namespace viewstest
