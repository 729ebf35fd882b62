#pragma once
// The payroll categories of the data file.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Event.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;
class CPayroll;

class CPayrolls {
public:
    struct Events {
        platform::Event<std::shared_ptr<CPayroll>, std::int16_t> List;
    } events;

    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CPayrolls& Source);
    void Clear();
    // Raises List once for every record that may be linked at the cell.
    void GenerateList(const std::string& cell);
    std::int32_t Count() const;
    // The record of that key, or at that 1-based position; empty when there is none.
    std::shared_ptr<CPayroll> Item(const std::string& code) const;
    std::shared_ptr<CPayroll> Item(std::int32_t index) const;
    // The position of the record of that key, or -1.
    std::int16_t Find(const std::string& code) const;
    bool Exists(const std::string& code) const;

    // Library-internal.
    void Load(const std::string& line);
    // The full form, or with `setup` only the fields that identify each record.
    void Output(platform::LineWriter& file, bool setup) const;
    void Sort();

private:
    CData* parent_ = nullptr;
};

}  // namespace Quorvan93
