#pragma once
// The boxes that tell of stored 1H amounts left out by a read, as the user reads them (the file
// named, why, and which backup brings the amounts back), and of a save that kept the files it
// replaced, whose links or amounts the new setup lacks (the file, what it lacked, where it went).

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

// The sentence a save's box gives each file it replaced that held links (`links` of them) or
// stored amounts (of `dates`, as "a, b and c") the setup written in its place lacks: where the
// file was kept as it stood.
inline std::string KeptSentence(const std::filesystem::path& file, std::size_t links,
                                const std::vector<std::string>& dates,
                                const std::filesystem::path& copy) {
    std::string lost;
    if (links != 0) lost = std::to_string(links) + (links == 1 ? " link" : " links");
    std::string listed;
    for (std::size_t i = 0; i < dates.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == dates.size() ? " and " : ", ") + dates[i];
    if (!dates.empty())
        lost += (lost.empty() ? "" : " and ") + std::string("the stored 1H amounts of ") + listed;
    return "The setup file " + file.string() + " held " + lost +
           " that the setup saved in its place does not hold. It has been kept as it stood in " +
           copy.string() + ": File > Setup & Links > Import brings them back.";
}

// The box of a save that kept one file: `file` beside itself as "<name> kept.bas".
inline std::string KeptBox(const std::filesystem::path& file, std::size_t links,
                           const std::vector<std::string>& dates) {
    return KeptSentence(file, links, dates,
                        file.parent_path() / (file.stem().string() + " kept.bas"));
}

// The sentences of one box, in the order of the files.
inline std::string OneBox(const std::vector<std::string>& sentences) {
    std::string text;
    for (const auto& sentence : sentences) text += (text.empty() ? "" : "\r\n\r\n") + sentence;
    return text;
}

}  // namespace testsupport
