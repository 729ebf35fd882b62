#pragma once
// What a save of a setup drops of each file it replaces: the links (L0 lines) and the stored 1H
// amounts (P0 lines) the file held that the setup written in its place does not. Links are hours
// of a bookkeeper's work and amounts add up at 1H for a year, so no save replaces a file that
// held some the new one lacks without keeping it as it stood: a copy beside it, under a name no
// business's setup takes ("<name> kept.bas", then "<name> kept (2).bas", ...), which File > Setup
// & Links > Import opens. Where that copy cannot be made the file is not replaced.
//
// A business's links and amounts are its own: what a file held is compared with what is written
// over it, whatever other files hold, and no other file is read to decide. Two kinds of change
// are the statement's own and lose nothing: the amount of its own period, where it set one, and
// a link of the setup it last read (or imported) that the user took away.
//
// The user is told once per save, in one box naming each file and its kept copy, the links and
// the dates of the amounts alike.
//
// A link is its cell, tax code and account, whatever their case; an amount is its date and figure
// as read, so that "1,100.00" of a date is the "1100" of it. A line whose date or figure cannot
// be read is its text.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/Error.h"

namespace Quorvan93 {

struct OwnPeriod;

class SetupLosses {
public:
    using Links = std::unordered_set<std::string>;

    // The links of a setup's text (every L0 line), as they count.
    static Links LinksOf(std::string_view text);

    // What is lost of one file if `written` takes the place of `replaced` (their bytes): the
    // links of `replaced` that `written` lacks but those of `taken` (the links of the setup the
    // statement last read, its to take away), and its amounts that `written` lacks but the date
    // of `own`, where the statement set its amount.
    struct Loss {
        std::filesystem::path file;
        std::size_t links = 0;
        std::vector<std::string> amountLines;
        // Where the file was kept as it stood.
        std::filesystem::path keptCopy;

        bool Any() const { return links != 0 || !amountLines.empty(); }
    };
    static Loss Compare(const std::filesystem::path& file, std::string_view replaced,
                        std::string_view written, const Links& taken,
                        const std::optional<OwnPeriod>& own);

    // Keeps `replaced`, the bytes of `loss.file` as it stood, beside it at the first free name of
    // its kept run; the failure, naming the file and the copy, where it cannot be.
    static std::optional<platform::Error> Keep(Loss& loss, std::string_view replaced);

    // A loss whose file was then replaced, to be told.
    void Add(Loss loss) { losses_.push_back(std::move(loss)); }
    // Tells the user of every file kept, once; nothing where none was.
    void Tell() const;

private:
    std::vector<Loss> losses_;
};

}  // namespace Quorvan93
