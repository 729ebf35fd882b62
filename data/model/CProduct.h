#pragma once
// The product record (H0): the host product's edition and the data file's format version.

#include "data/model/Enums.h"

namespace Quorvan93 {

class CData;

class CProduct {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CProduct& Source);
    // Ready for a following data file: the current version, the entry edition, not annual.
    void Clear();

    enumVersion Version() const { return version_; }
    // The host product's edition.
    enumProduct ProductID() const { return productID_; }
    void ProductID(enumProduct value) { productID_ = value; }
    bool IsAnnual() const { return isAnnual_; }
    // True when the format version is the one this program reads.
    bool IsCorrectFile() const { return version_ == enV5_0_0; }

private:
    CData* parent_ = nullptr;
    enumVersion version_ = enV1_0_0;
    enumProduct productID_ = enPMarbellow;
    bool isAnnual_ = false;
};

}  // namespace Quorvan93
