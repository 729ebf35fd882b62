#pragma once
// What an account and a fuel tax credit account share: the account's number, name and net
// activity for the period, their line, and their answers to IData. The two differ only in their
// record code and in the cells that list them.

#include <string>
#include <string_view>
#include <vector>

#include "data/model/IData.h"
#include "platform/ErrorBox.h"

namespace platform {
class LineWriter;
}
namespace Canvora93 {
class clsParser;
}

namespace Quorvan93 {

class CData;

template <class Self, class List>
class AccountRecord : public IData {
public:
    std::string Section() const override { return Self::kSection; }
    const std::string& AccountNumber() const { return accountNumber_; }
    void AccountNumber(std::string_view value);
    const std::string& AccountName() const { return accountName_; }
    void AccountName(std::string_view value) { accountName_.assign(value); }
    double NetActivity() const { return netActivity_; }
    void NetActivity(double value);
    List* parent() const { return parent_; }
    // Copies the name, number and net activity; the parent stays.
    void Copy(const Self& Source);
    // What the links allocate to this account over the statement, and the cents their
    // rounding drops.
    double AllocatedAcountAmount() const;
    double Rounding() const;
    bool IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const override;

    // IData.
    std::string UniversalCode() const override { return accountNumber_; }
    // The universal code without a copy, as the list's index compares it.
    const std::string& CodeKey() const final { return accountNumber_; }
    Currency Amount(const std::string& strCell) const override;
    Currency IncAmount(const std::string& strCell) const override;
    Currency ExAmount(const std::string& strCell) const override;
    Currency TaxAmount(const std::string& strCell) const override;
    Currency ExpectedTax(const std::string& strCell) const override;
    // At a link-only cell the value the user entered; elsewhere the net activity.
    Currency AccountAmount(const std::string& strCell) const override;
    Currency Rounding(const std::string& strCell) const override;
    std::string LinkedAccount(const std::string& strCell) const override;
    // Whether the record's link at the cell carries the cell's amounts to that account, as the
    // list answers it (CLinkList::AccountCarriedBy): at a link-only cell only as its first link,
    // and only to itself; elsewhere to every account.
    bool IsLinkedAccount(const std::string& strCell,
                         const std::string& strAccountNumber) const override;
    platform::Variant GSTTaxAmount(const std::string& strCell) const override;
    platform::Variant GSTIncAmount(const std::string& strCell) const override;

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    template <class, class>
    friend class RecordList;
    template <class, class>
    friend class AccountList;
    void SetParent(List* list) { parent_ = list; }
    void Load(const std::string& line);
    void Load(const Canvora93::clsParser& fields);
    void Output(platform::LineWriter& file, bool bSetup) const;

protected:
    // Whether the number begins with the digit.
    bool FilterAccount(const std::string& number, const std::string& digit) const;

private:
    CData& Statement() const;
    platform::MemberTag Tag(const char* member) const;

    std::string accountNumber_;
    std::string accountName_;
    double netActivity_ = 0;
    List* parent_ = nullptr;
};

}  // namespace Quorvan93
