// The checks after one cell's value or show-zero flag changed: only those whose outcome
// depends on that cell. The whole-statement run follows later, after cell 9 is recomputed.
#include "data/cells/CErrors.h"

namespace Quorvan93 {

namespace {

bool IsOneOf(const std::string& cell, std::initializer_list<const char*> cells) {
    for (const char* name : cells)
        if (cell == name) return true;
    return false;
}

}  // namespace

void CErrors::CheckCell(const std::string& cell) {
    // The reason code at T4 answers for every one of its companions, whichever changed.
    static const std::vector<std::string> kT4Companions = {"T3", "T6", "T8", "T9"};

    if (cell == "T2") {
        CheckBlank("T2");
        CheckInstalmentRate();
        return;
    }
    if (cell == "T3") {
        CheckReason("T4", kT4Companions);
        CheckMissing("T3", {"T4"});
        CheckInstalmentRate();
        return;
    }
    if (cell == "T4") {
        CheckInstalmentRate();
        CheckMissing("T3", {"T4"});
        CheckMissing("T8", {"T9", "T4"});
        CheckMissing("T9", {"T8", "T4"});
        CheckMissing("T6", {"T4"});
        CheckReason("T4", kT4Companions);
        return;
    }
    if (cell == "G24") {
        CheckReason("G24", {"G22", "G23"});
        CheckMissing("G22", {"G23", "G24"});
        CheckMissing("G23", {"G22", "G24"});
        return;
    }
    if (cell == "F4") {
        CheckReason("F4", {"F2", "F3"});
        CheckMissing("F3", {"F2", "F4"});
        CheckMissing("F2", {"F3", "F4"});
        return;
    }

    if (IsOneOf(cell, {"T5", "T7", "F1", "G21"})) {
        CheckBlank(cell);
    } else if (cell == "T6") {
        CheckMissing("T6", {"T4"});
        CheckReason("T4", kT4Companions);
    } else if (cell == "T1") {
        CheckInstalmentRate();
        CheckBlank("T1");
    } else if (IsOneOf(cell, {"F2", "F3"})) {
        CheckMissing("F3", {"F2", "F4"});
        CheckMissing("F2", {"F3", "F4"});
        CheckReason("F4", {"F2", "F3"});
    } else if (IsOneOf(cell, {"G22", "G23"})) {
        CheckMissing("G22", {"G23", "G24"});
        CheckMissing("G23", {"G22", "G24"});
        CheckReason("G24", {"G22", "G23"});
    } else if (IsOneOf(cell, {"1F", "5A", "5B", "6A", "6B", "7", "7A", "7C", "7Z"})) {
        CheckLink(cell);
    } else if (IsOneOf(cell, {"T8", "T9"})) {
        CheckMissing("T8", {"T9", "T4"});
        CheckMissing("T9", {"T8", "T4"});
        CheckReason("T4", kT4Companions);
    }
    CheckMaxValue(cell);
    if (cell != "9") CheckNegative(cell);
}

}  // namespace Quorvan93
