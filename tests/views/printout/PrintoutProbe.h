#pragma once
// Draws the printed form, or one of its drawing procedures, on recording canvases, with a
// recording user interface and the clock stopped at 09:05:07 on 5 March 2004.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "platform/SystemClock.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"
#include "tools/RecordingCanvas.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"
#include "views/sections/modStyles.h"

namespace Panora93 {

// The drawing procedures the tests call one by one.
struct RPrintout80TestAccess {
    static void Attach(RPrintout80& printout, std::shared_ptr<Canvora93::clsCanvas> canvas,
                       Quorvan93::CData& data, Quorvan93::enumStyle30 style) {
        printout.mCanvas = std::move(canvas);
        printout.mStatement = &data;
        printout.mStyle = style;
        ApplyStyleColors(style, printout);
    }
    static std::uint32_t ForeColor(const RPrintout80& printout) { return printout.mForeColor; }

    static constexpr auto PrintField = &RPrintout80::PrintField;
    static constexpr auto PrintOrMark = &RPrintout80::PrintOrMark;
    static constexpr auto PrintCrossMark = &RPrintout80::PrintCrossMark;
    static constexpr auto PrintFrontHeading = &RPrintout80::PrintFrontHeading;
    static constexpr auto PrintPaymentAdvice = &RPrintout80::PrintPaymentAdvice;
    static constexpr auto PrintSessionStamp = &RPrintout80::PrintSessionStamp;
    // The statement's sections.
    static constexpr auto PrintCellField = &RPrintout80::PrintCellField;
    static constexpr auto PrintAnnualReturnNotes = &RPrintout80::PrintAnnualReturnNotes;
    static constexpr auto PrintSummaryNotes = &RPrintout80::PrintSummaryNotes;
    static constexpr auto PrintInformationReportNotes = &RPrintout80::PrintInformationReportNotes;
    static constexpr auto PrintSummary = &RPrintout80::PrintSummary;
    static constexpr auto PrintPaymentOrRefund = &RPrintout80::PrintPaymentOrRefund;
    static constexpr auto PrintGSTHeader = &RPrintout80::PrintGSTHeader;
    static constexpr auto PrintGSTOption1 = &RPrintout80::PrintGSTOption1;
    static constexpr auto PrintGSTWorksheet = &RPrintout80::PrintGSTWorksheet;
    static constexpr auto PrintGSTOption2 = &RPrintout80::PrintGSTOption2;
    static constexpr auto PrintGSTOption3 = &RPrintout80::PrintGSTOption3;
    static constexpr auto PrintWithholding = &RPrintout80::PrintWithholding;
    static constexpr auto PrintInstalmentHeader = &RPrintout80::PrintInstalmentHeader;
    static constexpr auto PrintInstalmentOption1 = &RPrintout80::PrintInstalmentOption1;
    static constexpr auto PrintInstalmentOption2 = &RPrintout80::PrintInstalmentOption2;
    static constexpr auto PrintFBTInstalment = &RPrintout80::PrintFBTInstalment;
};

}  // namespace Panora93

namespace printouttest {

using Records = std::vector<Canvora93::CanvasRecord>;
using Pages = std::vector<Records>;

class PrintoutProbe {
public:
    explicit PrintoutProbe(Canvora93::RecordedPrinter printer = {})
        : ui_(std::make_unique<testsupport::RecordingUi>()),
          clock_(
              std::make_unique<platform::FixedClock>(platform::DateTime{{2004, 3, 5}, {9, 5, 7}})),
          outputs_(std::make_unique<Canvora93::RecordingOutputFactory>(printer)) {
        data->Clear();
        auto& company = *data->Company();
        company.CompanyName("Harrow Lane Bakery Pty Ltd");
        company.ABN("90 551 661 605");
        company.ABNBranch("001");
        company.Month("31/03/2026");
        company.LastMonth("JUNE");
        company.FormType(Quorvan93::enFTBAS);
        company.LodgementType(Quorvan93::enLPost);
        company.PhoneNumber("03 9555 0142");
        company.Address("14 Harrow Lane\r\nBallarat VIC 3350\r\n");
    }

    // Reads a statement of the fixtures in place of the small one the probe starts with, in a
    // program folder of its own that starts as a copy of the fixture's home folder (when it
    // has one); fails the test when it cannot be read.
    void ReadStatement(const std::string& fixture) {
        const auto file = testsupport::FixturePath(fixture);
        testsupport::TempFolder home;
        const auto fixtureHome = file.parent_path() / "home";
        if (std::filesystem::exists(fixtureHome))
            std::filesystem::copy(fixtureHome, home.path(),
                                  std::filesystem::copy_options::recursive);
        testsupport::ScopedProgramFolder programFolder(home.path());
        data = std::make_shared<Quorvan93::CData>();
        ASSERT_TRUE(data->ReadFile(file.string())) << fixture;
    }

    // Runs Printout as the views do.
    bool Print(Quorvan93::enumStyle30 style, bool preview) {
        return printout.Printout(*data, style, preview);
    }

    // What the last canvas drew, page by page: its preview pictures or its printed pages.
    Pages DrawnPages() const {
        const auto& output = *Factory().outputs.back();
        if (!printout.Canvas() || !printout.Canvas()->Preview()) return output.PrintedPages();
        Pages pages;
        for (const auto& picture : output.Pictures()) pages.push_back(picture->Records());
        return pages;
    }

    const Canvora93::RecordingCanvasOutput& LastOutput() const { return *Factory().outputs.back(); }

    // Draws with one procedure of the printout, as form type `style`, on a preview page of its
    // own, and answers what it drew.
    template <class Member, class... Args>
    Records Draw(Quorvan93::enumStyle30 style, Member member, Args&&... args) {
        auto canvas = std::make_shared<Canvora93::clsCanvas>();
        canvas->Preview(true);
        canvas->Orientation(1);
        canvas->ScaleMode(7);
        canvas->Font(kStartFont);
        canvas->ForeColor(kStartColour);
        Panora93::RPrintout80TestAccess::Attach(printout, canvas, *data, style);
        (printout.*member)(std::forward<Args>(args)...);
        return Factory().outputs.back()->Pictures().back()->Records();
    }

    // The font and colour a canvas has before Draw calls the procedure.
    const Canvora93::CanvasFont kStartFont{"Times New Roman", 9};
    static constexpr std::uint32_t kStartColour = 0x02123456;

    testsupport::RecordingUi& Ui() { return static_cast<testsupport::RecordingUi&>(*ui_); }

    std::shared_ptr<Quorvan93::CData> data = std::make_shared<Quorvan93::CData>();
    Panora93::RPrintout80 printout;

private:
    const Canvora93::RecordingOutputFactory& Factory() const {
        return static_cast<const Canvora93::RecordingOutputFactory&>(*outputs_);
    }

    platform::ScopedService<platform::Ui> ui_;
    platform::ScopedService<platform::SystemClock> clock_;
    platform::ScopedService<Canvora93::CanvasOutputFactory> outputs_;
};

// The texts of the records, in order.
inline std::vector<std::string> Texts(const Records& records) {
    std::vector<std::string> texts;
    for (const auto& record : records)
        if (record.kind == Canvora93::CanvasRecord::Text) texts.push_back(record.text);
    return texts;
}

// The first text record that reads `text`; fails the test when there is none.
inline const Canvora93::CanvasRecord* FindText(const Records& records, const std::string& text) {
    for (const auto& record : records)
        if (record.kind == Canvora93::CanvasRecord::Text && record.text == text) return &record;
    ADD_FAILURE() << "no text \"" << text << "\"";
    return nullptr;
}

}  // namespace printouttest
