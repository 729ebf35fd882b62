#include "data/records/CPayrolls.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "data/model/Internal.h"
#include "data/model/RecordLine.h"

namespace Quorvan93 {

void CPayrolls::Add(const CPayroll& Payroll) {
    if (!AddToHeld(Payroll)) Append(Adopt(Payroll));
}

bool CPayrolls::AddToHeld(const CPayroll& Payroll) {
    const std::int16_t position = Find(Payroll.CategoryName());
    if (position == -1) return false;
    auto& held = records()[static_cast<size_t>(position - 1)];
    held->Amount(Internal::StoredAmount(Payroll) + Internal::StoredAmount(*held));
    return true;
}

void CPayrolls::Load(const std::string& line) { Load(SplitFields(line)); }

// As Add, but a new category is kept as read rather than copied.
void CPayrolls::Load(const Canvora93::clsParser& fields) {
    platform::Guarded(Tag("Load"), [&] {
        auto record = loaded_.Make();
        Internal::Load(*record, fields);
        if (!AddToHeld(*record)) AppendOwn(std::move(record));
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

// Wages pass every other category, so they go first, by name. Categories of unknown type pass
// nothing and only wages pass them: they keep their places among the rest, and each run of
// categories between them ends by type, then by name, which the rule orders alike for any two.
void CPayrolls::Sort() {
    const auto& all = records();
    const auto isWages = [&](size_t position) {
        return all[position]->PayrollType() == enPT_Wages;
    };
    std::vector<size_t> order(all.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto wages = std::stable_partition(order.begin(), order.end(), isWages) - order.begin();
    Reorder(order);
    StableSort(NextPayrollGoesFirst, 0, static_cast<size_t>(wages));
    StableSortRuns(NextPayrollGoesFirst, [](const CPayroll& record) {
        const auto type = record.PayrollType();
        return type == enPT_Deductions || type == enPT_Tax || type == enPT_Superannuation;
    });
}

}  // namespace Quorvan93
