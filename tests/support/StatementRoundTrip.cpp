#include "tests/support/StatementRoundTrip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>
#include <type_traits>
#include <utility>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CPersists.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/model/SetupFiles.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Currency.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/support/StoredAmountsKept.h"

namespace testsupport {

namespace {

using Quorvan93::CData;

// Texts, numbers and flags as one line, TAB between them.
class Line {
public:
    explicit Line(std::string kind) : text_(std::move(kind)) {}
    Line& operator<<(const std::string& text) {
        text_ += '\t';
        text_ += text;
        return *this;
    }
    Line& operator<<(const char* text) { return *this << std::string(text); }
    Line& operator<<(double number) { return *this << platform::DoubleToText(number); }
    Line& operator<<(int number) { return *this << std::to_string(number); }
    Line& operator<<(bool flag) { return *this << platform::BoolToText(flag); }
    Line& operator<<(platform::Currency amount) { return *this << amount.ToText(); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

template <class Enum>
int Number(Enum value) {
    return static_cast<int>(value);
}

std::string Described(const Quorvan93::CHeaderGST& gst) {
    return (Line("gst") << Number(gst.ReportingPeriod()) << Number(gst.AccountingMethod())
                        << Number(gst.CalculationMethod()) << gst.SimplifiedAccounting()
                        << gst.SalesPercentage() << gst.PurchasesPercentage() << gst.GSTOption()
                        << gst.GSTInstalmentAmount() << gst.FuelTaxCreditClaimed())
        .Text();
}

std::string Described(const Quorvan93::CHeaderWithholdings& withholdings) {
    return (Line("withholdings") << Number(withholdings.ReportingPeriod())
                                 << Number(withholdings.AccountingMethod()))
        .Text();
}

std::string Described(const Quorvan93::CHeaderInstalments& instalments) {
    return (Line("instalments") << Number(instalments.ReportingPeriod())
                                << Number(instalments.AccountingMethod())
                                << instalments.InstalmentOption() << instalments.CommissionersRate()
                                << instalments.PAYGInstalmentAmount())
        .Text();
}

std::string Described(const Quorvan93::CHeaderFBT& fbt) {
    return (Line("fbt") << Number(fbt.ReportingPeriod()) << fbt.FBTInstalmentAmount()).Text();
}

void AddHeaders(const CData& data, std::vector<std::string>& lines) {
    const auto& product = *data.Product();
    lines.push_back((Line("product")
                     << Number(product.QuorvanVersion()) << Number(product.ProductID())
                     << product.Version() << product.IsAnnual())
                        .Text());
    const auto& company = *data.Company();
    lines.push_back((Line("company")
                     << company.CompanyName() << company.ABN() << company.ABNBranch()
                     << company.Month() << company.LastMonth() << Number(company.FormType())
                     << Number(company.LodgementType()) << company.PhoneNumber()
                     << company.Address())
                        .Text());
    lines.push_back(Described(*data.Header_GST()));
    lines.push_back(Described(*data.Header_Withholdings()));
    lines.push_back(Described(*data.Header_Instalments()));
    lines.push_back(Described(*data.Header_FBT()));
    const auto& document = *data.Header_Document();
    lines.push_back((Line("document")
                     << document.DocumentID() << int{document.Hours()} << int{document.Minutes()}
                     << document.ContactName() << document.IsG1Inclusive())
                        .Text());
}

// Whether the kept line of a section header reads as the header the statement holds, loaded
// into a copy of it that no statement owns.
template <class Header>
bool ReadsAs(const Header& header, const std::string& line) {
    Header copy = header;
    Quorvan93::Internal::SetParent(copy, nullptr);
    Quorvan93::Internal::Load(copy, line);
    return Described(copy) == Described(header);
}

// A kept line of a section header that reads as the statement's own header changes nothing: the
// setup writer writes it in place of a line that says the same. So a statement read without a
// setup keeps none, and read again with the setup saved of it keeps the header it wrote there
// for a section its data file lacks.
bool SaysNothingNew(const CData& data, const std::string& kept) {
    const std::string line = kept.substr(kept.find('\t') + 1);
    const std::string code = line.substr(0, line.find('\t'));
    if (code == "H2") return ReadsAs(*data.Header_GST(), line);
    if (code == "H3") return ReadsAs(*data.Header_Withholdings(), line);
    if (code == "H4") return ReadsAs(*data.Header_Instalments(), line);
    if (code == "H7") return ReadsAs(*data.Header_FBT(), line);
    return false;
}

template <class Code>
Line TaxCodeLine(const char* kind, const Code& code) {
    return Line(kind) << code.code() << code.ExtraCode() << code.Description()
                      << Number(code.TaxType()) << code.LinkCollected() << code.LinkPaid()
                      << code.Rate();
}

void AddRecords(const CData& data, Held held, std::vector<std::string>& lines) {
    // A record the setup merge found new is written in full only where the form uses its
    // section: a backup leaves the others out.
    const auto carried = [&](const auto& record, const char* section) {
        return held == Held::InStatement || !record.IsNew() || data.IsUsedSection(section);
    };
    // A tax code list filled to its limit (the read said so) holds the records that came first
    // in the file, each line's variants after its base record; its backup holds the base
    // records in the list's sorted order, of which a restore makes the variants in that order,
    // so that other records fill it. That it is full is what a backup is compared on.
    const auto full = [&](const auto& list, const char* kind) {
        using List = std::decay_t<decltype(list)>;
        if (held != Held::InBackup || list.Count() < List::kMaxCount) return false;
        lines.push_back(std::string(kind) + "\tfull");
        return true;
    };
    if (!full(*data.GSTTaxCodes(), "gst codes"))
        for (const auto& code : *data.GSTTaxCodes())
            if (carried(*code, "H2"))
                lines.push_back((TaxCodeLine("gst code", *code)
                                 << code->GST_SaleValue() << code->GST_PurchaseValue()
                                 << code->GST_TaxCollected() << code->GST_TaxPaid())
                                    .Text());
    if (!full(*data.FBTTaxCodes(), "fbt codes"))
        for (const auto& code : *data.FBTTaxCodes())
            if (carried(*code, "H2"))
                lines.push_back((TaxCodeLine("fbt code", *code)
                                 << code->SaleValue() << code->PurchaseValue()
                                 << code->TaxCollected() << code->TaxPaid())
                                    .Text());
    for (const auto& code : *data.WithholdingTaxCodes())
        if (carried(*code, "H3"))
            lines.push_back((Line("withholding code")
                             << code->code() << code->Description() << Number(code->TaxType())
                             << code->LinkCollected() << code->LinkPaid() << code->Rate()
                             << code->Withholdings_PurchaseValue() << code->Withholdings_TaxPaid())
                                .Text());
    for (const auto& payroll : *data.Payrolls())
        if (carried(*payroll, "H3"))
            lines.push_back((Line("payroll")
                             << payroll->CategoryName() << Number(payroll->PayrollType())
                             << payroll->LinkedAccount()
                             << Quorvan93::Internal::StoredAmount(*payroll))
                                .Text());
    for (const auto& account : *data.Accounts())
        lines.push_back((Line("account") << account->AccountNumber() << account->AccountName()
                                         << account->NetActivity())
                            .Text());
    for (const auto& account : *data.FTCCodes())
        lines.push_back((Line("fuel tax credit account")
                         << account->AccountNumber() << account->AccountName()
                         << account->NetActivity())
                            .Text());
}

void AddLinksAndValues(const CData& data, std::vector<std::string>& lines) {
    for (const auto& cell : Quorvan93::CLinks::CellNames()) {
        const auto list = data.Links()->Item(cell);
        for (int i = 1; i <= list->Count(); ++i) {
            const auto link = list->Item(i);
            lines.push_back((Line("link") << cell << link->code() << link->Section()).Text());
        }
    }
    for (const auto& cell : Quorvan93::CValues::CellNames()) {
        const auto value = data.Values()->Item(cell);
        // An amount is compared as the number it is: a restored one comes back grouped by
        // thousands ("1,500" for "1500"), which is the same amount.
        const auto& number = value->Number();
        lines.push_back((Line("cell")
                         << cell << (number ? platform::DoubleToText(*number) : value->Value())
                         << value->AllowZero() << data.IsUsedCell(cell))
                            .Text());
    }
}

void AddStoredAmounts(const CData& data, std::vector<std::string>& lines) {
    const auto& persists = *data.Persists();
    for (std::int32_t i = 1; i <= persists.Count1H(); ++i) {
        const auto amount = persists.Item1H(i);
        // One past the statement's limit (a 1A that exceeds it, from the data file's
        // instalment amount) is written as it is and refused, named, when read.
        if (!(std::fabs(amount->Value().ToDouble()) <= data.MAXVALUE())) continue;
        lines.push_back((Line("stored 1H")
                         << platform::FormatShortDate(amount->StatementDate()) << amount->Value())
                            .Text());
    }
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What differs between the two, as a line for each item one of them lacks.
std::vector<std::string> Differences(const std::string& path,
                                     const std::vector<std::string>& written,
                                     const std::vector<std::string>& readBack) {
    std::vector<std::string> faults;
    if (written == readBack) return faults;
    // The lines in the order they stand; an item missing, or read back otherwise, shows as
    // the lines that are not on both sides.
    std::vector<std::string> sortedWritten = written;
    std::vector<std::string> sortedRead = readBack;
    std::sort(sortedWritten.begin(), sortedWritten.end());
    std::sort(sortedRead.begin(), sortedRead.end());
    std::vector<std::string> lost;
    std::vector<std::string> gained;
    std::set_difference(sortedWritten.begin(), sortedWritten.end(), sortedRead.begin(),
                        sortedRead.end(), std::back_inserter(lost));
    std::set_difference(sortedRead.begin(), sortedRead.end(), sortedWritten.begin(),
                        sortedWritten.end(), std::back_inserter(gained));
    for (const auto& line : lost) faults.push_back(path + ": written, not read back: " + line);
    for (const auto& line : gained) faults.push_back(path + ": read back, not written: " + line);
    if (faults.empty()) {
        const auto at = std::mismatch(written.begin(), written.end(), readBack.begin());
        faults.push_back(path + ": read back in another order, from " + *at.second +
                         " where it was " + *at.first);
    }
    return faults;
}

}  // namespace

std::vector<std::string> StatementContents(CData& data, Held held) {
    std::vector<std::string> lines;
    AddHeaders(data, lines);
    AddRecords(data, held, lines);
    AddLinksAndValues(data, lines);
    // The setup writer writes each kept line where its kind belongs (a link among its cell's
    // links), so that they come back in another order: only which lines are kept counts.
    auto kept = Quorvan93::Internal::KeptSetup(data).BackupLines();
    std::erase_if(kept, [&](const std::string& line) { return SaysNothingNew(data, line); });
    std::sort(kept.begin(), kept.end());
    for (const auto& line : kept) lines.push_back((Line("kept") << line).Text());
    AddStoredAmounts(data, lines);
    return lines;
}

RoundTripResult RoundTrip(CData& original, const std::string& source, bool sourceIsBackup,
                          const std::filesystem::path& folder, const StatementRead& read) {
    RoundTripResult result;
    const auto contents = StatementContents(original, Held::InStatement);

    const std::filesystem::path backup = folder / "round-trip.bak";
    result.backupWritten = original.WriteFile(backup.string());
    if (result.backupWritten) {
        if (const auto restored = read(backup.string(), true)) {
            auto faults = Differences("backup", StatementContents(original, Held::InBackup),
                                      StatementContents(*restored, Held::InBackup));
            result.faults.insert(result.faults.end(), faults.begin(), faults.end());
        } else {
            result.faults.push_back("backup: " + backup.string() + " was written, not read back");
        }
        std::error_code ec;
        std::filesystem::remove(backup, ec);
    }

    // A restored statement reads no setup: its own backup is what holds it.
    if (original.IsBackup()) return result;
    const auto setup = Quorvan93::BusinessSetupFile(
        Quorvan93::SetupFolder(), original.Company()->ABN(), original.Company()->ABNBranch());
    const std::string setupBefore = FileBytes(setup);
    const auto writes = original.WriteFileSetups();
    result.setupWritten =
        !writes.files.empty() && writes.files.front().result == Quorvan93::SetupFileResult::Written;
    if (!result.setupWritten) return result;
    // Written over the business's setup, it keeps every stored amount of it but those of the
    // statement's own period, where the statement set an amount.
    const auto own = Quorvan93::Internal::OwnStoredPeriod(original);
    const auto replaced = [&](const platform::Date& date) {
        return own && own->amount && date == own->date;
    };
    for (const auto& line : StoredAmountsLost(setupBefore, FileBytes(setup), replaced))
        result.faults.push_back("setup: stored 1H amount lost: " + line);
    if (const auto again = read(source, sourceIsBackup)) {
        auto faults = Differences("setup", contents, StatementContents(*again, Held::InStatement));
        result.faults.insert(result.faults.end(), faults.begin(), faults.end());
    } else {
        result.faults.push_back("setup: " + source +
                                " was read before the setup was saved, not "
                                "after");
    }
    return result;
}

}  // namespace testsupport
