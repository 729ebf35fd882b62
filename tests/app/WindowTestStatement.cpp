/*
 * Reads a fixture into a new CData with a temporary program folder and a recording Ui in place,
 * keeping it only if the read succeeds.
 */
#include "tests/app/WindowTestStatement.h"

#include "data/model/CData.h"
#include "platform/Service.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ScopedProgramFolder.h"

namespace apptest {

WindowTestStatement::WindowTestStatement(const std::string& fixture) {
    // Both guards are locals and end with the constructor, quiet before home; the folder is a
    // member and outlives them.
    testsupport::ScopedProgramFolder home(home_.path());
    platform::ScopedService<platform::Ui> quiet(std::make_unique<testsupport::RecordingUi>());
    auto data = std::make_shared<Quorvan93::CData>();
    if (data->ReadFile(testsupport::FixturePath(fixture).string())) data_ = std::move(data);
}

WindowTestStatement::~WindowTestStatement() = default;

}  // namespace apptest
