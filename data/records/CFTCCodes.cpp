/*
 * Behaves as a list with no entries whatever it is given: Load and GenerateList ignore their text,
 * Output writes nothing, and a search ends in null from Item, -1 from Find or false from Exists.
 */
#include "data/records/CFTCCodes.h"

namespace Quorvan93 {

void CFTCCodes::Copy(const CFTCCodes&) {}
void CFTCCodes::Clear() {}
void CFTCCodes::GenerateList(const std::string&) {}
void CFTCCodes::Load(const std::string&) {}
void CFTCCodes::Output(platform::LineWriter&, bool) const {}
void CFTCCodes::Sort() {}
std::int32_t CFTCCodes::Count() const { return 0; }
std::shared_ptr<CFTCCode> CFTCCodes::Item(const std::string&) const { return nullptr; }
std::shared_ptr<CFTCCode> CFTCCodes::Item(std::int32_t) const { return nullptr; }
std::int16_t CFTCCodes::Find(const std::string&) const { return -1; }
bool CFTCCodes::Exists(const std::string&) const { return false; }

}  // namespace Quorvan93
