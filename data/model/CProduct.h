#pragma once
// The product record (H0): the host product's edition and the data file's format version.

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
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CProduct& Source);
    // Library-internal: the record's line of the data, backup and setup files.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;
    // Ready for a following data file: the current version, the entry edition, not annual.
    void Clear();

    enumVersion Version() const { return version_; }
    bool IsAnnual() const { return isAnnual_; }
    enumProduct ProductID() const;
    // The file format version of the H0 line.
    enumVersion QuorvanVersion() const;
    // True when the format version is the one this program reads.
    bool IsCorrectFile() const { return version_ == enV5_0_0; }

private:
    CData* parent_ = nullptr;
    enumVersion version_ = enV1_0_0;
    bool isAnnual_ = false;
};

}  // namespace Quorvan93
