#pragma once
// The base of the option sections (GST options 1 to 3, PAYG instalment options 1 and 2): a
// framed box whose display-only check box shows whether the option is the statement's. While
// it is, its fields are bound and editable by the section's rule; while it is not, they are
// unbound, locked grey and out of the Tab order, with whatever goes with them (Yes and No,
// reason lists, Setup buttons).

#include <functional>
#include <string>
#include <string_view>

#include "views/sections/Section.h"

namespace Panora93 {

class OptionSection : public Section {
    Q_OBJECT

protected:
    using Section::Section;

    // Every field locked or unlocked (grey when locked); sections lock what goes with their
    // fields after calling this.
    virtual void LockFields(bool locked);
    // Ticks the option's check box and unlocks and binds the fields, each locked by the rule,
    // when the option is in force; clears the box, locks the fields and leaves them unbound
    // when it is not. Then every row label takes the statement's caption.
    void ShowInForce(std::string_view checkBox, bool inForce,
                     const std::function<bool(const std::string& cell)>& locked);
    // The border stands around the whole section.
    void FrameBorder(int width, int height);
    // The control keeps its left and top and takes the width less a margin as wide as its left
    // on either side.
    void StretchWithin(std::string_view control, int width);
};

}  // namespace Panora93
