#pragma once
// The error list of one statement and the statement checks that fill it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/cells/CError.h"
#include "platform/Event.h"

namespace Quorvan93 {

class CData;

class CErrors {
public:
    struct Events {
        platform::Event<std::shared_ptr<CError>> AddError;
        platform::Event<std::shared_ptr<CError>> RemoveError;
    } events;

    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }

    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    std::shared_ptr<CError> Item(std::int32_t index) const;
    // Removes the entries one by one from the first, each removal raising RemoveError.
    void Clear();
    // Runs every statement check in its fixed order; True when the list holds entries after.
    bool LogError();
    // One of the 17 setting-modified flags that the setup merge sets.
    void ModifiedFlag(int index, bool value);
    bool ModifiedFlag(int index) const;

    void CheckDocumentID();
    void CheckContact();
    void CheckTime();
    void CheckABN();
    void CheckBranch();
    void CheckPhone();
    void CheckSectionSetup(const std::string& Section);
    void CheckLink(const std::string& cell);

    // The checks a cell runs on itself after its value or show-zero flag changed.
    void CheckMaxValue(const std::string& cell);
    void CheckNegative(const std::string& cell);
    void CheckBlank(const std::string& cell);
    void CheckReason(const std::string& cell, const std::vector<std::string>& companions);
    void CheckMissing(const std::string& cell, const std::vector<std::string>& companions);
    void CheckInstalmentRate();

private:
    CData* parent_ = nullptr;
    std::vector<std::shared_ptr<CError>> entries_;
    std::array<bool, 17> modified_{};
};

}  // namespace Quorvan93
