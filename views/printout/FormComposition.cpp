/*
 * Holds, as compile-time tables, the pages of the printed form for each form type and where the
 * sections stand on them. A section entry gives the section, its left and its top, and for the
 * instalment options a further number. The page constants are combined in kCompositions, one row
 * per form type with one or two pages and a worksheet rule, and CompositionOf looks up the row for
 * a style. Several form types share page constants, so a page edited for one changes every type
 * whose row names it.
 */
#include "views/printout/FormComposition.h"

#include "data/model/FormTypes.h"

namespace Panora93 {

namespace {

using enum PrintedSection;
using namespace Quorvan93;

// GST options side by side on the front: A, D, F, U, W and X.
constexpr PageSections kGSTFront{{GSTHeader, 1, 10},   {GSTOption1, 1, 12},
                                 {OrMark, 10.14f, 12}, {OrMark, 10.14f, 15.75f},
                                 {GSTOption2, 11, 12}, {GSTOption3, 11, 15.75f}};

// Six rows of kCompositions use this front with differing backs, so a section it lacks, such as
// the summary, has to come from the back paired with it.
constexpr FormPage kFrontAU{23, kGSTFront};
// Withholding takes the left column at 1 and the instalments the right one at 11, where the mark
// at 8.6 falls between option 1 at 3.5 and option 2 at 9.2. From 15 down the sections start at the
// left again.
constexpr FormPage kBackAU{28,
                           {{Withholding, 1, 2},
                            {InstalmentHeader, 11, 2},
                            {InstalmentOption1, 11, 3.5f, 0},
                            {OrMark, 11, 8.6f},
                            {InstalmentOption2, 11, 9.2f, 0},
                            {Summary, 1, 15},
                            {PaymentOrRefund, 1, 20.5f},
                            {PaymentAdvice, 1, 23}}};

// The payment advice is already on this front; the other two-page forms keep it for the back.
constexpr FormPage kFrontB{24,
                           {{InstalmentHeader, 1, 10},
                            {InstalmentOption1, 1, 11.5f, 0},
                            {OrMark, 1, 13.5f},
                            {InstalmentOption2, 1, 14, 0},
                            {Summary, 11, 11},
                            {PaymentOrRefund, 1, 17.25f},
                            {PaymentAdvice, 1, 19.5f}}};
// Both instalment options come a second time, told apart from those on the front by the last
// number, 1 instead of 0.
constexpr FormPage kBackB{
    15.25f, {{InstalmentOption1, 11, 2, 1}, {InstalmentOption2, 11, 7, 1}, {BackPageFoot, 0, 0}}};

// GST options 1 and 2 are stacked on the left with a mark at 18.5 between them; option 3 heads the
// right column, so its mark stands in the gap at 10.14.
constexpr FormPage kFrontCY{23,
                            {{GSTHeader, 1, 10},
                             {GSTOption1, 1, 11.5f},
                             {OrMark, 1, 18.5f},
                             {GSTOption2, 1, 19},
                             {OrMark, 10.14f, 11.5f},
                             {GSTOption3, 11, 10.5f},
                             {Withholding, 11, 16.5f}}};
constexpr FormPage kBackCY{26.5f,
                           {{InstalmentHeader, 1, 2},
                            {InstalmentOption1, 1, 3.5f, 0},
                            {OrMark, 1, 8.5f},
                            {InstalmentOption2, 1, 9, 0},
                            {FBTInstalment, 1, 16},
                            {Summary, 11, 2},
                            {PaymentOrRefund, 11, 16},
                            {PaymentAdvice, 1, 22}}};

// D and W differ only in where the summary starts.
constexpr FormPage BackDW(float summaryTop) {
    // D passes 13 and W 10.8, which leaves the summary 2.5 and 4.7 above the payment section at
    // 15.5; a larger value narrows that space.
    return {23, {{Summary, 1, summaryTop}, {PaymentOrRefund, 1, 15.5f}, {PaymentAdvice, 1, 18}}};
}

constexpr FormPage kBackFX{
    23,
    {{Withholding, 1, 2}, {Summary, 1, 11}, {PaymentOrRefund, 1, 15.5f}, {PaymentAdvice, 1, 18}}};

// Only GST option 1 appears, which leaves the right column to the instalments, and the one mark
// belongs to them.
constexpr FormPage kFrontGV{23,
                            {{GSTHeader, 1, 10},
                             {GSTOption1, 1, 11},
                             {InstalmentHeader, 11, 10},
                             {InstalmentOption1, 11, 11.5f, 0},
                             {OrMark, 11, 16.5f},
                             {InstalmentOption2, 11, 17, 0}}};
constexpr FormPage kBackGV{25,
                           {{Withholding, 1, 2},
                            {FBTInstalment, 11, 2},
                            {Summary, 1, 9},
                            {PaymentOrRefund, 1, 18},
                            {PaymentAdvice, 1, 20.5f}}};

constexpr FormPage kOnlyI{23, {{Withholding, 1, 10}, {PaymentAdvice, 1, 18}}};

constexpr FormPage kFrontJ{23,
                           {{InstalmentHeader, 1, 10},
                            {InstalmentOption1, 1, 11.5f, 0},
                            {OrMark, 1, 16.6f},
                            {InstalmentOption2, 1, 17.2f, 0},
                            {Withholding, 11, 10}}};
constexpr FormPage kBackJ{23,
                          {{FBTInstalment, 11, 2},
                           {Summary, 1, 9.5f},
                           {PaymentOrRefund, 1, 15.5f},
                           {PaymentAdvice, 1, 18}}};

// The instalment options stand side by side here, so the mark sits in the gap between the columns,
// level with their tops.
constexpr FormPage kOnlyN{19.5f,
                          {{InstalmentHeader, 1, 10},
                           {InstalmentOption1, 1, 11, 0},
                           {OrMark, 10.1f, 11},
                           {InstalmentOption2, 11, 11, 0},
                           {PaymentOrRefund, 1, 16.5f},
                           {PaymentAdvice, 1, 18}}};

constexpr FormPage kFrontPZ{23, {{AnnualReturnNotes, 1, 10}, {GSTOption1, 11, 12}}};
constexpr FormPage kBackPZ{23,
                           {{SummaryNotes, 1, 2},
                            {Summary, 1, 6.5f},
                            {PaymentOrRefund, 1, 12.5f},
                            {PaymentAdvice, 1, 18}}};

constexpr FormPage kOnlyQ{
    21, {{InformationReportNotes, 1, 10}, {GSTOption1, 11, 12}, {PaymentAdvice, 1, 18}}};

constexpr WorksheetRule kQuarterly = WorksheetRule::UnlessOption3;

constexpr FormTypeEntry<FormComposition> kCompositions[] = {
    {enS30_A, {{kFrontAU, kBackAU}, kQuarterly, 1, 1}},
    {enS30_B, {{kFrontB, kBackB}, WorksheetRule::Never}},
    {enS30_C, {{kFrontCY, kBackCY}, kQuarterly}},
    {enS30_D, {{kFrontAU, BackDW(13)}, kQuarterly}},
    {enS30_F, {{kFrontAU, kBackFX}, kQuarterly}},
    {enS30_G, {{kFrontGV, kBackGV}, kQuarterly}},
    {enS30_I, {{kOnlyI}, WorksheetRule::Never}},
    {enS30_J, {{kFrontJ, kBackJ}, WorksheetRule::Never}},
    {enS30_N, {{kOnlyN}, WorksheetRule::Never}},
    {enS30_P, {{kFrontPZ, kBackPZ}, WorksheetRule::Always}},
    {enS30_Q, {{kOnlyQ}, WorksheetRule::Always}},
    {enS30_U, {{kFrontAU, kBackAU}, kQuarterly, 1, 1}},
    {enS30_V, {{kFrontGV, kBackGV}, kQuarterly}},
    {enS30_W, {{kFrontAU, BackDW(10.8f)}, kQuarterly}},
    {enS30_X, {{kFrontAU, kBackFX}, kQuarterly}},
    {enS30_Y, {{kFrontCY, kBackCY}, kQuarterly}},
    {enS30_Z, {{kFrontPZ, kBackPZ}, WorksheetRule::Always}},
};
// A form type without a row, or a row out of order, stops the build here instead of giving a form
// the wrong pages.
static_assert(KeyedByFormType(kCompositions),
              "a composition for each form type, in the order of enumStyle30");

}  // namespace

const FormComposition* CompositionOf(Quorvan93::enumStyle30 style) {
    return EntryOf(kCompositions, style);
}

}  // namespace Panora93
