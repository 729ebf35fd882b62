#pragma once
// One finding of the statement checks. Its identity is its section, cell and type; the
// message is not part of it.

#include <cstdint>
#include <string>

#include "data/cells/ErrorType.h"

namespace Quorvan93 {

class CError {
public:
    const std::string& cell() const { return cell_; }
    void cell(const std::string& value) { cell_ = value; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    void ErrorMessage(const std::string& value) { errorMessage_ = value; }
    ERROR_TYPE ErrorType() const { return errorType_; }
    void ErrorType(ERROR_TYPE value);
    const std::string& Section() const { return section_; }
    void Section(const std::string& value) { section_ = value; }

    // Counts the changes of any finding's type: a list that keeps which types it holds may
    // use that only while the count stands.
    static std::uint64_t TypeRevision() { return typeRevision_; }

private:
    std::string cell_;
    std::string errorMessage_;
    ERROR_TYPE errorType_ = ET_TRUNCATE;
    std::string section_;
    static std::uint64_t typeRevision_;
};

}  // namespace Quorvan93
