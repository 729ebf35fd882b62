#pragma once
// Small source records for the tests of the links: each answers fixed amounts at every cell,
// is listed at the cells it is given, and stands in the statement's lists in place of the
// real tax codes, categories and accounts.

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/records/CLinks.h"
#include "data/records/LinkRecords.h"
#include "platform/Error.h"

namespace testsupport {

class FakeRecord : public Quorvan93::IData {
public:
    FakeRecord(std::string code, std::string section)
        : code_(std::move(code)), section_(std::move(section)) {}

    // What the record answers.
    std::set<std::string> listedAt;
    double amount = 0;  // Amount, IncAmount and ExAmount
    double tax = 0;     // TaxAmount, ExpectedTax and GSTTaxAmount
    std::string account;
    double accountAmount = 0;
    double rounding = 0;
    Quorvan93::LinkRecords::GSTCodeFacts facts;
    double netActivity = 0;
    // Every amount fails with an overflow.
    bool fails = false;
    // The cell at which ExpectedTax was last asked.
    mutable std::string expectedTaxAskedAt;

    bool IsListed(const std::string& strCell) const override { return listedAt.count(strCell) > 0; }
    bool IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const override {
        return Quorvan93::IsListedOver(*this, bolOR, strCells);
    }
    std::string UniversalCode() const override { return code_; }
    const std::string& CodeKey() const override { return code_; }
    std::string Section() const override { return section_; }
    Currency Amount(const std::string&) const override { return Money(amount); }
    Currency IncAmount(const std::string&) const override { return Money(amount); }
    Currency ExAmount(const std::string&) const override { return Money(amount); }
    Currency TaxAmount(const std::string&) const override { return Money(tax); }
    Currency ExpectedTax(const std::string& strCell) const override {
        expectedTaxAskedAt = strCell;
        return Money(tax);
    }
    Currency AccountAmount(const std::string&) const override { return Money(accountAmount); }
    Currency Rounding(const std::string&) const override { return Money(rounding); }
    std::string LinkedAccount(const std::string&) const override { return account; }
    bool IsLinkedAccount(const std::string&, const std::string& number) const override {
        return account == number;
    }
    platform::Variant GSTTaxAmount(const std::string&) const override { return tax; }
    platform::Variant GSTIncAmount(const std::string&) const override { return amount + tax; }

private:
    Currency Money(double value) const {
        if (fails) throw platform::Error(platform::kErrOverflow);
        return Currency::FromDouble(value);
    }

    std::string code_;
    std::string section_;
};

class FakeLinkRecords : public Quorvan93::LinkRecords {
public:
    // Appends a record to the list of its record code.
    std::shared_ptr<FakeRecord> Add(const std::string& code, const std::string& section) {
        auto record = std::make_shared<FakeRecord>(code, section);
        lists_[section].push_back(record);
        return record;
    }
    // Takes the record out of its list, as a data file without it would.
    void Drop(const std::string& code, const std::string& section) {
        auto& list = lists_[section];
        std::erase_if(list, [&](const auto& r) { return r->UniversalCode() == code; });
    }

    std::int32_t Count(const std::string& Section) const override {
        auto it = lists_.find(Section);
        return it == lists_.end() ? 0 : static_cast<std::int32_t>(it->second.size());
    }
    std::int16_t Find(const std::string& Section, const std::string& code) const override {
        auto it = lists_.find(Section);
        if (it == lists_.end()) return -1;
        for (size_t i = 0; i < it->second.size(); ++i)
            if (it->second[i]->UniversalCode() == code) return static_cast<std::int16_t>(i + 1);
        return -1;
    }
    bool Exists(const std::string& Section, const std::string& code) const override {
        return Find(Section, code) != -1;
    }
    std::shared_ptr<Quorvan93::IData> Item(const std::string& Section,
                                           const std::string& code) const override {
        return Item(Section, static_cast<std::int32_t>(Find(Section, code)));
    }
    std::shared_ptr<Quorvan93::IData> Item(const std::string& Section,
                                           std::int32_t position) const override {
        if (position < 1 || position > Count(Section)) return nullptr;
        return lists_.at(Section)[static_cast<size_t>(position - 1)];
    }
    GSTCodeFacts GSTFacts(const Quorvan93::IData& record) const override {
        return dynamic_cast<const FakeRecord&>(record).facts;
    }
    double NetActivity(const Quorvan93::IData& record) const override {
        return dynamic_cast<const FakeRecord&>(record).netActivity;
    }

private:
    std::map<std::string, std::vector<std::shared_ptr<FakeRecord>>> lists_;
};

// Puts fake records in place of the statement's lists and answers them.
inline std::shared_ptr<FakeLinkRecords> UseFakeRecords(Quorvan93::CData& data) {
    auto records = std::make_shared<FakeLinkRecords>();
    Quorvan93::Internal::UseRecords(*data.Links(), records);
    return records;
}

}  // namespace testsupport
