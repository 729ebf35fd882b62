#pragma once
// A statement of fake records whose program folder is a fresh temporary one, for the tests of
// the setup and backup files.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/data/links/LinksTest.h"
#include "tests/support/ScopedProgramFolder.h"

namespace linktests {

class SetupTest : public LinksTest {
protected:
    // The limit of a statement lodged by post, as its read sets it: a setup's stored amounts are
    // read within it.
    SetupTest() { Quorvan93::Internal::MAXVALUE(*data, 999999999.0); }

    std::filesystem::path Home() const { return home_.path(); }
    std::filesystem::path SetupFolder() const { return home_.path() / "Setup"; }

    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& path, const std::string& lines) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << lines;
    }
    static bool IsReadOnly(const std::filesystem::path& path) {
        using std::filesystem::perms;
        return (std::filesystem::status(path).permissions() & perms::owner_write) == perms::none;
    }
    // The links of every cell, one cell a line: "G1 GST10,GST0".
    std::string AllLinks(Quorvan93::CData& statement) {
        std::string all;
        for (const auto& cell : Quorvan93::CLinks::CellNames()) {
            auto& list = *statement.Links()->Item(cell);
            if (list.Count() == 0) continue;
            all += cell + " ";
            for (int i = 1; i <= list.Count(); ++i)
                all += (i > 1 ? "," : "") + list.Item(i)->code() + "/" + list.Item(i)->Section();
            all += "\n";
        }
        return all;
    }

private:
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace linktests
