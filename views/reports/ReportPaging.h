#pragma once
// What the reports' page logic shares.

#include "tools/clsCanvas.h"

namespace Panora93 {

// Printable height / normal height of the canvas; a printer that reports none counts as the
// normal page.
inline double HeightProportion(const Canvora93::clsCanvas& canvas) {
    const double proportion = canvas.HeightProp();
    return proportion == 0 ? 1 : proportion;
}

// Marks a page as being started for the life of a scope (and puts back what was marked
// before). While a page is being started, moving the writing position starts no further page,
// so that a printable area too short for its own stamp and headings still ends: every row then
// gets a page of its own.
class PageStartScope {
public:
    explicit PageStartScope(bool& starting) : starting_(starting), saved_(starting) {
        starting_ = true;
    }
    ~PageStartScope() { starting_ = saved_; }
    PageStartScope(const PageStartScope&) = delete;
    PageStartScope& operator=(const PageStartScope&) = delete;

private:
    bool& starting_;
    bool saved_;
};

}  // namespace Panora93
