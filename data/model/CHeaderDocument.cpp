#include "data/model/CHeaderDocument.h"

namespace Quorvan93 {

void CHeaderDocument::Copy(const CHeaderDocument& Source) {
    documentID_ = Source.documentID_;
    contactName_ = Source.contactName_;
    hours_ = Source.hours_;
    minutes_ = Source.minutes_;
}

void CHeaderDocument::Load(const std::string&) {}

void CHeaderDocument::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
