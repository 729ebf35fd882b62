#pragma once
// The product record (H0): the data file's format version, the host product's edition, a free
// version text and whether the data is for an annual statement.

#include <string>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CProduct {
public:
    CData* parent() const { return parent_; }
    void Copy(const CProduct& SourceProduct);
    // True when the format version is the one this program reads.
    bool IsCorrectFile() const { return version_ == enV5_0_0; }

    enumVersion QuorvanVersion() const { return version_; }
    void QuorvanVersion(enumVersion value) { version_ = value; }
    enumProduct ProductID() const { return productID_; }
    void ProductID(enumProduct value) { productID_ = value; }
    const std::string& Version() const { return versionText_; }
    void Version(const std::string& value) { versionText_ = value; }
    bool IsAnnual() const { return isAnnual_; }
    void IsAnnual(bool value) { isAnnual_ = value; }

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetParent(CData* data) { parent_ = data; }
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;
    // Ready for a following data file: the current version, the Kestrin edition, not annual.
    void Clear();

private:
    CData* parent_ = nullptr;
    enumVersion version_ = enV1_0_0;
    enumProduct productID_ = enPMarbellow;
    std::string versionText_;
    bool isAnnual_ = false;
};

}  // namespace Quorvan93
