/*
 * Runs the report, print and help commands of the fixture's commands object against a host that
 * records each call as text, with message boxes whose answers are scripted in advance. Tests that
 * need a statement build one from the quarterly fixture and put it in host.data, then run a
 * command and compare the box texts and the host's calls in order. Calls pile up in host.calls and
 * boxes in ui().boxes, so a test that runs several commands clears them wherever an earlier run
 * would disturb the next comparison.
 */
#include <gmock/gmock.h>

#include "app/commands/PaygTax.h"
#include "data/cells/CErrors.h"
#include "tests/app/commands/CommandsTest.h"

namespace apptest {
namespace {

using platform::MsgAnswer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kOfferErrorList =
    "Quorvan has detected one or more errors within your activity statement.\r\n\r\nDo you "
    "wish to view the Error List at this time?";
constexpr const char* kPayLiabilities =
    "Do you use the Pay Liabilities function to record PAYG withholding payments?\r\n\r\nNote: "
    "By clicking Yes, your Quorvan PAYG withholding amounts are \r\nassigned to a PAYG clearing "
    "account.";

class ReportCommandsTest : public CommandsTest {
protected:
    // The quarterly statement with extra lines after its payroll category.
    std::shared_ptr<Quorvan93::CData> StatementWith(const std::string& lines) {
        std::string text = FileText(ModelFixture("quarterly-bas.txt"));
        // The newline is searched for from the Wages line on, so the one found ends that line and
        // the +1 lands at the start of the next. The fixture must contain that line, and the
        // inserted lines must bring their own line ends.
        const auto wages = text.find("D2\tWages");
        text.insert(text.find('\n', wages) + 1, lines);
        return Statement(WriteFixture("statement.txt", text));
    }
    // The same without findings, so that no command offers the error list.
    std::shared_ptr<Quorvan93::CData> StatementWithoutFindings(const std::string& lines = "") {
        auto data = StatementWith(lines);
        data->Errors()->Clear();
        return data;
    }
};

TEST_F(ReportCommandsTest, OnlyATaxCategoryWithAnAmountLinkedAtW2AsksAboutTheClearingAccount) {
    struct Case {
        const char* what;
        const char* lines;
        bool expected;
    };
    // The second case is the complete one; the two after it each take away one condition, the
    // amount (3200 becomes 0) or the L0 line that links the category to W2.
    const Case cases[] = {
        {"no tax category", "", false},
        {"tax linked at W2", "D2\tPAYG Tax\tTAX\t2-1000\t3200\r\nL0\tW2\tPAYG Tax\tD2\r\n", true},
        {"no amount", "D2\tPAYG Tax\tTAX\t2-1000\t0\r\nL0\tW2\tPAYG Tax\tD2\r\n", false},
        {"not linked", "D2\tPAYG Tax\tTAX\t2-1000\t3200\r\n", false},
    };
    for (const Case& c : cases) {
        host.data = StatementWithoutFindings(c.lines);
        EXPECT_EQ(Quorvan::HasPaygTaxAtW2(*host.data), c.expected) << c.what;

        ui().boxes.clear();
        host.calls.clear();
        // Where no question is expected this Yes stays unused, and the empty box list below shows
        // that nothing asked for it.
        ui().Script({MsgAnswer::Yes});
        commands.TransactionReport();
        if (c.expected) {
            EXPECT_THAT(ui().Texts(), ElementsAre(kPayLiabilities)) << c.what;
            EXPECT_THAT(host.calls, ElementsAre("PreviewJournal(contra)")) << c.what;
        } else {
            EXPECT_THAT(ui().Texts(), IsEmpty()) << c.what;
            EXPECT_THAT(host.calls, ElementsAre("PreviewJournal")) << c.what;
        }
    }
}

TEST_F(ReportCommandsTest, PrintFormOffersTheErrorListFirstThenTheDisclaimer) {
    host.data = StatementWith("");
    ASSERT_GT(host.data->Errors()->Count(), 0);

    // Yes opens the error list and ends the command there: neither the disclaimer nor the preview
    // may be among the calls.
    ui().Script({MsgAnswer::Yes});
    commands.PrintForm();
    EXPECT_THAT(ui().Texts(), ElementsAre(kOfferErrorList));
    EXPECT_THAT(host.calls, ElementsAre("ShowErrorList"));

    host.calls.clear();
    ui().Script({MsgAnswer::No});
    commands.PrintForm();
    EXPECT_THAT(host.calls, ElementsAre("InitPrintDisclaimer", "PreviewBASForm"));

    host.calls.clear();
    // Dropping the two earlier questions makes the empty check below speak for this run alone,
    // which has no findings and so needs no scripted answer.
    ui().boxes.clear();
    host.data->Errors()->Clear();
    commands.PrintForm();
    EXPECT_THAT(ui().Texts(), IsEmpty());
    EXPECT_THAT(host.calls, ElementsAre("InitPrintDisclaimer", "PreviewBASForm"));
}

TEST_F(ReportCommandsTest, AReportBeingViewedThatTheUserKeepsStopsEveryReportCommand) {
    using Command = void (Quorvan::MainCommands::*)();
    struct Case {
        Command command;
        const char* call;
    };
    const Case cases[] = {
        {&Quorvan::MainCommands::PrintForm, "PreviewBASForm"},
        {&Quorvan::MainCommands::TransactionReport, "PreviewJournal"},
        {&Quorvan::MainCommands::AuditReportSummary, "PreviewAudit(summary)"},
        {&Quorvan::MainCommands::AuditReportDetail, "PreviewAudit(detail)"},
        {&Quorvan::MainCommands::ExceptionReport, "PreviewException"},
        {&Quorvan::MainCommands::SetupDetailsReport, "PreviewSetupDetails"},
    };
    // Without findings PrintForm has no question to ask, and without a tax category at W2
    // TransactionReport asks none either, so only keepsReport can stop a command here.
    host.data = StatementWithoutFindings();
    for (const Case& c : cases) {
        host.calls.clear();
        host.keepsReport = true;
        (commands.*c.command)();
        EXPECT_THAT(host.calls, IsEmpty()) << c.call;
        host.keepsReport = false;
        (commands.*c.command)();
        // Only the last call is compared, because PrintForm records InitPrintDisclaimer before its
        // preview.
        EXPECT_EQ(host.calls.back(), c.call);
    }
}

TEST_F(ReportCommandsTest, HelpCommandsOpenTheirTopicsAndF1TheCurrentOne) {
    // The order of the commands matters: the first QuorvanHelp opens the preset 123, while the
    // second repeats the 60 that HelpOverview has just opened.
    host.helpTopic = 123;
    commands.QuorvanHelp();
    commands.QuorvanOverview();
    commands.StepsToComplete();
    commands.HelpOverview();
    commands.QuorvanHelp();
    commands.AboutQuorvan();
    EXPECT_THAT(host.calls,
                ElementsAre("Help 123", "Help 57", "Help 76", "Help 60", "Help 60", "ShowAbout"));
}

}  // namespace
}  // namespace apptest
