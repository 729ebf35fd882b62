#include "data/records/CPayrolls.h"

#include <algorithm>

namespace Quorvan93 {

void CPayrolls::Add(const CPayroll& Payroll) {
    auto record = Adopt(Payroll);
    const std::int16_t position = Find(record->CategoryName());
    if (position == -1) {
        Append(std::move(record));
        return;
    }
    auto& held = records()[static_cast<size_t>(position - 1)];
    held->Amount(record->StoredAmount() + held->StoredAmount());
}

void CPayrolls::Load(const std::string& line) {
    platform::Guarded(Tag("Load"), [&] {
        CPayroll record;
        record.Load(line);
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
