/*
 * Copies the format version and the annual flag between product records, and resets them to
 * enV5_0_0, the version IsCorrectFile accepts, and not annual.
 */
#include "data/model/CProduct.h"

namespace Quorvan93 {

void CProduct::Copy(const CProduct& Source) {
    version_ = Source.version_;
    isAnnual_ = Source.isAnnual_;
}

void CProduct::Clear() {
    version_ = enV5_0_0;
    isAnnual_ = false;
}

void CProduct::Load(const std::string&) {}

void CProduct::Output(platform::LineWriter&) const {}

enumProduct CProduct::ProductID() const { return enPKestrin; }

enumVersion CProduct::QuorvanVersion() const { return version_; }

}  // namespace Quorvan93
