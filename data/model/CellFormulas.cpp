#include "data/model/CellFormulas.h"

#include <cmath>
#include <initializer_list>
#include <map>

#include "data/cells/CellGroups.h"
#include "data/model/FormTypes.h"
#include "data/model/InstalmentCells.h"
#include "platform/Currency.h"
#include "platform/Error.h"

namespace Quorvan93::CellFormulas {

namespace {

using Statement = StatementFigures;

double Sum(const Statement& s, std::initializer_list<const char*> cells) {
    double total = 0;
    for (const char* cell : cells) total += s.Amount(cell);
    return total;
}

// A total the form carries, or else the cells that it would have added up.
double TotalOr(const Statement& s, const char* total, std::initializer_list<const char*> cells) {
    return s.IsUsedCell(total) ? s.Amount(total) : Sum(s, cells);
}

double WorksheetOnly(const Statement& s, double amount) {
    return s.IsCalculationSheet() ? amount : 0;
}

// GST paid by instalments: 1A and 1B come from the instalment, where the form type's row says
// so; elsewhere they follow the method like any other statement.
bool PaysGSTByInstalment(const Statement& s) {
    return Quorvan93::PaysGSTByInstalment(s.Style(), s.GSTOption());
}

double GSTOnSales(const Statement& s, const std::string& cell) {
    if (cell == "1A" && PaysGSTByInstalment(s))
        return s.IsFilledIn("G23") ? s.Amount("G23") : s.Amount("G21");
    return s.IsCalculationSheet() ? s.Amount("G8") / 11 : s.LinkTotalTax("G1", "G9");
}

double GSTOnPurchases(const Statement& s, const std::string& cell) {
    if (cell == "1B" && PaysGSTByInstalment(s)) return 0;
    return s.IsCalculationSheet() ? s.Amount("G19") / 11
                                  : s.LinkTotalTax("G11", "G20") + s.LinkTotalTax("G10", "G20");
}

double InstalmentOnIncome(const Statement& s) {
    if (s.InstalmentOption() != 2) return 0;
    const bool varied = !PaysPAYGInstalmentAnnually(s.Style()) && s.IsFilledIn("T3");
    return s.Amount("T1") * s.Rate(varied ? "T3" : "T2") / 100;
}

double PAYGInstalment(const Statement& s) {
    double amount = 0;
    switch (s.InstalmentOption()) {
        case 1: {
            const auto& cells = OptionOneInstalmentCellsOf(s.Style());
            const std::string& varied = CellName(cells.Varied());
            amount = s.IsFilledIn(varied) ? s.Amount(varied) : s.Amount(CellName(cells.Given()));
            break;
        }
        case 2:
            amount = s.Amount("T11");
            break;
        default:
            break;
    }
    return amount < 0 ? 0 : amount;
}

double FBTInstalment(const Statement& s) {
    const double amount = s.IsFilledIn("F3") ? s.Amount("F3") : s.Amount("F1");
    return amount < 0 ? 0 : amount;
}

// The terms of 8A or 8B added up, each total among them read where the form carries it.
double SumOfTerms(const Statement& s, const CellList& terms) {
    double total = 0;
    for (const CellId term : terms) {
        if (term == CellId::Box2A)
            total += TotalOr(s, "2A", {"1A", "1C", "1E"});
        else if (term == CellId::Box2B)
            total += TotalOr(s, "2B", {"1B", "1D", "1F", "1H"});
        else if (term == CellId::Box4)
            total += TotalOr(s, "4", {"W2", "W3", "W4"});
        else
            total += s.Amount(CellName(term));
    }
    return total;
}

double AmountsOwed(const Statement& s) { return SumOfTerms(s, CellList(kTermsOf8A)); }

double AmountsCredited(const Statement& s) { return SumOfTerms(s, CellList(kTermsOf8B)); }

// A form without 8A or 8B adds their terms at 9, but the fuel tax credit's (7C, 7D): no such
// form carries them.
double NetAmount(const Statement& s) {
    const double owed =
        s.IsUsedCell("8A") ? s.Amount("8A") : SumOfTerms(s, CellList(kTermsOf8A.Without({"7C"})));
    const double credits =
        s.IsUsedCell("8B") ? s.Amount("8B") : SumOfTerms(s, CellList(kTermsOf8B.Without({"7D"})));
    return owed - credits;
}

using Formula = double (*)(const Statement&, const std::string&);

const std::map<std::string, Formula>& Formulas() {
    static const std::map<std::string, Formula> formulas = {
        {"G5",
         [](const Statement& s, const std::string&) {
             return WorksheetOnly(s, Sum(s, {"G2", "G3", "G4"}));
         }},
        {"G6",
         [](const Statement& s, const std::string&) {
             return WorksheetOnly(s, s.Amount("G1") - s.Amount("G5"));
         }},
        {"G8",
         [](const Statement& s, const std::string&) {
             return WorksheetOnly(s, Sum(s, {"G6", "G7"}));
         }},
        {"G9", GSTOnSales},
        {"1A", GSTOnSales},
        {"G12",
         [](const Statement& s, const std::string&) {
             return Sum(s, {"G10", "G11"});
         }},
        {"G16",
         [](const Statement& s, const std::string&) {
             return WorksheetOnly(s, Sum(s, {"G13", "G14", "G15"}));
         }},
        {"G17",
         [](const Statement& s, const std::string&) {
             return WorksheetOnly(s, s.Amount("G12") - s.Amount("G16"));
         }},
        {"G19",
         [](const Statement& s, const std::string&) {
             return WorksheetOnly(s, Sum(s, {"G17", "G18"}));
         }},
        {"G20", GSTOnPurchases},
        {"1B", GSTOnPurchases},
        {"T11", [](const Statement& s, const std::string&) { return InstalmentOnIncome(s); }},
        {"2A",
         [](const Statement& s, const std::string&) {
             return Sum(s, {"1A", "1C", "1E"});
         }},
        {"2B",
         [](const Statement& s, const std::string&) {
             return Sum(s, {"1B", "1D", "1F", "1H"});
         }},
        {"4",
         [](const Statement& s, const std::string&) {
             return Sum(s, {"W2", "W3", "W4"});
         }},
        {"W5",
         [](const Statement& s, const std::string&) {
             return Sum(s, {"W2", "W3", "W4"});
         }},
        {"5A", [](const Statement& s, const std::string&) { return PAYGInstalment(s); }},
        {"6A", [](const Statement& s, const std::string&) { return FBTInstalment(s); }},
        {"8A", [](const Statement& s, const std::string&) { return AmountsOwed(s); }},
        {"8B", [](const Statement& s, const std::string&) { return AmountsCredited(s); }},
        {"9", [](const Statement& s, const std::string&) { return NetAmount(s); }},
    };
    return formulas;
}

}  // namespace

bool HasFormula(const std::string& cell) { return Formulas().count(cell) > 0; }

double Amount(const StatementFigures& statement, const std::string& cell) {
    const auto found = Formulas().find(cell);
    if (found == Formulas().end()) throw platform::Error(platform::kErrInvalidCall);
    const double amount = found->second(statement, cell);
    if (!std::isfinite(amount)) throw platform::Error(platform::kErrOverflow);
    return amount;
}

std::string WholeDollarText(double amount) { return platform::CutToWholeDollarText(amount); }

}  // namespace Quorvan93::CellFormulas
