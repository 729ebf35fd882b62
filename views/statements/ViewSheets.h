#pragma once
// The view sheets of the form types, one function each, named as the view's class. The factory
// table (ViewFactory.cpp) maps each view's ProgID to its sheet.

#include "views/statements/ViewSheet.h"

namespace Panora93 {

// Quarterly business activity statements (ViewSheetsQuarterly.cpp).
const ViewSheet& BASView93A();
const ViewSheet& BASView93U();
const ViewSheet& BASView93C();
const ViewSheet& BASView93Y();

// Monthly business activity statements (ViewSheetsMonthly.cpp).
const ViewSheet& BASView93G();
const ViewSheet& BASView93V();

// Annual GST return and information report (ViewSheetsAnnual.cpp).
const ViewSheet& BASView93P();
const ViewSheet& BASView93Z();
const ViewSheet& BASView93Q();
// Quarterly statements of GST options, with or without PAYG withholding
// (ViewSheetsWithholding.cpp).
const ViewSheet& BASView93D();
const ViewSheet& BASView93W();
const ViewSheet& BASView93F();
const ViewSheet& BASView93X();

// Instalment activity statements (ViewSheetsInstalment.cpp).
const ViewSheet& BASView93B();
const ViewSheet& BASView93I();
const ViewSheet& BASView93N();
const ViewSheet& BASView93J();

}  // namespace Panora93
