// How the reports run their print job when the printer cannot print or fails half-way.
#include <gtest/gtest.h>

#include <functional>

#include "data/model/CData.h"
#include "platform/Error.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "views/reports/RAuditReport93.h"
#include "views/reports/RExceptionReport80.h"
#include "views/reports/RRecordTransation80.h"
#include "views/reports/RSetupDetails80.h"

namespace {

using namespace reporttest;
using Canvora93::RecordingCanvasOutput;

// Puts the four reports behind one call that takes only the statement, because their Printout
// methods want different arguments. Each call builds a fresh report.
struct Report {
    const char* name;
    std::function<bool(Quorvan93::CData&)> print;
};

const Report kReports[] = {
    {"exceptions",
     [](Quorvan93::CData& data) {
         return Panora93::RExceptionReport80().Printout(data, data.Style(), false);
     }},
    {"setup",
     [](Quorvan93::CData& data) { return Panora93::RSetupDetails80().Printout(data, false); }},
    {"audit",
     [](Quorvan93::CData& data) {
         return Panora93::RAuditReport93().Printout(data, data.Style(), true, false);
     }},
    {"voucher",
     [](Quorvan93::CData& data) {
         return Panora93::RRecordTransation80().Printout(data, data.Style(), true, false);
     }},
};

constexpr int kCallersPointer = 3;

class ReportJobTest : public ReportTest {};

// A printer that fails from the start makes Printout answer false instead of throwing. The first
// page exists but holds no record, and the caller's pointer is back.
TEST_F(ReportJobTest, APrinterThatCannotPrintGetsNothing) {
    const auto data = Read(QuarterlyBasLines());
    for (const auto& report : kReports) {
        SCOPED_TRACE(report.name);
        // Installing a new factory in every round makes FirstOutput the output of this report, not
        // of the one before.
        FailDrawing(0);
        ui().SetPointer(kCallersPointer);
        EXPECT_FALSE(report.print(*data));
        EXPECT_EQ(ui().Pointer(), kCallersPointer);
        EXPECT_TRUE(PrintedPages().front().empty());
    }
}

TEST_F(ReportJobTest, AFailureWhileDrawingAbandonsTheJobAndGivesThePointerBack) {
    const auto data = Read(QuarterlyBasLines());
    for (const auto& report : kReports) {
        SCOPED_TRACE(report.name);
        // The test print passes; the company name of the heading fails.
        FailDrawing(2);
        ui().SetPointer(kCallersPointer);
        // Once the test print has passed, a failure is no longer turned into false: the error
        // reaches the caller, after the pointer has been restored and the job abandoned rather
        // than finished.
        EXPECT_THROW(report.print(*data), platform::Error);
        EXPECT_EQ(ui().Pointer(), kCallersPointer);
        EXPECT_EQ(FirstOutput().job, RecordingCanvasOutput::Job::Abandoned);
    }
}

}  // namespace
