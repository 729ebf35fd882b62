#include "platform/ReadErrorBoxes.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/Regional.h"
#include "platform/Ui.h"

namespace platform {

namespace {

// Lines are numbered from 1 within a tally; 0 while no line is being read.
using LineNumber = std::uint64_t;

struct Kind {
    std::string procedure;
    std::string description;  // of its first line held back
    std::int64_t linesHeldBack = 0;
};

std::string Lines(std::int64_t count) {
    return FormatNumber(static_cast<double>(count), "###,###,###,##0") +
           (count == 1 ? " more line" : " more lines");
}

// The member that raised a box: a tag may name a cell or record on a second line
// ("CValue:Value" CR LF "For value G1"), which does not make another kind of error.
std::string ProcedureOf(const std::string& tag) { return tag.substr(0, tag.find("\r\n")); }

}  // namespace

struct ReadErrorBoxes::Tally {
    LineNumber lines = 0;
    LineNumber line = 0;
    int linesShown = 0;
    LineNumber lastBoxLine = 0;  // the last line that raised a box
    std::map<std::pair<std::string, long>, size_t> kindIndex;
    std::vector<Kind> kinds;  // in the order first met
    std::int64_t linesHeldBack = 0;

    bool Admit(const Error& error, const std::string& tag) {
        if (line == 0) return true;
        // A line's first box stands for the line.
        if (lastBoxLine == line) return false;
        lastBoxLine = line;
        if (linesShown < kLinesShown) {
            ++linesShown;
            return true;
        }
        std::string procedure = ProcedureOf(tag);
        const auto [found, added] =
            kindIndex.try_emplace({procedure, error.Number()}, kinds.size());
        if (added) kinds.push_back(Kind{std::move(procedure), error.Description(), 0});
        ++kinds[found->second].linesHeldBack;
        ++linesHeldBack;
        return false;
    }

    std::string Summary() const {
        std::string text = Lines(linesHeldBack) + " could not be read. The errors of the first " +
                           std::to_string(kLinesShown) +
                           " lines that could not be read were shown; these came up again:\r\n";
        for (const Kind& kind : kinds)
            text += "\r\n" + kind.description + " (" + kind.procedure +
                    "): " + Lines(kind.linesHeldBack);
        return text;
    }
};

ReadErrorBoxes::Tally* ReadErrorBoxes::active_ = nullptr;
int ReadErrorBoxes::depth_ = 0;

ReadErrorBoxes::ReadErrorBoxes() {
    if (active_ == nullptr) {
        own_ = std::make_unique<Tally>();
        active_ = own_.get();
    }
    tally_ = active_;
}

ReadErrorBoxes::~ReadErrorBoxes() {
    if (own_) active_ = nullptr;
}

void ReadErrorBoxes::StartLine() { tally_->line = ++tally_->lines; }

void ReadErrorBoxes::EndLines() { tally_->line = 0; }

void ReadErrorBoxes::Forget() {
    if (own_) *own_ = Tally();
}

void ReadErrorBoxes::ShowSummary() {
    if (!own_ || own_->linesHeldBack == 0) return;
    const std::string text = own_->Summary();
    *own_ = Tally();
    DefaultPointer pointer;
    ShowMessage(text);
}

bool ReadErrorBoxes::Admit(const Error& error, const std::string& tag) {
    if (depth_ > 0) return false;
    return active_ == nullptr || active_->Admit(error, tag);
}

}  // namespace platform
