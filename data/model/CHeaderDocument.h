#pragma once
// The document header (H5): what the user enters on the form itself: the document number,
// the time taken, the contact person and whether G1 includes GST. Only a backup carries it.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Event.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderDocument {
public:
    struct Events {
        // The grouped document number before and after a change; raised on every assignment.
        platform::Event<std::string, std::string> DocIDChanged;
    } events;

    std::string Section() const { return "H5"; }
    const std::string& ContactName() const { return contactName_; }
    void ContactName(const std::string& value);
    // The document number with its digits in groups of three from the right.
    const std::string& DocumentID() const { return documentID_; }
    void DocumentID(const std::string& value);
    std::int16_t Minutes() const { return minutes_; }
    void Minutes(std::int16_t value);
    std::int16_t Hours() const { return hours_; }
    void Hours(std::int16_t value);
    CData* parent() const { return parent_; }
    bool IsG1Inclusive() const { return isG1Inclusive_; }
    void IsG1Inclusive(bool value) { isG1Inclusive_ = value; }
    void Copy(const CHeaderDocument& SourceHeader);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetParent(CData* data) { parent_ = data; }
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

private:
    // Runs the statement checks a change of this header field ("DIN", "MINS") triggers.
    void CheckField(std::string_view field);

    CData* parent_ = nullptr;
    std::string documentID_;
    std::int16_t minutes_ = 0;
    std::int16_t hours_ = 0;
    std::string contactName_;
    bool isG1Inclusive_ = true;
};

}  // namespace Quorvan93
