// The statement's sections on the printed form. Each will move to a file of its own.

#include "views/printout/RPrintout80.h"

namespace Panora93 {

void RPrintout80::PrintAnnualReturnNotes(float, float) {}
void RPrintout80::PrintSummaryNotes(float, float) {}
void RPrintout80::PrintInformationReportNotes(float, float) {}
void RPrintout80::PrintSummary(float, float) {}
void RPrintout80::PrintPaymentOrRefund(float, float) {}
void RPrintout80::PrintGSTHeader(float, float) {}
void RPrintout80::PrintGSTOption1(float, float) {}
void RPrintout80::PrintGSTWorksheet(float, float) {}
void RPrintout80::PrintGSTOption2(float, float) {}
void RPrintout80::PrintGSTOption3(float, float) {}
void RPrintout80::PrintWithholding(float, float) {}
void RPrintout80::PrintInstalmentHeader(float, float) {}
void RPrintout80::PrintInstalmentOption1(float, float, std::int32_t) {}
void RPrintout80::PrintInstalmentOption2(float, float, std::int32_t) {}
void RPrintout80::PrintFBTInstalment(float, float) {}

}  // namespace Panora93
