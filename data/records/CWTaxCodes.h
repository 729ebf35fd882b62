#pragma once
// The withholding tax codes of the data file.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace Quorvan93 {

class CData;
class CWTaxCode;

class CWTaxCodes {
public:
    struct Events {
        platform::Event<std::shared_ptr<CWTaxCode>, std::int16_t> List;
    } events;

    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CWTaxCodes& Source);
    void Clear();
    // Raises List once for every record that may be linked at the cell.
    void GenerateList(const std::string& cell);

private:
    CData* parent_ = nullptr;
};

}  // namespace Quorvan93
