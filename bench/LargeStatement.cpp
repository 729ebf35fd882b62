#include "bench/LargeStatement.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

// The business: its ABN and branch name the setup file.
constexpr const char* kABN = "51824753556";
constexpr const char* kBranch = "001";

const std::vector<std::string> kHeaders = {
    "H1\tHollowmere Trading Pty Ltd\t51824753556\t001\t30/09/2026\tJUNE\tBAS\tINTERNET\t"
    "0255501234\t4 Quay Street\tSydney NSW 2000\t",
    // GST quarterly on the calculation sheet, the full worksheet (option 1).
    "H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t1\t0\tFalse",
    "H3\tQUARTERLY\tCASH",
    // PAYG instalments by the commissioner's rate (option 2): T1 is the instalment income.
    "H4\tQUARTERLY\tCASH\t2\t4.5\t0",
    "H7\tQUARTERLY\t500",
};

// A spread of amounts that is the same on every run.
std::uint32_t Mix(std::uint32_t i) { return (i + 1) * 2654435761u; }

// An amount in cents below `range` dollars, negative when asked.
std::string Money(std::uint32_t seed, std::uint32_t range, bool negative = false) {
    const double cents = static_cast<double>(Mix(seed) % (range * 100u));
    return platform::DoubleToText((negative ? -cents : cents) / 100.0);
}

// The prefix and the number with leading zeros: the codes sort as their numbers do.
std::string Numbered(const char* prefix, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%05d", prefix, number);
    return text;
}

std::string Join(std::initializer_list<std::string> fields) {
    std::string line;
    for (const auto& field : fields) {
        if (&field != fields.begin()) line += '\t';
        line += field;
    }
    return line;
}

struct GSTCode {
    std::string code;
    std::string type;
    double rate;
    // The cells it is linked at.
    std::vector<std::string> cells;

    std::string UniversalCode() const { return code + platform::DoubleToText(rate); }
};

// Codes in the exporter's order (by code) with their tax types mixed, so that the sort after
// reading has work to do: half at the standard rate, GST-free, input-taxed, sales tax and
// luxury car tax codes among them. One code in forty is linked at each of a few GST cells.
GSTCode MakeGSTCode(int i) {
    GSTCode c{Numbered("C", i), "GOODS & SERVICES TAX", 10, {}};
    switch (i % 10) {
        case 5:
        case 6:
            c.rate = 0;
            break;
        case 7:
            c.type = "INPUT TAXED";
            c.rate = 0;
            break;
        case 8:
            c.type = "SALES TAX";
            c.rate = 5;
            break;
        case 9:
            c.type = "LUXURY CAR TAX";
            c.rate = 33;
            break;
        default:
            break;
    }
    switch (i % 40) {
        case 0:
            c.cells = {"G1", "G11"};
            break;
        case 10:
            c.cells = {"G1", "G10"};
            break;
        case 5:
            c.cells = {"G1", "G2"};
            break;
        case 15:
            c.cells = {"G3"};
            break;
        case 16:
            c.cells = {"G14"};
            break;
        case 7:
            c.cells = {"G13"};
            break;
        default:
            break;
    }
    return c;
}

std::string GSTLine(const GSTCode& c, int i, bool setup) {
    const std::string rate = platform::DoubleToText(c.rate);
    if (setup) return Join({"D0", c.code, "", c.type, "", "", rate, "", "", "", "", ""});
    const std::string sale = Money(4 * i, 50000), purchase = Money(4 * i + 1, 30000);
    const std::string collected = Money(4 * i + 2, 5000), paid = Money(4 * i + 3, 3000);
    return Join({"D0", c.code, "Tax code " + c.code, c.type, "2-1310", "2-1330", rate, sale,
                 purchase, collected, paid});
}

std::string WithholdingLine(int i, bool setup) {
    const bool noABN = i % 4 == 0;
    const std::string code = Numbered("W", i);
    const std::string type = noABN ? "NO ABN/TFN" : "VOLUNTARY WITHHOLDINGS";
    const std::string rate = noABN ? "47" : platform::DoubleToText(5 + (i * 7) % 11);
    if (setup) return Join({"D1", code, "", type, "", "", rate, "", "", ""});
    return Join({"D1", code, "Withholding " + code, type, "2-1410", "2-1420", rate,
                 Money(2 * i, 20000), Money(2 * i + 1, 2000, true)});
}

std::string PayrollLine(int i, bool setup) {
    static const char* kTypes[] = {"WAGES", "DEDUCTIONS", "TAX", "SUPERANNUATION"};
    const std::string name = Numbered("Category ", i);
    if (setup) return Join({"D2", name, "", "", ""});
    return Join({"D2", name, kTypes[i % 4], "6-1100", Money(i, 90000)});
}

// Income accounts, 4-... and 8-... in turn, so that the list is out of order when read.
std::string AccountNumber(int i) { return Numbered(i % 2 == 0 ? "4-" : "8-", i / 2); }

std::string AccountLine(const std::string& number, int i, bool setup) {
    if (setup) return Join({"D3", number, "", "", ""});
    return Join({"D3", number, "Income " + number, Money(i, 100000, true)});
}

class FileOut {
public:
    explicit FileOut(const fs::path& path) : path_(path) {
        if (!file_.Open(path)) throw std::runtime_error("cannot write " + path.string());
    }
    void Line(const std::string& text) { file_.WriteLine(text); }
    void Close() {
        if (!file_.Commit()) throw std::runtime_error("cannot write " + path_.string());
    }

private:
    fs::path path_;
    platform::LineWriter file_;
};

}  // namespace

LargeStatementSize LargeStatementSize::Scaled(double factor) const {
    auto scale = [&](int count) { return static_cast<int>(std::lround(count * factor)); };
    return {scale(accounts), scale(gstCodes), scale(payrollCategories), scale(withholdingCodes),
            scale(inputTaxedCodes)};
}

LargeStatementFiles WriteLargeStatement(const fs::path& folder, const LargeStatementSize& size) {
    LargeStatementFiles files;
    files.home = folder;
    files.data = folder / "large.txt";
    files.linkedData = folder / "large-linked.txt";
    files.setup = folder / "Setup" / (std::string(kABN) + kBranch + ".bas");
    fs::create_directories(files.setup.parent_path());

    FileOut data(files.data), linked(files.linkedData), setup(files.setup);
    auto both = [&](const std::string& line) {
        data.Line(line);
        linked.Line(line);
    };
    const std::string product = "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\t9.0\tN";
    both(product);
    setup.Line(product);
    for (const auto& header : kHeaders) {
        both(header);
        if (header.rfind("H1", 0) != 0) setup.Line(header);
    }

    std::vector<std::string> links;
    for (int i = 0; i < size.gstCodes; ++i) {
        const auto code = MakeGSTCode(i);
        both(GSTLine(code, i, false));
        setup.Line(GSTLine(code, i, true));
        for (const auto& cell : code.cells)
            links.push_back(Join({"L0", cell, code.UniversalCode(), "D0"}));
    }
    for (int i = 0; i < size.inputTaxedCodes; ++i) {
        // At rate 0 or 10 by turns: both are listed at G13.
        const GSTCode code{Numbered("I", i), "INPUT TAXED", i % 2 == 0 ? 0.0 : 10.0, {}};
        both(GSTLine(code, size.gstCodes + i, false));
        setup.Line(GSTLine(code, size.gstCodes + i, true));
        files.inputTaxedCodes.push_back(code.UniversalCode());
    }
    for (int i = 0; i < size.withholdingCodes; ++i) {
        both(WithholdingLine(i, false));
        setup.Line(WithholdingLine(i, true));
    }
    for (int i = 0; i < size.payrollCategories; ++i) {
        both(PayrollLine(i, false));
        setup.Line(PayrollLine(i, true));
    }
    for (int i = 0; i < size.accounts; ++i) {
        const auto number = AccountNumber(i);
        both(AccountLine(number, i, false));
        setup.Line(AccountLine(number, i, true));
        links.push_back(Join({"L0", "T1", number, "D3"}));
    }
    files.spareAccount = "4-99999";
    both(AccountLine(files.spareAccount, size.accounts, false));
    setup.Line(AccountLine(files.spareAccount, size.accounts, true));

    for (const auto& link : links) {
        linked.Line(link);
        setup.Line(link);
    }
    data.Close();
    linked.Close();
    setup.Close();
    files.records = size.Records() + 1;
    files.links = static_cast<int>(links.size());
    files.linkedAtT1 = size.accounts;
    return files;
}

}  // namespace bench
