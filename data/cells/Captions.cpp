/*
 * Turns a cell's name into the wording shown for it, and lists the codes a variation cell accepts.
 * CellCaption first settles the cells whose wording depends on the form type, the worksheet flag
 * or amounts, and only then looks in the fixed table, so a cell with its own branch needs no row
 * there. Cell 9 goes through NetAmountCaption, which takes its pair from NetAmountCells and asks
 * the caller's lookup for the two amounts. The sums in the captions are literal text, not derived
 * from the term sets in CellGroups.h, so a changed sum has to be reworded here by hand.
 */
#include "data/cells/Captions.h"

#include <map>
#include <optional>
#include <utility>

#include "data/model/FormTypes.h"
#include "data/model/WithholdingTotal.h"
#include "platform/Regional.h"

namespace Quorvan93 {

namespace {

constexpr const char* kCRLF = "\r\n";

// Puts CR LF between neighbouring pieces and none at the end: "Varied amount for the" and
// "quarter" become two lines with one break. An empty list gives the empty text.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) {
        // The test looks at the text so far, not at the position, so empty pieces at the start add
        // no break either.
        if (!text.empty()) text += kCRLF;
        text += line;
    }
    return text;
}

// Captions that depend on nothing but the cell.
const std::map<std::string, std::string>& FixedCaptions() {
    // Built on the first call and kept for the rest of the run, so callers may hold the returned
    // reference. The map sorts names as text ("G12" before "G2"), which serves a lookup but not a
    // walk in the form's order. Of two rows with the same name only one would be kept, without an
    // error.
    static const std::map<std::string, std::string> captions = {
        {"G2", "Export sales"},
        {"G3", "Other GST-free sales"},
        {"G4", "Input taxed sales"},
        {"G5", "G2 + G3 + G4"},
        {"G6", Lines({"Total sales subject to GST", "(G1 minus G5)"})},
        {"G7", "Adjustments (if applicable)"},
        {"G8", Lines({"Total sales subject to GST after adjustments", "(G6 + G7)"})},
        {"G9", "GST on sales (G8 divided by eleven)"},
        {"G12", "G10 + G11"},
        {"G13", "Purchases for making input taxed sales"},
        {"G14", "Purchases without GST in the price"},
        {"G15", Lines({"Estimated purchases for private use", "or not income tax deductible"})},
        {"G16", "G13 + G14 + G15"},
        {"G17", Lines({"Total purchases subject to GST", "(G12 minus G16)"})},
        {"G18", "Adjustments (if applicable)"},
        {"G19", Lines({"Total purchases subject to GST after", "adjustments (G17 + G18)"})},
        {"G20", "GST on purchases (G19 divided by eleven)"},
        {"G21", "ATO instalment amount"},
        {"G22", Lines({"Estimated net", "GST for the year"})},
        {"G23", Lines({"Varied amount for the", "quarter"})},
        {"G24", "Reason code for variation"},
        {"W1", Lines({"Total salary, wages and", "other payments"})},
        {"W2", Lines({"Amounts withheld from", "payments shown at W1"})},
        {"W3", Lines({"Other amounts withheld", "(excluding any amount ", "shown at W2 or W4)"})},
        {"W4", Lines({"Amounts withheld where", "no ABN is quoted"})},
        {"W5", Lines({"Total amounts withheld", "(W2 + W3 + W4)"})},
        {"T1", "PAYG instalment income"},
        {"T3", "New varied rate"},
        {"T4", "Reason code for variation"},
        {"T5", "ATO instalment amount"},
        {"T6", "Varied instalment amount"},
        {"T7", "ATO instalment amount"},
        {"T8", "Estimated tax for the year"},
        {"T9", Lines({"Varied amount for the", "quarter"})},
        {"F1", "ATO instalment amount"},
        {"F2", Lines({"Estimated FBT", "for the year"})},
        {"F3", Lines({"Varied amount for", "the quarter"})},
        {"F4", "Reason code for variation"},
        {"1B", "GST on purchases"},
        {"1C", "Wine equalisation tax"},
        {"1D", Lines({"Wine equalisation tax", "refundable"})},
        {"1E", "Luxury car tax"},
        {"1F", "Luxury car tax refundable"},
        {"1H", Lines({"GST instalments", "(amounts reported at 1A", "in your BAS for the period",
                      "shown on front)"})},
        {"2A", "Add 1A + 1C + 1E"},
        {"2B", "Add 1B + 1D + 1F + 1G"},
        {"4", "PAYG tax withheld"},
        {"5A", Lines({"PAYG income tax", "instalment"})},
        {"5B", Lines({"Credit from PAYG income", "tax instalment variation"})},
        {"6A", "FBT instalment"},
        {"6B", Lines({"Credit from FBT", "instalment variation"})},
        {"7", Lines({"Deferred company/fund", "instalment"})},
        {"7A", Lines({"GST Deferred on", "imported goods"})},
        {"7C", Lines({"Fuel tax credit over claim", "(Do not claim in litres)"})},
        {"7D", Lines({"Fuel tax credit", "(Do not claim in litres)"})},
    };
    return captions;
}

// The summary lines 8A and 8B, by form type A .. Z.
struct SummaryCaptions {
    // An empty text in either member means the form type has no wording for that total.
    std::string total8A;
    std::string total8B;
};

// Spells the GST amounts out as 1A + 1C + 1E where the form type has them, rather than naming
// their sum 2A. Both texts are built on each call, though CellCaption uses one at a time.
SummaryCaptions Summary(enumStyle30 style) {
    switch (style) {
        case enS30_A:
            return {"1A + 4 + 5A + 7", "1B + 5B"};
        case enS30_B:
            return {"5A + 7", ""};
        case enS30_C:
            return {Lines({"1A + 1C + 1E + 4 + 5A", "+ 6A + 7"}), "1B + 1D + 1F + 5B + 6B"};
        case enS30_F:
            return {"1A + 4", ""};
        case enS30_G:
            return {Lines({"1A + 1C + 1E + 4", "+ 5A + 6A + 7 + 7A"}),
                    Lines({"1B + 1D + 1F", "+ 5B + 6B"})};
        case enS30_J:
            return {"4 + 5A + 6A + 7", "5B + 6B"};
        case enS30_P:
            return {"1A + 1C + 1E", "1B + 1D + 1F + 1H"};
        case enS30_U:
            return {"1A + 4 + 5A + 7C", "1B + 5B + 7D"};
        case enS30_V:
            return {Lines({"1A + 1C + 1E + 4", "+ 5A + 6A + 7A + 7C"}),
                    Lines({"1B + 1D + 1F", "+ 5B + 6B + 7D"})};
        case enS30_W:
            return {"1A + 7C", "1B + 7D"};
        case enS30_X:
            return {"1A + 4 + 7C", "1B + 7D"};
        case enS30_Y:
            return {Lines({"1A + 1C + 1E + 4 + 5A", "+ 6A + 7C"}),
                    Lines({"1B + 1D + 1F + 5B", "+ 6B + 7D"})};
        case enS30_Z:
            return {"1A + 1C + 1E + 7C", "1B + 1D + 1F + 7D"};
        // These types get two empty texts. They are listed by name instead of under a default, so
        // that a compiler warning about unhandled enumerators can point out a new form type here.
        case enS30_D:
        case enS30_I:
        case enS30_N:
        case enS30_Q:
        case enS30_NoStyle:
            break;
    }
    return {};
}

}  // namespace

// The order within a pair matters: NetAmountCaption keeps it unless the second amount is larger.
std::optional<std::pair<std::string, std::string>> NetAmountCells(enumStyle30 style) {
    switch (style) {
        case enS30_B:
            // No total 8B is worded for this type, so 8A is set directly against the single credit
            // 5B; type F does the same with 1B.
            return std::pair{"8A", "5B"};
        case enS30_D:
            // Neither 8A nor 8B has wording on this type, so the two GST amounts are compared
            // themselves.
            return std::pair{"1A", "1B"};
        case enS30_F:
            return std::pair{"8A", "1B"};
        case enS30_P:
            return std::pair{"2A", "2B"};
        case enS30_A:
        case enS30_C:
        case enS30_G:
        case enS30_J:
        case enS30_U:
        case enS30_V:
        case enS30_W:
        case enS30_X:
        case enS30_Y:
        case enS30_Z:
            return std::pair{"8A", "8B"};
        case enS30_I:
        case enS30_N:
        case enS30_Q:
        case enS30_NoStyle:
            break;
    }
    return std::nullopt;
}

namespace {

std::string NetAmountCaption(enumStyle30 style, const CellValueLookup& valueOf) {
    // Asked before the pair, so a form type that totals withholding at 9 gets this wording
    // whatever NetAmountCells answers, and no amount is read.
    if (TotalsWithholdingAt9(style)) return Lines({"Total payment amount", "(W2 + W3 + W4)"});
    const auto cells = NetAmountCells(style);
    if (!cells) return "";
    const auto& [first, second] = *cells;
    // The larger amount is named first, so that the line reads as a subtraction.
    if (valueOf(second) > valueOf(first)) return second + " minus " + first;
    // Equal amounts also end here, in the pair's own order. On type A with 8A at 500 and 8B at 700
    // the line above gives "8B minus 8A"; with both at 500 this one gives "8A minus 8B".
    return first + " minus " + second;
}

}  // namespace

// Names are matched exactly, letter case included, so "g1" gets the empty text. `worksheet`
// matters only for G1, G10 and G11, and `valueOf` is called only for 9, so for other cells the
// amounts have no effect on the result.
std::string CellCaption(const std::string& cell, enumStyle30 style, bool worksheet,
                        const CellValueLookup& valueOf) {
    if (cell == "G1") return worksheet ? "Total sales (including any GST)" : "Total sales";
    if (cell == "G10")
        return worksheet ? "Capital purchases (including any GST)" : "Capital purchases";
    if (cell == "G11")
        return worksheet ? "Non-capital purchases (including any GST)" : "Non-capital purchases";
    if (cell == "T2") return style == enS30_N ? "ATO instalment rate" : "Commissioner's rate";
    if (cell == "T11") {
        // Type B names only the varied rate T3 and type N only T2; the remaining types name both,
        // since either rate may apply.
        if (style == enS30_B) return "T3 x T1";
        if (style == enS30_N) return "Multiply T1 x T2";
        return "T1 x T2 (or x T3)";
    }
    // The instalment is named where GST option 3 would make 1A one.
    if (cell == "1A")
        return PaysGSTByInstalment(style, 3) ? Lines({"GST on sales", "or GST instalment"})
                                             : "GST on sales";
    if (cell == "8A") return Summary(style).total8A;
    if (cell == "8B") return Summary(style).total8B;
    if (cell == "9") return NetAmountCaption(style, valueOf);
    const auto& fixed = FixedCaptions();
    auto found = fixed.find(cell);
    // 7Z has neither a branch above nor a row in the table, so it ends here with the empty text,
    // as does a name that is no cell.
    return found == fixed.end() ? "" : found->second;
}

// `instalmentOption` is read for T4 alone. The list is built anew on each call, so the caller owns
// it and may change it.
std::vector<std::string> ReasonCodes(const std::string& cell, int instalmentOption) {
    if (cell == "G24")
        return {"22 - Current business structure not continuing",
                "23 - Significant change in trading conditions",
                "24 - Internal business restructure", "25 - Change in legislation or product mix",
                "26 - Financial market changes"};
    // Must stand before the plain T4 test below, which would otherwise answer for option 1 too.
    // This list has eight codes, without 12 and 75.
    if (cell == "T4" && instalmentOption == 1)
        return {"21 - Change in investments",
                "22 - Current business structure not continuing",
                "23 - Significant change in trading conditions",
                "24 - Internal business restructure",
                "25 - Change in legislation or product mix",
                "26 - Financial market changes",
                "27 - Use of income tax losses",
                "33 - Variation due to entering or exiting a consolidated group"};
    // Reached for each option other than 1, 0 included. Codes 12 and 25 carry the same description
    // here, so an entry is told apart by its number, not by its words.
    if (cell == "T4")
        return {"12 - Change in legislation or product mix",
                "21 - Change in investments",
                "22 - Current business structure not continuing",
                "23 - Significant change in trading conditions",
                "24 - Internal business restructure",
                "25 - Change in legislation or product mix",
                "26 - Financial market changes",
                "27 - Use of income tax losses",
                "33 - Variation due to entering or exiting a consolidated group",
                "75 - High rate"};
    if (cell == "F4")
        return {"22 - Current business structure not continuing",
                "30 - Change in Fringe Benefits for employees",
                "31 - Change in employees with Fringe Benefits",
                "32 - Fringe Benefits Rebate now claimed"};
    return {};
}

}  // namespace Quorvan93
