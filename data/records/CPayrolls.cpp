#include "data/records/CPayrolls.h"

#include <algorithm>

#include "data/model/Internal.h"
#include "data/model/RecordLine.h"

namespace Quorvan93 {

void CPayrolls::Add(const CPayroll& Payroll) {
    const std::int16_t position = Find(Payroll.CategoryName());
    if (position == -1) {
        Append(Adopt(Payroll));
        return;
    }
    auto& held = records()[static_cast<size_t>(position - 1)];
    held->Amount(Internal::StoredAmount(Payroll) + Internal::StoredAmount(*held));
}

void CPayrolls::Load(const std::string& line) { Load(SplitFields(line)); }

void CPayrolls::Load(const Canvora93::clsParser& fields) {
    platform::Guarded(Tag("Load"), [&] {
        CPayroll record;
        Internal::Load(record, fields);
        Add(record);
    });
}

namespace {

// Whether the category after `current` comes first.
bool NextPayrollGoesFirst(const CPayroll& current, const CPayroll& next) {
    const enumPayrollTypes before = current.PayrollType();
    const bool sameTypeByName =
        next.PayrollType() == before && next.CategoryName() < current.CategoryName();
    switch (next.PayrollType()) {
        case enPT_Wages:
            return before != enPT_Wages || sameTypeByName;
        case enPT_Deductions:
            return before == enPT_Tax || before == enPT_Superannuation || sameTypeByName;
        case enPT_Tax:
            return before == enPT_Superannuation || sameTypeByName;
        case enPT_Superannuation:
            return sameTypeByName;
        default:
            return false;
    }
}

}  // namespace

// Without categories of unknown type, which only wages pass, the rule orders any two
// categories alike: by type, then by name.
void CPayrolls::Sort() {
    const auto& all = records();
    if (std::none_of(all.begin(), all.end(),
                     [](const auto& record) { return record->PayrollType() == enPT_Unknown; }))
        StableSort(NextPayrollGoesFirst);
    else
        BubbleSort(NextPayrollGoesFirst);
}

}  // namespace Quorvan93
