#pragma once
// The record-transaction voucher: the payment of the statement to the tax office ("Spend
// Money") or the refund from it ("Receive Money") as one money transaction, with its
// allocation to accounts and statement labels, for the user to record in the business's
// accounts. A view creates one voucher per print or preview job, calls Printout and takes the
// drawn pages through Canvas.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/records/CLinks.h"
#include "platform/Date.h"

namespace Canvora93 {
class clsCanvas;
}
namespace Quorvan93 {
class CData;
class CAccount;
}  // namespace Quorvan93

namespace Panora93 {

class RRecordTransation80 {
public:
    // The canvas takes its output from the canvas-output factory.
    RRecordTransation80();

    const std::shared_ptr<Canvora93::clsCanvas>& Canvas() const { return canvas_; }

    // Draws the voucher; answers whether it was drawn (False: the canvas cannot take the job,
    // nothing drawn). The form type is read from the statement. With bolContraAcct the
    // accounts that PAYG tax withheld is posted to are gathered into one clearing line.
    bool Printout(Quorvan93::CData& Data, std::int32_t Style, bool bolContraAcct, bool bolPreview);

private:
    float GetLine() const;
    // Every move down the page goes through here and may start a new page.
    void SetLine(float value);
    std::int32_t GetPage() const;
    void CheckPageOverflow();
    // Starts the next page, with the stamp only.
    void NextPage();
    void Advance(float step) { SetLine(GetLine() + step); }

    // Cell 9 below 0 is a refund.
    bool IsRefund() const;
    double PaymentAmount() const;
    std::string TransactionTitle() const;
    std::string MemoText() const;
    std::string AmountInWords() const;
    void PrintVoucher();

    // The allocation table and its totals row.
    void PrintAllocation();
    void PrintAllocationHeading();
    // The account's line, or its share of the PAYG clearing line.
    void PrintAccountAllocation(const Quorvan93::CAccount& account, double amount);
    // An account that a tax withheld payroll category linked at W2 posts to (with the contra
    // account only).
    bool IsPAYGClearingAccount(const std::string& AccountNumber) const;
    void FindPAYGClearingAccounts();
    // Whether a cell of the label's share is on the form and so in its net amount (8A, 8B and
    // 9 add it up): on form I the amounts withheld at W2 to W4 are, though 4 is not.
    bool EntersNetAmount(const std::string& label) const;
    // What links carry to the account at the labels that enter the net amount, with the sign
    // of the payment or refund; each part is kept under its label too.
    double CarriedAmount(const Quorvan93::CAccount& account,
                         const std::vector<Quorvan93::CLinks::AccountCell>& cells);
    void PrintLabelAdjustments();
    void PrintAllocationLine(const std::string& account, const std::string& name,
                             const std::string& amount);
    void PrintTotals();

    std::shared_ptr<Canvora93::clsCanvas> canvas_;
    Quorvan93::CData* data_ = nullptr;
    platform::DateTime start_;
    bool contraAccount_ = false;
    double allocatedTotal_ = 0;
    double paygClearingTotal_ = 0;
    bool startingPage_ = false;
    std::unordered_set<std::string> paygClearingAccounts_;
    // By label: what the account lines carry of it.
    std::unordered_map<std::string, double> labelCarried_;
};

}  // namespace Panora93
