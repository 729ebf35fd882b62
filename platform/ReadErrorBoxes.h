#pragma once
// Keeps a damaged file from burying the user in error boxes. While a reader holds one of these,
// the error boxes raised by its lines are grouped by kind (the member's tag and the error
// number): the boxes of the first few lines of each kind are shown as ever, later lines of that
// kind are only counted, and ShowSummary then says in one message how many more lines could
// not be read and why. Boxes raised outside a line (the checks after the read) are never held
// back. A read inside a read (the setup merge of a data file) counts into the outer one, whose
// summary covers both.

#include <memory>
#include <string>

#include "platform/Error.h"

namespace platform {

class ReadErrorBoxes {
public:
    // How many lines of one kind show their boxes.
    static constexpr int kLinesShownPerKind = 3;

    ReadErrorBoxes();
    ~ReadErrorBoxes();
    ReadErrorBoxes(const ReadErrorBoxes&) = delete;
    ReadErrorBoxes& operator=(const ReadErrorBoxes&) = delete;

    // The reader moves on to its next line; boxes from here on belong to that line.
    void StartLine();
    // The reader has read its last line.
    void EndLines();
    // Shows the message about the lines that were only counted, if there were any, and starts
    // counting afresh. Does nothing for a read inside another one.
    void ShowSummary();

    // For the error box: whether the box is to be shown; when not, it has been counted.
    static bool Admit(const Error& error, const std::string& tag);

private:
    struct Tally;
    // The tally of the outermost read in progress, if any.
    static Tally* active_;
    std::unique_ptr<Tally> own_;  // held by the outermost read only
    Tally* tally_;
};

}  // namespace platform
