// The checks a cell runs on itself after its value or show-zero flag changed: only those whose
// outcome depends on the cell, so that the error list follows the user field by field.
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/model/CData.h"

namespace Quorvan93 {

namespace {

bool IsOneOf(const std::string& cell, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (cell == name) return true;
    return false;
}

// Runs the cell's own checks; answers whether the size and sign checks follow.
bool RunOwnChecks(const std::string& cell, CErrors& errors) {
    if (cell == "T2") {
        errors.CheckBlank("T2");
        errors.CheckInstalmentRate();
        return false;
    }
    if (cell == "T3") {
        errors.CheckReason("T4", {"T3", "T6", "T8", "T9"});
        errors.CheckMissing("T3", {"T4"});
        errors.CheckInstalmentRate();
        return false;
    }
    if (cell == "T4") {
        errors.CheckInstalmentRate();
        errors.CheckMissing("T3", {"T4"});
        errors.CheckMissing("T8", {"T9", "T4"});
        errors.CheckMissing("T9", {"T8", "T4"});
        errors.CheckMissing("T6", {"T4"});
        errors.CheckReason("T4", {"T3", "T6", "T8", "T9"});
        return false;
    }
    if (cell == "G24") {
        errors.CheckReason("G24", {"G22", "G23"});
        errors.CheckMissing("G22", {"G23", "G24"});
        errors.CheckMissing("G23", {"G22", "G24"});
        return false;
    }
    if (cell == "F4") {
        errors.CheckReason("F4", {"F2", "F3"});
        errors.CheckMissing("F3", {"F2", "F4"});
        errors.CheckMissing("F2", {"F3", "F4"});
        return false;
    }
    if (IsOneOf(cell, {"T5", "T7", "F1", "G21"})) {
        errors.CheckBlank(cell);
    } else if (cell == "T6") {
        errors.CheckMissing("T6", {"T4"});
        errors.CheckReason("T4", {"T6"});
    } else if (cell == "T1") {
        errors.CheckInstalmentRate();
        errors.CheckBlank("T1");
    } else if (IsOneOf(cell, {"F2", "F3"})) {
        errors.CheckMissing("F3", {"F2", "F4"});
        errors.CheckMissing("F2", {"F3", "F4"});
        errors.CheckReason("F4", {"F2", "F3"});
    } else if (IsOneOf(cell, {"G22", "G23"})) {
        errors.CheckMissing("G22", {"G23", "G24"});
        errors.CheckMissing("G23", {"G22", "G24"});
        errors.CheckReason("G24", {"G22", "G23"});
    } else if (IsOneOf(cell, {"1F", "5A", "5B", "6A", "6B", "7", "7A", "7C", "7Z"})) {
        errors.CheckLink(cell);
    } else if (IsOneOf(cell, {"T8", "T9"})) {
        errors.CheckMissing("T8", {"T9", "T4"});
        errors.CheckMissing("T9", {"T8", "T4"});
        errors.CheckReason("T4", {"T8", "T9"});
    }
    return true;
}

}  // namespace

void CValue::CheckErrors() {
    // A cell outside a statement has no error list to keep.
    if (!data_) return;
    CErrors& errors = *data_->Errors();
    if (!RunOwnChecks(cell_, errors)) return;
    errors.CheckMaxValue(cell_);
    if (cell_ != "9") errors.CheckNegative(cell_);
}

}  // namespace Quorvan93
