#pragma once
// How the links reach the source records of their statement: by record code ("D0" GST tax
// codes, "D1" withholding codes, "D2" payroll categories, "D3" accounts, "D6" fuel tax credit
// accounts) and by universal code or position. In the program the statement's own lists
// answer (StatementLinkRecords); a test may put records of its own in their place.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/model/IData.h"

namespace Quorvan93 {

class CData;

class LinkRecords {
public:
    // What the link rules and the other side of the GST worksheet ask of a GST tax code
    // beyond what every record answers.
    struct GSTCodeFacts {
        std::string ExtraCode;
        int TaxType = 0;
        double Rate = 0;
        bool IsWEG = false;
        bool IsWET = false;
    };

    virtual ~LinkRecords() = default;

    // 0 for a record code that names no list.
    virtual std::int32_t Count(const std::string& Section) const = 0;
    // The position of the record, or -1.
    virtual std::int16_t Find(const std::string& Section, const std::string& code) const = 0;
    virtual bool Exists(const std::string& Section, const std::string& code) const = 0;
    // The record of that universal code, or at that 1-based position; empty when there is none.
    virtual std::shared_ptr<IData> Item(const std::string& Section,
                                        const std::string& code) const = 0;
    virtual std::shared_ptr<IData> Item(const std::string& Section,
                                        std::int32_t position) const = 0;
    // The record of that universal code, or empty when there is none: what Exists and then
    // Item answer together, without showing a box for a miss.
    virtual std::shared_ptr<IData> Lookup(std::string_view Section, std::string_view code) const {
        const std::string section(Section), key(code);
        return Exists(section, key) ? Item(section, key) : nullptr;
    }
    // The record must be one of the GST tax codes.
    virtual GSTCodeFacts GSTFacts(const IData& record) const = 0;
    // The record must be one of the fuel tax credit accounts.
    virtual double NetActivity(const IData& record) const = 0;
};

// The statement's own lists.
class StatementLinkRecords : public LinkRecords {
public:
    explicit StatementLinkRecords(const CData& data) : data_(data) {}

    std::int32_t Count(const std::string& Section) const override;
    std::int16_t Find(const std::string& Section, const std::string& code) const override;
    bool Exists(const std::string& Section, const std::string& code) const override;
    std::shared_ptr<IData> Item(const std::string& Section, const std::string& code) const override;
    std::shared_ptr<IData> Item(const std::string& Section, std::int32_t position) const override;
    std::shared_ptr<IData> Lookup(std::string_view Section, std::string_view code) const override;
    GSTCodeFacts GSTFacts(const IData& record) const override;
    double NetActivity(const IData& record) const override;

private:
    const CData& data_;
};

}  // namespace Quorvan93
