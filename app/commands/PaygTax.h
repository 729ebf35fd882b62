#pragma once
// Whether the Transaction report asks about the PAYG clearing account.

namespace Quorvan93 {
class CData;
}

namespace Quorvan {

// True when a tax-type payroll category with an amount is listed and linked at W2.
bool HasPaygTaxAtW2(const Quorvan93::CData& data);

}  // namespace Quorvan
