#pragma once
// The sections section_render can draw, by their class names.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Panora93 {
class Section;
}

namespace sectionrender {

struct SectionMaker {
    std::string name;
    std::function<std::unique_ptr<Panora93::Section>()> make;
};

const std::vector<SectionMaker>& Sections();

}  // namespace sectionrender
