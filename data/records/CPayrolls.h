#pragma once
// The payroll categories of the data file, one record per category name: a second category of
// a name already held adds its amount to the first.

#include "data/records/CPayroll.h"
#include "data/records/RecordList.h"
#include "data/records/SharedPool.h"

namespace Quorvan93 {

class CPayrolls : public RecordList<CPayrolls, CPayroll> {
public:
    static constexpr const char* kName = "CPayrolls";

    CPayrolls() : RecordList(kName, Misses::Reported) {}

    std::string Section() const { return "D2"; }
    // Appends a copy, or adds its amount to the category of the same name, which keeps its
    // type, account and new flag.
    void Add(const CPayroll& Payroll);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void Load(const std::string& line);
    void Load(const Canvora93::clsParser& fields);
    // Adds the amount to the held category of the same name; false when none is held.
    bool AddToHeld(const CPayroll& Payroll);
    // Wages, deductions, tax, superannuation, each by name; a category of unknown type is
    // passed only by wages.
    void Sort();

    // Where the records a file brings are made.
    records::SharedPool<CPayroll> loaded_;
};

}  // namespace Quorvan93
