/*
 * Holds the table that describes each kind of finding: its messages, the check that raises it, the
 * cells it looks at, the changes that run it again and the field it leads to. The checks
 * themselves are members of CErrors, and the rows only point to them. Small builders fill the rows
 * that follow a common pattern, and the rest are written out. ErrorMessageText builds its texts
 * from the same rows, so a message is added or changed here and nowhere else.
 */
#include "data/cells/Findings.h"

#include "data/cells/CErrors.h"

namespace Quorvan93 {

namespace {

// Messages that more than one row's finding carries.
constexpr FindingMessage kReasonMissing{1003, "Reason code for variation is missing"};
// Carried by the rows of F3, G23 and T9. Sharing one constant keeps the text the same for the one
// id, which matters because the text table keeps a single text per id and a later row would
// overwrite an earlier one.
constexpr FindingMessage kVariedAmountMissing{1014, "Varied amount for the quarter is missing."};

// Why the enumeration keeps the types no check raises: a type is a number the error list
// shows and compares, so each keeps its place for the types after it to keep theirs.
constexpr std::string_view kNoFBTSetup =
    "the FBT section has no setup finding (its message id 1008 has no text); the types after it "
    "keep their numbers";
// Given as the reason on the three rows kept for ABN and document ID types, each of which still
// names a header field to lead to.
constexpr std::string_view kOneFindingPerField =
    "the ABN and document ID checks keep one finding per field, whose message changes with the "
    "field (blank, IAS form); the types after it keep their numbers, and a finding added with "
    "it through CErrors::Add leads to its field";

// A finding on one cell that its companions decide: a change of the cell or of a companion
// runs its check again.
consteval Finding OnCell(ERROR_TYPE type, FindingMessage message, RowCheck check, CellId cell,
                         CellList companions) {
    // Starts from the defaults of Finding, so whatever is not set below, such as the section, the
    // flag and the header field triggers, stays as a default row has it.
    Finding row;
    row.type = type;
    // One message without a cell set or a case of its own, unlike the rows in the table that list
    // alternatives.
    row.messages = {message};
    row.rowCheck = check;
    row.cells = CellSet::Of(cell);
    row.companions = companions;
    // The cell itself has to be among the triggers, since filling it in can settle the finding.
    // For F2 with companions F3 and F4 the triggers are F2, F3 and F4, so clearing F3 runs the
    // check of F2 again.
    row.triggers = row.cells.Set().With(row.companions.Set());
    row.leadsTo = LeadsTo::OwnCell();
    return row;
}
// Takes the cell by name and turns it into an id while compiling. The cast uses the name's index
// as the id, so the order of the names and the values of CellId must agree; reordering one without
// the other would attach rows to the wrong cells.
consteval Finding OnCell(ERROR_TYPE type, FindingMessage message, RowCheck check,
                         std::string_view cell, CellList companions) {
    return OnCell(type, message, check, static_cast<CellId>(cellgroups::IndexOfName(cell)),
                  companions);
}

// What a PAYG instalment's variation fills in, which the reason code T4 must then explain: the
// new varied rate of option 2, and option 1's amounts after the tax office's on the annual and
// the quarterly forms alike.
constexpr CellSet kInstalmentVariationCells = CellSet{"T3"}
                                                  .With(kAnnualInstalmentCells)
                                                  .With(kQuarterlyInstalmentCells)
                                                  .Without(kGivenInstalmentCells);

}  // namespace

// Works out where the user is taken for a finding, as the name of a cell or of a header field. The
// `cell` argument matters only for findings that lead to their own cell; the other kinds ignore it
// and answer from what the row stored.
std::optional<std::string> LeadsTo::FieldFor(const std::string& cell) const {
    switch (kind_) {
        case Kind::OwnCell:
            return cell;
        case Kind::Cell:
            // A fixed cell stored by id and turned back into its name: the missing GST setup of
            // section H2 leads to G1, whatever cell is passed in.
            return CellName(cell_);
        case Kind::HeaderField:
            // Copied into an owned string, because the row holds only a view of the field's name.
            return std::string(field_);
        // Breaks out to the nullopt below. With no default label, a compiler can warn when a new
        // kind is added without a case here.
        case Kind::Nowhere:
            break;
    }
    return std::nullopt;
}

// English (Australia). Some texts end without a full stop and 1000 ends in a blank: the user
// has always seen them so.
std::span<const Finding> FindingRows() {
    using E = CErrors;
    // Short name for the rows written out below; the OnCell builder sets the same target for
    // itself.
    const auto own = LeadsTo::OwnCell();
    // One flag's finding each: which setting of the data file differs from the saved setup.
    using enum SettingFlag;
    // Builds a row for a setting that differs from the saved setup. It names no cells, triggers or
    // target, so a row made here relies on its flag alone to say what it is about.
    const auto modified = [](ERROR_TYPE type, FindingMessage message, SettingFlag flag) {
        Finding row;
        row.type = type;
        row.messages = {message};
        // The same check serves each of these rows. The flag set on the next line is the only
        // thing that tells it which setting to compare, so two rows with the same flag would
        // report one change twice.
        row.rowCheck = &E::CheckModifiedSettingOf;
        row.flag = flag;
        return row;
    };
    // Builds a row for a type that no check raises. It has no messages and no check, only a target
    // and the reason it stays. The row still lets FindingOfType find the type, so a finding added
    // with it by other means can lead to its field.
    const auto kept = [](ERROR_TYPE type, LeadsTo leadsTo, std::string_view because) {
        Finding row;
        row.type = type;
        row.leadsTo = leadsTo;
        row.keptBecause = because;
        return row;
    };
    // Built once, on the first call. Several rows may share a type: ET_REASON has one each for T4,
    // F4 and G24, told apart by their cells. Message ids run from 1000 to 1047 with 1008 left out,
    // so ErrorMessageText keeps 48 places from 1000 on; id 1047 is at index 47, and index 8 is
    // marked as not held and fails when asked for. A new id far from the others would stretch that
    // table over the whole gap.
    static const Finding rows[] = {
        {.type = ET_TRUNCATE,
         // A cell whose text is not a number is not called too large.
         .messages = {{1000, "Value is greater than "},
                      {1047, "Value is not a number.", {}, MessageCase::NotANumber}},
         .rowCheck = &E::CheckMaxValueOf,
         .cells = kSizeCheckedCells,
         .forEachCell = true,
         .triggers = kAmountCells,
         .otherNamesTrigger = true,
         .leadsTo = own},
        {.type = ET_NEGATIVE,
         .messages = {{1001, "Value is negative"}},
         .rowCheck = &E::CheckNegativeOf,
         .cells = kSignCheckedCells,
         .forEachCell = true,
         // 9 is the amount payable or refundable: either sign is right.
         .triggers = kAmountCells.Without({"9"}),
         .otherNamesTrigger = true,
         .leadsTo = own},
        {.type = ET_VALUE_BLANK,
         .messages = {{1040, "Value cannot be blank."},
                      {1041, "ATO instalment amount is missing.", kGivenInstalmentCells},
                      {1042, "PAYG instalment income is missing.", {"T1"}},
                      {1043, "Commissioner's rate is missing.", {"T2"}},
                      {1044, "ATO instalment rate is missing.", {"T2"}, MessageCase::Annual}},
         .rowCheck = &E::CheckBlankOf,
         .cells = kBlankCheckedCells,
         .forEachCell = true,
         .triggers = kBlankCheckedCells.Set(),
         .leadsTo = own},
        {.type = ET_LINK,
         .messages = {{1002, "Linked account not selected"}},
         .rowCheck = &E::CheckLinkOf,
         .cells = kLinkCheckedCells,
         .forEachCell = true,
         // 1H is left to the whole-statement run.
         .triggers = kLinkOnlyCells.Without({"1H"}),
         .leadsTo = own},
        {.type = ET_SETUP_FTC,
         .messages = {{1046, "Account codes not setup for Fuel tax credit."}},
         .rowCheck = &E::CheckFuelTaxCreditsOf,
         .cells = {"7D"},
         .leadsTo = own},
        OnCell(ET_REASON, kReasonMissing, &E::CheckReasonOf, "T4", kInstalmentVariationCells),
        OnCell(ET_REASON, kReasonMissing, &E::CheckReasonOf, "F4", {"F2", "F3"}),
        OnCell(ET_REASON, kReasonMissing, &E::CheckReasonOf, "G24", {"G22", "G23"}),
        {.type = ET_T_RATES,
         .messages = {{1004, "Instalment Rate is missing"}},
         .rowCheck = &E::CheckInstalmentRateOf,
         .cells = {"T2"},
         .triggers = {"T1", "T2", "T3", "T4"},
         .leadsTo = own},
        {.type = ET_SETUP_GST,
         .messages = {{1005, "Tax codes not setup within the GST worksheet."}},
         .rowCheck = &E::CheckSectionSetupOf,
         .companions = {"G1", "G2", "G3", "G4", "G10", "G11", "G13", "G14"},
         .section = "H2",
         .leadsTo = LeadsTo::Cell(CellId::G1)},
        {.type = ET_SETUP_WITHHOLDINGS,
         .messages = {{1006, "Tax codes / wages not setup within PAYG tax withheld."}},
         .rowCheck = &E::CheckSectionSetupOf,
         .companions = kWithholdingAmountCells,
         .section = "H3",
         .leadsTo = LeadsTo::Cell(CellId::W1)},
        {.type = ET_SETUP_INSTALMENTS,
         .messages = {{1007, "Account codes not setup for PAYG instalment income."}},
         .rowCheck = &E::CheckSectionSetupOf,
         .companions = {"T1"},
         .section = "H4",
         .leadsTo = LeadsTo::Cell(CellId::T1)},
        {.type = ET_TIME,
         .messages = {{1009, "The time taken to complete the form has not been entered."}},
         .rowCheck = &E::CheckTimeOf,
         .listedAs = "Time",
         .fieldTriggers = {"HRS", "MINS"},
         .leadsTo = LeadsTo::HeaderField("MINS")},
        {.type = ET_ABN,
         .messages = {{1011, "The ABN is invalid."},
                      {1012, "The ABN or TFN is invalid.", {}, MessageCase::IASForm},
                      {1015, "ABN field is blank", {}, MessageCase::Blank}},
         .rowCheck = &E::CheckABNOf,
         .listedAs = "ABN",
         .fieldTriggers = {"ABN"},
         .leadsTo = LeadsTo::HeaderField("ABN")},
        {.type = ET_ABN_BRANCH,
         .messages = {{1013, "The ABN Branch is invalid."}},
         .rowCheck = &E::CheckBranchOf,
         .listedAs = "Branch",
         // The branch is not checked while the number is a tax file number.
         .fieldTriggers = {"ABN", "ABNBRANCH"},
         .leadsTo = LeadsTo::HeaderField("ABNBRANCH")},
        {.type = ET_BLANK_PHONE,
         .messages = {{1017, "The Contact phone number field is blank."}},
         .rowCheck = &E::CheckPhoneOf,
         .listedAs = "Phone",
         .fieldTriggers = {"PHONE"},
         .leadsTo = LeadsTo::HeaderField("PHONE")},
        {.type = ET_BLANK_CONTACT,
         .messages = {{1018, "The Contact person who completed the form field is blank."}},
         .rowCheck = &E::CheckContactOf,
         .listedAs = "Contact",
         .fieldTriggers = {"CONTACT"},
         .leadsTo = LeadsTo::HeaderField("CONTACT")},
        OnCell(ET_MISSING, {1037, "Estimated FBT for the year is missing."}, &E::CheckMissingOf,
               "F2", {"F3", "F4"}),
        OnCell(ET_MISSING, kVariedAmountMissing, &E::CheckMissingOf, "F3", {"F2", "F4"}),
        OnCell(ET_MISSING, {1035, "Estimated net GST for the year is missing."}, &E::CheckMissingOf,
               "G22", {"G23", "G24"}),
        OnCell(ET_MISSING, kVariedAmountMissing, &E::CheckMissingOf, "G23", {"G22", "G24"}),
        OnCell(ET_MISSING, kVariedAmountMissing, &E::CheckMissingOf, "T9", {"T8", "T4"}),
        OnCell(ET_MISSING, {1036, "Estimated tax for the year is missing."}, &E::CheckMissingOf,
               "T8", {"T9", "T4"}),
        OnCell(ET_MISSING, {1038, "The new varied rate is missing."}, &E::CheckMissingOf, "T3",
               {"T4"}),
        OnCell(ET_MISSING, {1039, "The varied instalment amount is missing."}, &E::CheckMissingOf,
               kAnnualOptionOneCells.Varied(), {"T4"}),
        {.type = ET_DOC_ID,
         .messages =
             {{1010, "The Document Identification Number is invalid."},
              {1016, "The Document Identification Number is blank.", {}, MessageCase::Blank}},
         .rowCheck = &E::CheckDocumentIDOf,
         .listedAs = "DIN",
         .fieldTriggers = {"DIN"},
         .leadsTo = LeadsTo::HeaderField("DIN")},
        modified(ET_GST_FREQUENCY, {1019, "The GST reporting frequency has been modified."},
                 GSTFrequency),
        modified(ET_GST_ACCOUNTING, {1020, "The GST accounting basis has been modified."},
                 GSTAccounting),
        modified(ET_GST_CALC, {1021, "The Calculation Method has been modified."}, GSTCalculation),
        modified(ET_GST_SIMPLIFIED, {1022, "The Simplified Accounting Method has been modified."},
                 GSTSimplified),
        modified(ET_GST_FREESALES, {1023, "The GST-free Sales rate has been modified."},
                 GSTFreeSales),
        modified(ET_GST_FREEPURCHASES, {1024, "The GST-free purchases rate has been modified."},
                 GSTFreePurchases),
        modified(ET_GST_OPTION, {1025, "The GST option has been modified."}, GSTOption),
        modified(ET_GST_AMOUNT, {1026, "The GST instalment amount has been modified."},
                 GSTInstalmentAmount),
        modified(ET_WITHHOLDING_FREQUENCY,
                 {1027, "The Withholding reporting frequency has been modified."},
                 WithholdingFrequency),
        modified(ET_INSTALMENT_FREQUENCY,
                 {1028, "The Instalment reporting frequency has been modified."},
                 InstalmentFrequency),
        modified(ET_INSTALMENT_ACCOUNTING,
                 {1029, "The Instalment accounting basis has been modified."},
                 InstalmentAccounting),
        modified(ET_INSTALMENT_OPTION, {1030, "The Instalment option has been modified."},
                 InstalmentOption),
        modified(ET_INSTALMENT_RATE, {1031, "The PAYG Instalment rate has been modified."},
                 InstalmentRate),
        modified(ET_INSTALMENT_AMOUNT, {1032, "The PAYG instalment amount has been modified."},
                 InstalmentAmount),
        modified(ET_FBT_FREQUENCY, {1033, "The FBT obligation selection has been modified."},
                 FBTFrequency),
        modified(ET_FBT_AMOUNT, {1034, "The FBT instalment amount has been modified."},
                 FBTInstalmentAmount),
        // The fuel tax credit flag came last, after the types between.
        modified(ET_FTC_CLAIMED, {1045, "The Fuel Tax Credits selection has been modified."},
                 FTCClaimed),
        kept(ET_SETUP_FRINGE, LeadsTo::Nowhere(), kNoFBTSetup),
        kept(ET_ABN_IAS, LeadsTo::HeaderField("ABN"), kOneFindingPerField),
        kept(ET_BLANK_ABN, LeadsTo::HeaderField("ABN"), kOneFindingPerField),
        kept(ET_BLANK_DIN, LeadsTo::HeaderField("DIN"), kOneFindingPerField),
    };
    // The span refers to the static array, so callers may keep it or pointers to its rows without
    // copying.
    return rows;
}

// Finds a row by searching the table from the top, and gives only the first row of a type. For
// ET_REASON that is the row of T4 and for ET_MISSING the row of F2, so a caller that needs the F4
// or G24 row must go through FindingRows and compare cells as well. Moving rows of one type past
// each other changes the answer.
const Finding* FindingOfType(int type) {
    for (const Finding& row : FindingRows())
        if (row.type == type) return &row;
    // A number that no row carries gives null, which the caller has to test before using the row.
    return nullptr;
}

}  // namespace Quorvan93
