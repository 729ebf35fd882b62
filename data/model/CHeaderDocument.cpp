/*
 * Keeps what the user enters on the form, and reads and writes it as one H5 line. A setter stores
 * its value and then has the statement's error list check that field. Load and Copy store directly
 * instead, except that Load sends the document number through its setter.
 */
#include "data/model/CHeaderDocument.h"

#include <string>

#include "data/cells/CErrors.h"
#include "data/model/CData.h"
#include "data/model/DigitGroups.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace Quorvan93 {

// The number is already grouped in the source, so it is taken as it stands, with no check and no
// DocIDChanged event. The owning statement isn't copied.
void CHeaderDocument::Copy(const CHeaderDocument& SourceHeader) {
    documentID_ = SourceHeader.documentID_;
    hours_ = SourceHeader.hours_;
    minutes_ = SourceHeader.minutes_;
    contactName_ = SourceHeader.contactName_;
    isG1Inclusive_ = SourceHeader.isG1Inclusive_;
}

void CHeaderDocument::DocumentID(const std::string& value) {
    // Taken before the assignment below, which overwrites the only record of the earlier number.
    std::string old = documentID_;
    // The digits 12345678, for example, are kept in the groups 12, 345 and 678.
    documentID_ = GroupDigits(value);
    CheckField("DIN");
    std::string changed = documentID_;
    events.DocIDChanged.Raise(old, changed);
}

void CHeaderDocument::ContactName(const std::string& value) {
    contactName_ = value;
    CheckField("CONTACT");
}

void CHeaderDocument::Hours(std::int16_t value) {
    hours_ = value;
    CheckField("HRS");
}

void CHeaderDocument::Minutes(std::int16_t value) {
    minutes_ = value;
    CheckField("MINS");
}

void CHeaderDocument::CheckField(std::string_view field) {
    // A header that no statement owns has no error list to keep up to date.
    if (parent_ && parent_->Errors()) Internal::CheckField(*parent_->Errors(), field);
}

void CHeaderDocument::Load(const std::string& line) {
    platform::Guarded("CHeaderDocument:Load", [&] {
        const auto fields = SplitFields(line);
        DocumentID(fields.GetString(2));
        hours_ = platform::ToInteger(platform::TextToDouble(fields.GetString(4)));
        minutes_ = platform::ToInteger(platform::TextToDouble(fields.GetString(5)));
        contactName_ = fields.GetString(6);
    });
}

void CHeaderDocument::Output(platform::LineWriter& file) const {
    platform::Guarded("CHeaderDocument:Output", [&] {
        // The empty third field keeps the hours in field 4, the minutes in 5 and the contact in 6,
        // where Load looks for them.
        file.WriteLine(JoinFields({"H5", documentID_, "", std::to_string(hours_),
                                   std::to_string(minutes_), contactName_}));
    });
}

}  // namespace Quorvan93
