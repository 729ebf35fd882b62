#pragma once
// The boxes that tell of stored 1H amounts left out by a read or dropped by a save, as the user
// reads them: the file named, why or which dates, and which backup brings the amounts back.

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

inline const std::string kBringAmountsBack =
    "Where this business's own setup has been lost, restore a backup of one of its statements "
    "and save its setup (Save Setup & Links): that brings back the stored 1H amounts the backup "
    "holds, those its statement held when it was backed up (the amounts of the setup it was read "
    "with, and its own period's). A backup of a statement whose data file brought its own links "
    "holds its own period's amount alone, as that statement read no setup.";

// A setup taken without its stored amounts, `why` (whose they are).
inline std::string LeftOutBox(const std::filesystem::path& file, const std::string& why) {
    return "The setup file " + file.string() +
           " has been used without the stored 1H amounts it holds: " + why + ".\r\n\r\n" +
           kBringAmountsBack;
}

// The sentence a save's box gives each file it dropped amounts of: their dates, as "a, b and c".
inline std::string DroppedSentence(const std::filesystem::path& file,
                                   const std::vector<std::string>& dates) {
    std::string listed;
    for (std::size_t i = 0; i < dates.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == dates.size() ? " and " : ", ") + dates[i];
    return "The setup file " + file.string() +
           " has been saved without the stored 1H amounts it held of " + listed +
           ": the setup saved in its place does not hold them, nor does any other setup file in " +
           file.parent_path().string() + ".\r\n\r\n";
}

// The box of a save that dropped the amounts of `dates` from `file` alone.
inline std::string DroppedBox(const std::filesystem::path& file,
                              const std::vector<std::string>& dates) {
    return DroppedSentence(file, dates) + kBringAmountsBack;
}

}  // namespace testsupport
