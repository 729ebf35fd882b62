// The checks after one cell's value or show-zero flag changed: only those whose outcome
// depends on that cell. The whole-statement run follows later, after cell 9 is recomputed.
#include "data/cells/CErrors.h"
#include "data/cells/CellIds.h"

namespace Quorvan93 {

void CErrors::CheckCell(const std::string& cell) { CheckCell(cell, CellIdOf(cell)); }

void CErrors::CheckCell(const std::string& cell, std::optional<CellId> id) {
    // The companions of the reason codes and of the missing-value checks, made once: this runs
    // for every show-zero let up to 9. The reason code at T4 answers for every one of its
    // companions, whichever changed.
    static const std::vector<std::string> kT4Companions = {"T3", "T6", "T8", "T9"};
    static const std::vector<std::string> kG24Companions = {"G22", "G23"};
    static const std::vector<std::string> kF4Companions = {"F2", "F3"};
    static const std::vector<std::string> kOnlyT4 = {"T4"};
    static const std::vector<std::string> kT8Companions = {"T9", "T4"};
    static const std::vector<std::string> kT9Companions = {"T8", "T4"};
    static const std::vector<std::string> kG22Companions = {"G23", "G24"};
    static const std::vector<std::string> kG23Companions = {"G22", "G24"};
    static const std::vector<std::string> kF2Companions = {"F3", "F4"};
    static const std::vector<std::string> kF3Companions = {"F2", "F4"};

    // Every comparison here is with a cell's own spelling: any other text, another letter case
    // included, gets the size and sign checks alone.
    const CellRef ref(cell, id);
    if (id) {
        switch (*id) {
            case CellId::T2:
                CheckBlankOf(ref);
                CheckInstalmentRate();
                return;
            case CellId::T3:
                CheckReason("T4", kT4Companions);
                CheckMissing("T3", kOnlyT4);
                CheckInstalmentRate();
                return;
            case CellId::T4:
                CheckInstalmentRate();
                CheckMissing("T3", kOnlyT4);
                CheckMissing("T8", kT8Companions);
                CheckMissing("T9", kT9Companions);
                CheckMissing("T6", kOnlyT4);
                CheckReason("T4", kT4Companions);
                return;
            case CellId::G24:
                CheckReason("G24", kG24Companions);
                CheckMissing("G22", kG22Companions);
                CheckMissing("G23", kG23Companions);
                return;
            case CellId::F4:
                CheckReason("F4", kF4Companions);
                CheckMissing("F3", kF3Companions);
                CheckMissing("F2", kF2Companions);
                return;
            case CellId::T5:
            case CellId::T7:
            case CellId::F1:
            case CellId::G21:
                CheckBlankOf(ref);
                break;
            case CellId::T6:
                CheckMissing("T6", kOnlyT4);
                CheckReason("T4", kT4Companions);
                break;
            case CellId::T1:
                CheckInstalmentRate();
                CheckBlankOf(ref);
                break;
            case CellId::F2:
            case CellId::F3:
                CheckMissing("F3", kF3Companions);
                CheckMissing("F2", kF2Companions);
                CheckReason("F4", kF4Companions);
                break;
            case CellId::G22:
            case CellId::G23:
                CheckMissing("G22", kG22Companions);
                CheckMissing("G23", kG23Companions);
                CheckReason("G24", kG24Companions);
                break;
            case CellId::Box1F:
            case CellId::Box5A:
            case CellId::Box5B:
            case CellId::Box6A:
            case CellId::Box6B:
            case CellId::Box7:
            case CellId::Box7A:
            case CellId::Box7C:
            case CellId::Box7Z:
                CheckLinkOf(ref);
                break;
            case CellId::T8:
            case CellId::T9:
                CheckMissing("T8", kT8Companions);
                CheckMissing("T9", kT9Companions);
                CheckReason("T4", kT4Companions);
                break;
            default:
                break;
        }
    }
    const Amount amount = AmountOf(ref);
    const std::uint64_t announced = announcements_;
    CheckMaxValueOf(ref, amount);
    if (id == CellId::Box9) return;
    // Read again only when the size check's finding let a handler run meanwhile.
    CheckNegativeOf(ref, announcements_ == announced ? amount : AmountOf(ref));
}

}  // namespace Quorvan93
