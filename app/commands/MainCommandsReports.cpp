// The error list, the printouts, help and About.
#include "app/commands/MainCommands.h"
#include "app/commands/PaygTax.h"
#include "data/cells/CErrors.h"
#include "data/model/CData.h"
#include "platform/Ui.h"

namespace Quorvan {

void MainCommands::CheckForm() { parts_.ShowErrorList(); }

// PrintForm and TransactionReport take True as the signal to stop, since the user has gone to the
// error list instead. No statement, no findings or a No to the question gives False, and the
// printing goes on with the findings left as they are.
bool MainCommands::OfferErrorList() {
    const auto data = host_.Data();
    if (!data || data->Errors()->Count() == 0) return false;
    if (!platform::AskYesNo("Quorvan has detected one or more errors within your activity "
                            "statement.\r\n\r\nDo you wish to view the Error List at this time?"))
        return false;
    CheckForm();
    return true;
}

void MainCommands::PrintForm() {
    // The preview is tested first, so while it has a report the user is not asked about errors.
    if (parts_.PreviewHasReport() || OfferErrorList()) return;
    parts_.InitPrintDisclaimer();
    parts_.PreviewBASForm();
}

void MainCommands::TransactionReport() {
    const auto data = host_.Data();
    if (!data || parts_.PreviewHasReport() || OfferErrorList()) return;
    // The question is put only when there is W2 tax to ask about; without it the journal is
    // previewed with False and no box appears.
    const bool contraAccount =
        HasPaygTaxAtW2(*data) &&
        platform::AskYesNo(
            "Do you use the Pay Liabilities function to record PAYG withholding "
            "payments?\r\n\r\nNote: By clicking Yes, your Quorvan PAYG "
            "withholding amounts are \r\nassigned to a PAYG clearing account.");
    parts_.PreviewJournal(contraAccount);
}

void MainCommands::AuditReportSummary() {
    // Unlike the form and the transaction report, this one opens without offering the error list.
    if (!parts_.PreviewHasReport()) parts_.PreviewAudit(false);
}

void MainCommands::AuditReportDetail() {
    if (!parts_.PreviewHasReport()) parts_.PreviewAudit(true);
}

void MainCommands::ExceptionReport() {
    if (!parts_.PreviewHasReport()) parts_.PreviewException();
}

void MainCommands::SetupDetailsReport() {
    if (!parts_.PreviewHasReport()) parts_.PreviewSetupDetails();
}

// F1 opens the topic of the field in focus; the other help commands set their own topic,
// which stays until a field or a scroll bar changes it.
void MainCommands::QuorvanHelp() { host_.TriggerHelp(); }

void MainCommands::QuorvanOverview() { OpenHelp(kTopicOverview); }

void MainCommands::StepsToComplete() { OpenHelp(kTopicStepsToComplete); }

void MainCommands::HelpOverview() { OpenHelp(kTopicHelpButton); }

void MainCommands::OpenHelp(int topic) {
    // The topic must be set first, because the trigger opens help at whatever topic the host holds
    // at that moment.
    host_.HelpContextID(topic);
    host_.TriggerHelp();
}

void MainCommands::AboutQuorvan() { parts_.ShowAbout(); }

}  // namespace Quorvan
