#include "platform/ReadErrorBoxes.h"

#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/Regional.h"
#include "platform/ShownLine.h"
#include "platform/Ui.h"

namespace platform {

namespace {

// Lines are numbered from 1 within a tally; 0 while no line is being read.
using LineNumber = std::uint64_t;

struct Kind {
    std::string file;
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
    // The file whose line is read, the line's number in it and the line, for the boxes.
    std::string file;
    std::int64_t number = 0;
    std::string text;
    std::map<std::tuple<std::string, std::string, long>, size_t> kindIndex;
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
            kindIndex.try_emplace({file, procedure, error.Number()}, kinds.size());
        if (added) kinds.push_back(Kind{file, std::move(procedure), error.Description(), 0});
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
                    "): " + Lines(kind.linesHeldBack) + " of the file " + kind.file;
        return text;
    }
};

ReadErrorBoxes::Tally* ReadErrorBoxes::active_ = nullptr;
int ReadErrorBoxes::depth_ = 0;
std::int64_t ReadErrorBoxes::met_ = 0;

ReadErrorBoxes::ReadErrorBoxes(std::string fileName) : fileName_(std::move(fileName)) {
    if (active_ == nullptr) {
        own_ = std::make_unique<Tally>();
        active_ = own_.get();
        active_->file = fileName_;
    }
    tally_ = active_;
    outerFile_ = tally_->file;
}

ReadErrorBoxes::~ReadErrorBoxes() {
    if (own_)
        active_ = nullptr;
    else
        tally_->file = outerFile_;
}

void ReadErrorBoxes::StartLine(std::string_view line, std::int64_t number) {
    tally_->line = ++tally_->lines;
    tally_->file = fileName_;
    tally_->number = number;
    tally_->text.assign(line);
}

std::string ReadErrorBoxes::Where() {
    if (active_ == nullptr || active_->line == 0 || depth_ > 0) return {};
    return "\r\n\r\nThe file " + active_->file + ", line " + std::to_string(active_->number) +
           ": " + ShownLine(active_->text);
}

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
    if (depth_ > 0) {
        ++met_;
        return false;
    }
    return active_ == nullptr || active_->Admit(error, tag);
}

}  // namespace platform
