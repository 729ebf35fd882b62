#include "views/reports/RSetupDetails80.h"

#include <iterator>

#include "data/model/CData.h"
#include "platform/SystemClock.h"
#include "tools/clsCanvas.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportJob.h"
#include "views/reports/ReportPaging.h"
#include "views/reports/SetupDetailLines.h"
#include "views/reports/modReport.h"

namespace Panora93 {

using Canvora93::AlignLeft;
using Canvora93::AlignTop;
using Canvora93::CanvasFont;

namespace {

const CanvasFont kBoldFont{"Arial", 9, true};
const CanvasFont kPlainFont{"Arial", 9};
const CanvasFont kDisclaimerFont{"Arial", 9, false, true};

constexpr float kLeft = 2;
// The step between the lines of a block, and the gap after it.
constexpr float kLineStep = 0.5f;
constexpr float kBeforeDisclaimer = 1.0f;

struct DisclaimerLine {
    const char* text;
    float advance;
};
const DisclaimerLine kDisclaimer[] = {
    {"Quorvan has been designed as a calculation tool to help you complete activity "
     "statements.",
     0.5f},
    {"It does not attempt to provide tax advice.", 1.0f},
    {"We strongly recommend you verify the completed activity statement with a registered "
     "professional",
     0.5f},
    {"or tax agent before lodging it.", 1.5f},
};

// The settings blocks of the sections, in the order printed.
struct SettingsBlock {
    const char* section;
    const char* title;
    std::vector<std::string> (*lines)(const Quorvan93::CData&);
};
const SettingsBlock kSettingsBlocks[] = {
    {"H2", "Goods and Services Tax", GSTSetupLines},
    {"H3", "PAYG Withholdings", WithholdingSetupLines},
    {"H4", "PAYG Instalment", InstalmentSetupLines},
};

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

}  // namespace

bool RSetupDetails80::Printout(Quorvan93::CData& Data, bool bolPreview) {
    canvas_ = std::make_shared<Canvora93::clsCanvas>();
    Canvora93::clsCanvas& canvas = *canvas_;
    data_ = &Data;
    start_ = platform::ClockNow();
    const bool drawn =
        RunReportJob(canvas, {bolPreview, 1, kLineStep, false}, [&] { PrintSetupPage(Data); });
    data_ = nullptr;
    return drawn;
}

void RSetupDetails80::PrintSetupPage(const Quorvan93::CData& data) {
    Canvora93::clsCanvas& canvas = *canvas_;
    BeginReport(canvas, data, "Setup Details", start_);

    canvas.ForeColor(kReportBlack);
    canvas.Font(kBoldFont);
    canvas.PrintText(kLeft, canvas.Line(), "Activity Statement", AlignLeft, AlignTop);
    canvas.Line(canvas.Line() + 0.5f);
    canvas.Font(kPlainFont);
    canvas.PrintText(kLeft, canvas.Line(), "Form Type : " + FormTypeDescription(data.Style()),
                     AlignLeft, AlignTop);
    canvas.Line(canvas.Line() + 1.0f);

    for (const auto& block : kSettingsBlocks)
        if (data.IsUsedSection(block.section)) PrintBlock(block.title, block.lines(data));
    PrintBlock("", FBTSetupLines(data));
    PrintDisclaimer();
}

void RSetupDetails80::MakeRoom(float height) {
    Canvora93::clsCanvas& canvas = *canvas_;
    // What does not fit under the stamp of a new page either is drawn there all the same.
    if (!LacksRoom(canvas, height)) return;
    BeginStampedPage(canvas, *data_, start_, canvas.Page() + 1);
}

void RSetupDetails80::PrintBlock(const std::string& title, const std::vector<std::string>& lines) {
    Canvora93::clsCanvas& canvas = *canvas_;
    // A block stays whole: its title and lines on one page.
    MakeRoom(kLineStep * static_cast<float>(lines.size() + (title.empty() ? 0 : 1)));
    if (!title.empty()) {
        canvas.Font(kBoldFont);
        canvas.PrintText(kLeft, canvas.Line(), title, AlignLeft, AlignTop);
        canvas.Line(canvas.Line() + kLineStep);
    }
    canvas.Font(kPlainFont);
    // One text: the canvas spaces its lines by the line step.
    canvas.PrintText(kLeft, canvas.Line(), JoinLines(lines), AlignLeft, AlignTop);
    canvas.Line(canvas.Line() + kLineStep * static_cast<float>(lines.size()) + kLineStep);
}

void RSetupDetails80::PrintDisclaimer() {
    Canvora93::clsCanvas& canvas = *canvas_;
    float height = 0;
    for (const auto& line : kDisclaimer) height += line.advance;
    // Its last line takes one line step, not the advance after it.
    height += kLineStep - kDisclaimer[std::size(kDisclaimer) - 1].advance;
    const std::int32_t page = canvas.Page();
    MakeRoom(kBeforeDisclaimer + height);
    // On a page of its own it stands at the top.
    if (canvas.Page() == page) canvas.Line(canvas.Line() + kBeforeDisclaimer);
    canvas.Font(kDisclaimerFont);
    for (const auto& line : kDisclaimer) {
        canvas.PrintText(kLeft, canvas.Line(), line.text, AlignLeft, AlignTop);
        canvas.Line(canvas.Line() + line.advance);
    }
}

}  // namespace Panora93
