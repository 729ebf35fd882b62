#pragma once
// Helpers for the tests of the source records: the lines a writer produces, and a statement
// filled from record lines the way the data file reader hands them over.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}
namespace Quorvan93 {
class CData;
}

namespace testsupport {

// The lines that `write` puts into a file, read back (without their CR LF).
std::vector<std::string> WrittenLines(const std::function<void(platform::LineWriter&)>& write);

// Hands each line to the lists by its record code, as the data file reader does: D0 to the GST
// and FBT codes, D1 to the withholding codes, D5 to all three, D2 payroll categories, D3
// accounts, D6 fuel tax credit accounts; other lines are left out. `sort` sorts the lists
// afterwards.
void LoadRecordLines(Quorvan93::CData& data, const std::vector<std::string>& lines,
                     bool sort = true);

// The lines of a fixture file.
std::vector<std::string> FixtureLines(const std::string& name);

struct TaxCodeValues {
    double sale = 0;
    double purchase = 0;
    double collected = 0;
    double paid = 0;
};

// A full D0 line: the given code, type and rate, "Desc", the accounts 210 (collected) and 130
// (paid), and the four amounts.
std::string D0Line(const std::string& code, Quorvan93::enumTaxType type, double rate,
                   TaxCodeValues values = {});

// The tab-separated fields of a line, the empty ones included.
std::vector<std::string> Fields(const std::string& line);

}  // namespace testsupport
