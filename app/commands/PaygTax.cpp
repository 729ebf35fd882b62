/*
 * Goes through the statement's payroll categories and stops at the first that passes every test,
 * so a statement without categories gives False.
 */
#include "app/commands/PaygTax.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"

namespace Quorvan {

bool HasPaygTaxAtW2(const Quorvan93::CData& data) {
    const std::vector<std::string> w2{"W2"};
    const Quorvan93::CLinks& links = *data.Links();
    return std::any_of(data.Payrolls()->begin(), data.Payrolls()->end(), [&](const auto& payroll) {
        // Negative amounts count too; only zero is passed over. The link lookup comes last.
        return payroll->PayrollType() == Quorvan93::enPT_Tax && payroll->Amount().Raw() != 0 &&
               payroll->IsListedEx(true, w2) && links.ExistsEx(true, *payroll, w2);
    });
}

}  // namespace Quorvan
