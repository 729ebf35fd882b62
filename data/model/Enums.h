/*
 * Gives the form letters, file versions, products and tax settings fixed int values that other
 * code compares. The enumerations are unscoped, so a value turns into an int without a cast, while
 * the way back needs one. Where one has a value for nothing or unknown it is -1, which keeps the
 * real values in an unbroken run from 0.
 */
#pragma once
// The enumerations the data library shares with every deliverable.

namespace Quorvan93 {

// The statement's form type: the letter of the paper form.
enum enumStyle30 : int {
    enS30_NoStyle = -1,
    // EnumeratorsFrom<enS30_A>() counts from here to 16 and gives 17; a gap in the numbers would
    // end that count early.
    enS30_A = 0,
    enS30_B = 1,
    enS30_C = 2,
    enS30_D = 3,
    enS30_F = 4,
    enS30_G = 5,
    enS30_I = 6,
    enS30_J = 7,
    enS30_N = 8,
    enS30_P = 9,
    enS30_Q = 10,
    enS30_U = 11,
    enS30_V = 12,
    enS30_W = 13,
    enS30_X = 14,
    enS30_Y = 15,
    enS30_Z = 16,
};

enum enumVersion : int {
    enVUnknown = -1,
    enV1_0_0 = 0,
    enV1_5_0 = 1,
    enV2_0_0 = 2,
    enV3_0_0 = 3,
    enV4_0_0 = 4,
    enV5_0_0 = 5,
    enV6_0_0 = 6,
    enV7_0_0 = 7,
    enV8_0_0 = 8,
};

enum enumProduct : int {
    enPMarbellow = 0,
    enPCorvet = 1,
    enPCorvetVexa = 2,
    enPKestrin = 3,
    enPOsmund = 4,
};

enum enumFormType : int { enFTBAS = 0, enFTIAS = 1 };

enum enumLodge : int { enLPost = 0, enLInternet = 1 };

enum enumCalcMethod : int { enCMCalculationSheet = 0, enCMDerived = 1 };

enum enumReportingPeriod : int {
    enRPNever = 0,
    enRPMonthly = 1,
    enRPQuarterly = 2,
    enRPYearly = 3,
};

enum enumAccountingMethod : int { enAMCash = 0, enAMAccrual = 1 };

enum enumTaxType : int {
    enTT_Unknown = -1,
    enTT_GST = 0,
    enTT_SalesTax = 1,
    enTT_InputTaxed = 2,
    enTT_VoluntaryWithholdings = 3,
    enTT_LuxuryCarTax = 4,
    enTT_Consolidated = 5,
    enTT_NoAbnWithholdings = 6,
    enTT_ImportDuty = 7,
};

enum enumPayrollTypes : int {
    enPT_Unknown = -1,
    enPT_Wages = 0,
    enPT_Tax = 1,
    enPT_Deductions = 2,
    enPT_Superannuation = 3,
};

}  // namespace Quorvan93
