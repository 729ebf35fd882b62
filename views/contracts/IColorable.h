#pragma once
// Something that takes the three colours of a form type's scheme: the sections recolour their
// controls, the printed form keeps them for its pages.

#include <cstdint>

namespace Panora93 {

class IColorable {
public:
    virtual ~IColorable() = default;
    // The pale background of a section.
    virtual void BackColor(std::int32_t value) = 0;
    // The strong colour of lines, title bands and captions.
    virtual void ForeColor(std::int32_t value) = 0;
    // A second pale fill, used by the printed form.
    virtual void SecondColor(std::int32_t value) = 0;
};

}  // namespace Panora93
