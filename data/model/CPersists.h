#pragma once
// The stored 1H amounts (P0): the GST instalment of each earlier statement month, kept in the
// setup so that the annual form can add them up.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Date.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CPersist1H {
public:
    const platform::Date& StatementDate() const { return statementDate_; }
    void StatementDate(const platform::Date& value) { statementDate_ = value; }
    const std::string& Value() const { return value_; }
    void Value(const std::string& value) { value_ = value; }

private:
    platform::Date statementDate_;
    std::string value_;
};

class CPersists {
public:
    void Copy(const CPersists& Source);
    std::int16_t Count() const { return static_cast<std::int16_t>(items_.size()); }
    std::shared_ptr<CPersist1H> Item(std::int16_t index) const;
    void Add1H(const std::shared_ptr<CPersist1H>& aPersist);
    std::int16_t Find1H(const std::string& strDate) const;
    void Remove1H(std::int16_t index);
    double Sum1H(const std::string& strDate) const;

    // Library-internal: the P0 lines of the setup file.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

private:
    std::vector<std::shared_ptr<CPersist1H>> items_;
};

}  // namespace Quorvan93
