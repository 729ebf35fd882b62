/*
 * Rebuilds a test statement from its fixture folder, reading the args file as a command line whose
 * last word names the data file. Questions asked during the read are answered from a script, so no
 * dialog waits for a user. ShowIn() then gives a section its style, its data and a refresh, in
 * that order.
 */
#include "tests/views/sections/FixtureStatement.h"

#include <fstream>
#include <sstream>

#include "data/model/CData.h"
#include "platform/Service.h"
#include "tests/support/RecordingUi.h"
#include "views/sections/Section.h"

namespace viewstest {

namespace fs = std::filesystem;

FixtureStatement::FixtureStatement(const std::string& fixture) {
    const fs::path folder = testsupport::FixturePath("e2e/" + fixture);
    if (fs::exists(folder / "home"))
        fs::copy(folder / "home", home_.path(), fs::copy_options::recursive);

    std::ifstream argsFile(folder / "args");
    std::vector<std::string> args;
    for (std::string arg; argsFile >> arg;) args.push_back(arg);
    bool backup = false;
    std::vector<platform::MsgAnswer> answers;
    // The loop stops short of the last word, the data file. "--answers YN" scripts a Yes and then
    // a No, since a letter other than Y counts as No.
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--backup") backup = true;
        if (args[i] == "--answers")
            for (char answer : args[++i])
                answers.push_back(answer == 'Y' ? platform::MsgAnswer::Yes
                                                : platform::MsgAnswer::No);
    }
    auto ui = std::make_unique<testsupport::RecordingUi>();
    ui->Script(answers);
    // The scripted answers are in force only until the constructor returns.
    platform::ScopedService<platform::Ui> quiet(std::move(ui));
    data_ = std::make_shared<Quorvan93::CData>();
    if (!data_->ReadFile((folder / args.back()).string(), backup))
        ADD_FAILURE() << fixture << " was not read";
}

void FixtureStatement::ShowIn(Panora93::Section& section, Quorvan93::enumStyle30 style) const {
    section.Style(style);
    section.AttachData(data_);
    data_->Refresh();
}

void RecordingViewer::AlignSheet(std::int32_t left, std::int32_t top, std::int32_t height,
                                 std::int32_t width) {
    aligned.push_back({left, top, height, width});
}

}  // namespace viewstest
