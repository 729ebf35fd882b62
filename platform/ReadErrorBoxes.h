#pragma once
// Keeps a damaged file from burying the user in error boxes. While a reader holds one of these,
// a bad line shows one box, its first (the other records made from the same line meet the same
// fault); the first few bad lines of a read show theirs as ever, later ones are only counted
// by kind (the error number and the member that raised it, whatever cell or record it was
// about), and ShowSummary then says in one message how many more lines could not be read and
// why. Boxes raised outside a line (the checks after the read) are never held back. A read
// inside a read (the setup merge of a data file) counts into the outer one, whose summary
// covers both. A box a line raises names the file, the line's number and what was found there.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Error.h"

namespace platform {

class ReadErrorBoxes {
public:
    // How many bad lines of one read show their box; with the summary, a damaged file shows
    // three boxes at most.
    static constexpr int kLinesShown = 2;

    // `fileName`: the file read, which the boxes its lines raise name.
    explicit ReadErrorBoxes(std::string fileName);
    ~ReadErrorBoxes();
    ReadErrorBoxes(const ReadErrorBoxes&) = delete;
    ReadErrorBoxes& operator=(const ReadErrorBoxes&) = delete;

    // The reader moves on to its next line, `line`, the `number`th of its file; boxes from here
    // on belong to that line.
    void StartLine(std::string_view line, std::int64_t number);
    // The reader has read its last line.
    void EndLines();
    // Shows the message about the lines that were only counted, if there were any, and starts
    // counting afresh. Does nothing for a read inside another one.
    void ShowSummary();
    // Drops what was counted, for a file refused whole with a message of its own.
    void Forget();

    // For the error box: whether the box is to be shown; when not, it has been counted (or
    // it comes while boxes are Unshown).
    static bool Admit(const Error& error, const std::string& tag);
    // For the error box: where the read is, as the box names it after its own words (an empty
    // line, "The file <name>, line <number>: <the line>"); nothing outside a line of a read.
    static std::string Where();

    // While one is held, no error box is shown or counted: a file is looked through before it
    // is read, and its read shows the boxes its lines raise. The look through learns whether a
    // line would raise one from Met, which counts the boxes kept unshown.
    class Unshown {
    public:
        Unshown() { ++depth_; }
        ~Unshown() { --depth_; }
        Unshown(const Unshown&) = delete;
        Unshown& operator=(const Unshown&) = delete;
        // How many boxes were kept unshown, under this or any other, since the program began.
        static std::int64_t Met() { return met_; }
    };

private:
    static int depth_;
    static std::int64_t met_;
    struct Tally;
    // The tally of the outermost read in progress, if any.
    static Tally* active_;
    std::unique_ptr<Tally> own_;  // held by the outermost read only
    Tally* tally_;
    std::string fileName_;
    // Where the tally stood when this read began: a read inside another hands it back after.
    std::string outerFile_;
};

}  // namespace platform
