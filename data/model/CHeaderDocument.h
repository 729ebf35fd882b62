#pragma once
// The document header (H5): the document number, the contact person and the time taken.
// Only a backup carries it.

#include <cstdint>
#include <string>

#include "platform/Event.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderDocument {
public:
    struct Events {
        platform::Event<std::string, std::string> DocIDChanged;
    } events;

    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderDocument& Source);
    // Library-internal: the record's line of the data, backup and setup files.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

    const std::string& DocumentID() const { return documentID_; }
    const std::string& ContactName() const { return contactName_; }
    std::int16_t Hours() const { return hours_; }
    std::int16_t Minutes() const { return minutes_; }
    bool IsG1Inclusive() const { return isG1Inclusive_; }
    void IsG1Inclusive(bool value) { isG1Inclusive_ = value; }

private:
    CData* parent_ = nullptr;
    std::string documentID_;
    std::string contactName_;
    std::int16_t hours_ = 0;
    std::int16_t minutes_ = 0;
    bool isG1Inclusive_ = true;
};

}  // namespace Quorvan93
