#pragma once
// Switches a statement's updates off for the life of a scope and on again at its end, on every
// path out of it, errors included: a bulk change that fails half-way must not leave the
// statement refusing every later recalculation. The end always switches them on, whatever
// they were before, as the bulk changes' own order asks.

#include "data/model/CData.h"

namespace Quorvan93 {

class UpdatesOff {
public:
    // Switching off may fail half-way too (it walks every link list and cell).
    explicit UpdatesOff(CData& data) : data_(data) {
        try {
            data_.AllowUpdates(false);
        } catch (...) {
            data_.AllowUpdates(true);
            throw;
        }
    }
    ~UpdatesOff() { data_.AllowUpdates(true); }
    UpdatesOff(const UpdatesOff&) = delete;
    UpdatesOff& operator=(const UpdatesOff&) = delete;

private:
    CData& data_;
};

}  // namespace Quorvan93
