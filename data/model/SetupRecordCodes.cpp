#include "data/model/SetupRecordCodes.h"

#include <exception>
#include <string>
#include <string_view>

#include "data/model/CData.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCode.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "data/records/RecordSupport.h"
#include "data/records/TaxCodeLine.h"
#include "platform/ErrorBox.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

namespace {

// As AccountList::Load reads an account into its list; the name is not needed.
template <class List, class Record>
void LoadAccountInto(const Canvora93::clsParser& fields, records::RecordCodes& codes) {
    platform::Guarded(platform::MemberTag{List::kName, "Load"}, [&] {
        // A view of the line's field: the list stores the one copy of it.
        std::string_view number;
        platform::Guarded(platform::MemberTag{Record::kName, "Load"}, [&] {
            number = fields.FieldView(2);
            records::AmountField(fields, 4);
        });
        codes.Append(number);
    });
}

}  // namespace

void SetupRecordCodes::ReserveLike(const CData& data) {
    taxCodes.Reserve(data.GSTTaxCodes()->Count());
    payrolls.Reserve(data.Payrolls()->Count());
    accounts.Reserve(data.Accounts()->Count());
    ftcCodes.Reserve(data.FTCCodes()->Count());
}

// The base record and its purchases and sales variants, as TaxCodeList::Load makes them for
// each list: the three read the line before the first is stored. The FBT list would store what
// the GST list stored, and fail where it failed, with the same error.
void SetupRecordCodes::LoadTaxCodes(const Canvora93::clsParser& fields) {
    records::TaxCodeLineReading reading(fields, records::TaxCodeLineReading::Keeps::Codes);
    std::exception_ptr failure;
    platform::Guarded(platform::MemberTag{CGTaxCodes::kName, "Load"}, [&] {
        std::string base = reading.NextBaseCode(CGTaxCode::kLoadTag);
        std::string purchases = reading.NextBaseCode(CGTaxCode::kLoadTag) + "(P)";
        std::string sales = reading.NextBaseCode(CGTaxCode::kLoadTag) + "(S)";
        try {
            taxCodes.AppendIfNew(std::move(base));
            taxCodes.AppendIfNew(std::move(purchases));
            taxCodes.AppendIfNew(std::move(sales));
        } catch (...) {
            failure = std::current_exception();
            throw;
        }
    });
    platform::Guarded(platform::MemberTag{CFTaxCodes::kName, "Load"}, [&] {
        for (int record = 0; record < 3; ++record) reading.NextBaseCode(CFTaxCode::kLoadTag);
        if (failure) std::rethrow_exception(failure);
    });
}

// As CPayrolls::Load: a category of a name held already only adds its amount there.
void SetupRecordCodes::LoadPayroll(const Canvora93::clsParser& fields) {
    platform::Guarded(platform::MemberTag{CPayrolls::kName, "Load"}, [&] {
        std::string name;
        platform::Guarded(CPayroll::kLoadTag, [&] {
            name = fields.FieldView(2);
            records::NumberField(fields, 5);
        });
        payrolls.AppendIfNew(std::move(name));
    });
}

void SetupRecordCodes::LoadAccount(const Canvora93::clsParser& fields) {
    LoadAccountInto<CAccounts, CAccount>(fields, accounts);
}

void SetupRecordCodes::LoadFTCCode(const Canvora93::clsParser& fields) {
    LoadAccountInto<CFTCCodes, CFTCCode>(fields, ftcCodes);
}

}  // namespace Quorvan93
