/*
 * Answers questions about source records from the lists of one statement. Queries that name a
 * record code go through BySection, which picks the list and hands it to a generic lambda, so the
 * mapping from code to list stands in one place. GSTFacts and NetActivity skip that step: they
 * read a record the caller already holds, cast to its class. Nothing is cached here, so each query
 * asks the statement's lists again.
 */
#include "data/records/LinkRecords.h"

#include "data/model/CData.h"
#include "data/model/RecordLine.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCode.h"
#include "data/records/CWTaxCodes.h"

namespace Quorvan93 {

namespace {

// Calls `ask` with the statement's list of the record code; `none` for any other code.
template <class Result, class Ask>
Result BySection(const CData& data, std::string_view Section, Result none, Ask&& ask) {
    // The lists are of different classes, so each branch instantiates `ask` for its own list.
    // Result is deduced from `none`, which is why callers pass a typed value such as
    // std::int16_t{-1}.
    if (IsCode(Section, "D0")) return ask(*data.GSTTaxCodes());
    if (IsCode(Section, "D1")) return ask(*data.WithholdingTaxCodes());
    if (IsCode(Section, "D2")) return ask(*data.Payrolls());
    if (IsCode(Section, "D3")) return ask(*data.Accounts());
    if (IsCode(Section, "D6")) return ask(*data.FTCCodes());
    return none;
}

}  // namespace

std::int32_t StatementLinkRecords::Count(const std::string& Section) const {
    return BySection(data_, Section, std::int32_t{0},
                     [](const auto& list) -> std::int32_t { return list.Count(); });
}

std::int16_t StatementLinkRecords::Find(const std::string& Section, const std::string& code) const {
    return BySection(data_, Section, std::int16_t{-1},
                     [&](const auto& list) -> std::int16_t { return list.Find(code); });
}

bool StatementLinkRecords::Exists(const std::string& Section, const std::string& code) const {
    return BySection(data_, Section, false,
                     [&](const auto& list) -> bool { return list.Exists(code); });
}

std::shared_ptr<IData> StatementLinkRecords::Item(const std::string& Section,
                                                  const std::string& code) const {
    // The lambda spells out its return type so that whatever record pointer a list gives becomes a
    // std::shared_ptr<IData>, the type of `none`.
    return BySection(data_, Section, std::shared_ptr<IData>(),
                     [&](const auto& list) -> std::shared_ptr<IData> { return list.Item(code); });
}

std::shared_ptr<IData> StatementLinkRecords::Item(const std::string& Section,
                                                  std::int32_t position) const {
    return BySection(
        data_, Section, std::shared_ptr<IData>(),
        [&](const auto& list) -> std::shared_ptr<IData> { return list.Item(position); });
}

// The list's index is asked once; the position it answers is a place in the list's records,
// taken there without Item's checks of a position it knows.
std::shared_ptr<IData> StatementLinkRecords::Lookup(std::string_view Section,
                                                    std::string_view code) const {
    return BySection(data_, Section, std::shared_ptr<IData>(),
                     [&](const auto& list) -> std::shared_ptr<IData> {
                         const auto position = list.Find(code);
                         if (position == -1) return nullptr;
                         // Find counts from 1 and the iterator from 0: position 3 is begin() + 2.
                         return *(list.begin() + (position - 1));
                     });
}

LinkRecords::GSTCodeFacts StatementLinkRecords::GSTFacts(const IData& record) const {
    // A cast to a reference cannot give null: a record of another class throws std::bad_cast.
    const auto& code = dynamic_cast<const CGTaxCode&>(record);
    GSTCodeFacts facts;
    facts.ExtraCode = code.ExtraCode();
    // Kept as an int, which the link rules compare with the enTT_ constants.
    facts.TaxType = static_cast<int>(code.TaxType());
    facts.Rate = code.Rate();
    facts.IsWEG = code.IsWEG();
    facts.IsWET = code.IsWET();
    return facts;
}

double StatementLinkRecords::NetActivity(const IData& record) const {
    return dynamic_cast<const CFTCCode&>(record).NetActivity();
}

}  // namespace Quorvan93
