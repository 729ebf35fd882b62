#pragma once
// A large statement for the benchmarks, made the same way every time: a quarterly BAS data file
// with many accounts, tax codes and payroll categories, the setup file of its business (every
// account linked at T1 and a few hundred GST codes linked across the GST cells), and the same
// data file with those links in it.

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct LargeStatementSize {
    int accounts = 20000;
    int gstCodes = 2000;
    int payrollCategories = 1000;
    int withholdingCodes = 500;
    // Input-taxed GST codes after the others (the codes G13 lists), linked nowhere.
    int inputTaxedCodes = 0;

    // Every count multiplied by `factor`.
    LargeStatementSize Scaled(double factor) const;
    int Records() const {
        return accounts + gstCodes + inputTaxedCodes + payrollCategories + withholdingCodes;
    }
};

struct LargeStatementFiles {
    // The program folder: its Setup folder holds the business's setup file.
    std::filesystem::path home;
    // The data file as the accounting product exports it: no links.
    std::filesystem::path data;
    // The data file with the links of the setup in it, as after the links were made.
    std::filesystem::path linkedData;
    std::filesystem::path setup;
    // Source record lines of the data file (one more account than the size asks: the one the
    // link benchmark adds at T1 and removes again, linked nowhere).
    int records = 0;
    int links = 0;
    int linkedAtT1 = 0;
    // An account of the data file that no link names.
    std::string spareAccount;
    // The universal codes of the input-taxed GST codes, in the file's order.
    std::vector<std::string> inputTaxedCodes;
};

// Writes the three files into `folder` (created when missing; its Setup subfolder too).
LargeStatementFiles WriteLargeStatement(const std::filesystem::path& folder,
                                        const LargeStatementSize& size);

}  // namespace bench
