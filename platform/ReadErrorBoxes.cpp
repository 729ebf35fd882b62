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
    std::string tag;
    std::string description;  // of its first line held back
    int linesShown = 0;
    LineNumber lastShownLine = 0;
    std::int64_t linesHeldBack = 0;
    LineNumber lastHeldBackLine = 0;
};

std::string Lines(std::int64_t count) {
    return FormatNumber(static_cast<double>(count), "###,###,###,##0") +
           (count == 1 ? " more line" : " more lines");
}

// A tag may name a cell on a second line ("CValue:Value" CR LF "For value G1").
std::string OneLine(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.replace(at, 2, " ");
    return text;
}

}  // namespace

struct ReadErrorBoxes::Tally {
    LineNumber lines = 0;
    LineNumber line = 0;
    std::map<std::pair<std::string, long>, size_t> kindIndex;
    std::vector<Kind> kinds;  // in the order first met
    std::int64_t linesHeldBack = 0;
    LineNumber lastHeldBackLine = 0;

    bool Admit(const Error& error, const std::string& tag) {
        if (line == 0) return true;
        const auto [found, added] = kindIndex.try_emplace({tag, error.Number()}, kinds.size());
        if (added) kinds.push_back(Kind{tag, "", 0, 0, 0, 0});
        Kind& kind = kinds[found->second];
        // Every box of a line that shows its boxes is shown, not only its first.
        if (kind.lastShownLine == line) return true;
        if (kind.linesShown < kLinesShownPerKind) {
            ++kind.linesShown;
            kind.lastShownLine = line;
            return true;
        }
        if (kind.lastHeldBackLine != line) {
            if (kind.linesHeldBack == 0) kind.description = error.Description();
            ++kind.linesHeldBack;
            kind.lastHeldBackLine = line;
        }
        if (lastHeldBackLine != line) {
            ++linesHeldBack;
            lastHeldBackLine = line;
        }
        return false;
    }

    std::string Summary() const {
        std::string text =
            Lines(linesHeldBack) + " could not be read. Each error was shown for its first " +
            std::to_string(kLinesShownPerKind) + " lines only; these came up again:\r\n";
        for (const Kind& kind : kinds) {
            if (kind.linesHeldBack == 0) continue;
            text += "\r\n" + kind.description + " (" + OneLine(kind.tag) +
                    "): " + Lines(kind.linesHeldBack);
        }
        return text;
    }
};

ReadErrorBoxes::Tally* ReadErrorBoxes::active_ = nullptr;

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

void ReadErrorBoxes::ShowSummary() {
    if (!own_ || own_->linesHeldBack == 0) return;
    const std::string text = own_->Summary();
    *own_ = Tally();
    DefaultPointer pointer;
    ShowMessage(text);
}

bool ReadErrorBoxes::Admit(const Error& error, const std::string& tag) {
    return active_ == nullptr || active_->Admit(error, tag);
}

}  // namespace platform
