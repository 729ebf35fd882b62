#include "views/printout/FormComposition.h"

#include <iterator>

#include "data/model/FormTypes.h"

namespace Panora93 {

namespace {

using enum PrintedSection;
using Sections = std::vector<PlacedSection>;

// GST options side by side on the front: A, D, F, U, W and X.
const Sections kGSTFront{{GSTHeader, 1, 10},       {GSTOption1, 1, 12},  {OrMark, 10.14f, 12},
                         {OrMark, 10.14f, 15.75f}, {GSTOption2, 11, 12}, {GSTOption3, 11, 15.75f}};

const FormPage kFrontAU{23, kGSTFront};
const FormPage kBackAU{28,
                       {{Withholding, 1, 2},
                        {InstalmentHeader, 11, 2},
                        {InstalmentOption1, 11, 3.5f, 0},
                        {OrMark, 11, 8.6f},
                        {InstalmentOption2, 11, 9.2f, 0},
                        {Summary, 1, 15},
                        {PaymentOrRefund, 1, 20.5f},
                        {PaymentAdvice, 1, 23}}};

const FormPage kFrontB{24,
                       {{InstalmentHeader, 1, 10},
                        {InstalmentOption1, 1, 11.5f, 0},
                        {OrMark, 1, 13.5f},
                        {InstalmentOption2, 1, 14, 0},
                        {Summary, 11, 11},
                        {PaymentOrRefund, 1, 17.25f},
                        {PaymentAdvice, 1, 19.5f}}};
const FormPage kBackB{
    15.25f, {{InstalmentOption1, 11, 2, 1}, {InstalmentOption2, 11, 7, 1}, {BackPageFoot, 0, 0}}};

const FormPage kFrontCY{23,
                        {{GSTHeader, 1, 10},
                         {GSTOption1, 1, 11.5f},
                         {OrMark, 1, 18.5f},
                         {GSTOption2, 1, 19},
                         {OrMark, 10.14f, 11.5f},
                         {GSTOption3, 11, 10.5f},
                         {Withholding, 11, 16.5f}}};
const FormPage kBackCY{26.5f,
                       {{InstalmentHeader, 1, 2},
                        {InstalmentOption1, 1, 3.5f, 0},
                        {OrMark, 1, 8.5f},
                        {InstalmentOption2, 1, 9, 0},
                        {FBTInstalment, 1, 16},
                        {Summary, 11, 2},
                        {PaymentOrRefund, 11, 16},
                        {PaymentAdvice, 1, 22}}};

// D and W differ only in where the summary starts.
FormPage BackDW(float summaryTop) {
    return {23, {{Summary, 1, summaryTop}, {PaymentOrRefund, 1, 15.5f}, {PaymentAdvice, 1, 18}}};
}

const FormPage kBackFX{
    23,
    {{Withholding, 1, 2}, {Summary, 1, 11}, {PaymentOrRefund, 1, 15.5f}, {PaymentAdvice, 1, 18}}};

const FormPage kFrontGV{23,
                        {{GSTHeader, 1, 10},
                         {GSTOption1, 1, 11},
                         {InstalmentHeader, 11, 10},
                         {InstalmentOption1, 11, 11.5f, 0},
                         {OrMark, 11, 16.5f},
                         {InstalmentOption2, 11, 17, 0}}};
const FormPage kBackGV{25,
                       {{Withholding, 1, 2},
                        {FBTInstalment, 11, 2},
                        {Summary, 1, 9},
                        {PaymentOrRefund, 1, 18},
                        {PaymentAdvice, 1, 20.5f}}};

const FormPage kOnlyI{23, {{Withholding, 1, 10}, {PaymentAdvice, 1, 18}}};

const FormPage kFrontJ{23,
                       {{InstalmentHeader, 1, 10},
                        {InstalmentOption1, 1, 11.5f, 0},
                        {OrMark, 1, 16.6f},
                        {InstalmentOption2, 1, 17.2f, 0},
                        {Withholding, 11, 10}}};
const FormPage kBackJ{23,
                      {{FBTInstalment, 11, 2},
                       {Summary, 1, 9.5f},
                       {PaymentOrRefund, 1, 15.5f},
                       {PaymentAdvice, 1, 18}}};

const FormPage kOnlyN{19.5f,
                      {{InstalmentHeader, 1, 10},
                       {InstalmentOption1, 1, 11, 0},
                       {OrMark, 10.1f, 11},
                       {InstalmentOption2, 11, 11, 0},
                       {PaymentOrRefund, 1, 16.5f},
                       {PaymentAdvice, 1, 18}}};

const FormPage kFrontPZ{23, {{AnnualReturnNotes, 1, 10}, {GSTOption1, 11, 12}}};
const FormPage kBackPZ{23,
                       {{SummaryNotes, 1, 2},
                        {Summary, 1, 6.5f},
                        {PaymentOrRefund, 1, 12.5f},
                        {PaymentAdvice, 1, 18}}};

const FormPage kOnlyQ{
    21, {{InformationReportNotes, 1, 10}, {GSTOption1, 11, 12}, {PaymentAdvice, 1, 18}}};

constexpr WorksheetRule kQuarterly = WorksheetRule::UnlessOption3;

// In the order of enumStyle30, one for each form type's row.
const FormComposition kForms[] = {
    {{kFrontAU, kBackAU}, kQuarterly, 1, 1},       // A
    {{kFrontB, kBackB}, WorksheetRule::Never},     // B
    {{kFrontCY, kBackCY}, kQuarterly},             // C
    {{kFrontAU, BackDW(13)}, kQuarterly},          // D
    {{kFrontAU, kBackFX}, kQuarterly},             // F
    {{kFrontGV, kBackGV}, kQuarterly},             // G
    {{kOnlyI}, WorksheetRule::Never},              // I
    {{kFrontJ, kBackJ}, WorksheetRule::Never},     // J
    {{kOnlyN}, WorksheetRule::Never},              // N
    {{kFrontPZ, kBackPZ}, WorksheetRule::Always},  // P
    {{kOnlyQ}, WorksheetRule::Always},             // Q
    {{kFrontAU, kBackAU}, kQuarterly, 1, 1},       // U
    {{kFrontGV, kBackGV}, kQuarterly},             // V
    {{kFrontAU, BackDW(10.8f)}, kQuarterly},       // W
    {{kFrontAU, kBackFX}, kQuarterly},             // X
    {{kFrontCY, kBackCY}, kQuarterly},             // Y
    {{kFrontPZ, kBackPZ}, WorksheetRule::Always},  // Z
};
static_assert(std::size(kForms) == Quorvan93::kFormTypeCount);

}  // namespace

const FormComposition* CompositionOf(Quorvan93::enumStyle30 style) {
    if (!Quorvan93::IsKnownFormType(style)) return nullptr;
    return &kForms[style];
}

}  // namespace Panora93
