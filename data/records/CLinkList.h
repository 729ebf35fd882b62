#pragma once
// The links of one statement cell, and the totals they give the cell.

#include <cstdint>
#include <string>

namespace Quorvan93 {

class CLinks;

class CLinkList {
public:
    CLinkList(std::string cell, CLinks* links) : cell_(std::move(cell)), parent_(links) {}

    const std::string& cell() const { return cell_; }
    CLinks* parent() const { return parent_; }
    std::int32_t Count() const { return 0; }
    // Whether a link to the record of that universal code and record code is in the list.
    bool Exists(const std::string& code, const std::string& Section) const;
    // Cells whose value the user enters; their links only record where it came from.
    bool IsLinkOnly() const;
    // Cells whose links make their value (every cell that is not link-only, but 1A).
    bool IsSetup() const { return !IsLinkOnly() && cell_ != "1A"; }
    // Library-internal: whether 1A is link-only depends on the statement just read.
    void SetLinkOnly(bool flag) { linkOnly_ = flag; }
    double TotalAmount() const { return 0; }
    double ExAmount() const { return 0; }
    double GSTIncAmount() const { return 0; }
    double GSTTaxAmount() const { return 0; }
    double IncAmount() const { return 0; }
    double TotalTax(const std::string& /*CellTax*/) const { return 0; }
    double ExpectedTax(std::string& /*CurrCell*/) const { return 0; }

private:
    std::string cell_;
    CLinks* parent_;
    bool linkOnly_ = false;
};

}  // namespace Quorvan93
