#pragma once
// What the upgrader tests share: file dialogs answered from a script, a program folder of the
// test's own (the setup writer puts a copy of every setup there), and the workbook fixtures.

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "tests/support/UiTest.h"
#include "upgrader/FileDialogs.h"

namespace upgradertest {

using testsupport::ScopedProgramFolder;
using testsupport::ScriptedFileDialogs;

inline std::filesystem::path Workbook(const std::string& name) {
    return testsupport::FixturePath("upgrader/" + name);
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class UpgraderTest : public testsupport::UiTest {
protected:
    std::filesystem::path Target(const std::string& name = "Converted.bas") const {
        return folder.path() / name;
    }
    std::filesystem::path Home() const { return folder.path() / "home"; }
    // The files the test has written anywhere in its folder.
    std::vector<std::string> FilesWritten() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), folder.path()).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    testsupport::TempFolder folder;
    ScopedProgramFolder home{folder.path() / "home"};
    ScriptedFileDialogs dialogs;
};

}  // namespace upgradertest
