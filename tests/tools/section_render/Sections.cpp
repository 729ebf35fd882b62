/*
 * Maps each section name to a factory, so that a section can be picked by a command-line argument
 * and is built only when its factory is called. Most entries come from the Maker template; a
 * section needing setup before use has its own lambda.
 */
#include "tests/tools/section_render/Sections.h"

#include "views/sections/CalcSheet93.h"
#include "views/sections/F93.h"
#include "views/sections/Footer93.h"
#include "views/sections/G93Header.h"
#include "views/sections/Header93.h"
#include "views/sections/OR.h"
#include "views/sections/T93Header.h"
#include "views/sections/T93opt1.h"
#include "views/sections/W93.h"

#include "tests/tools/section_render/ViewSizedSections.h"
#include "views/sections/G93opt1.h"
#include "views/sections/G93opt2.h"
#include "views/sections/G93opt3.h"
#include "views/sections/T93opt2.h"

namespace sectionrender {

namespace {

// T must derive from Section, since the new object is returned as a pointer to that base. Each
// call makes a separate object owned by the caller.
template <class T>
SectionMaker Maker(std::string name) {
    return {std::move(name), [] { return std::make_unique<T>(); }};
}

}  // namespace

// The table's order is also the order in which the usage message lists the names.
const std::vector<SectionMaker>& Sections() {
    static const std::vector<SectionMaker> kSections = {
        Maker<Panora93::W93>("W93"),
        Maker<Panora93::F93>("F93"),
        Maker<Panora93::Footer93>("Footer93"),
        Maker<Panora93::G93Header>("G93Header"),
        Maker<Panora93::OR>("OR"),
        Maker<Panora93::T93Header>("T93Header"),
        Maker<Panora93::T93opt1>("T93opt1"),
        // GST options 1 to 3 and PAYG instalment option 2.
        Maker<Panora93::G93opt1>("G93opt1"),
        Maker<Panora93::G93opt2>("G93opt2"),
        Maker<Panora93::G93opt3>("G93opt3"),
        Maker<Panora93::T93opt2>("T93opt2"),
        {"T93opt2back",
         [] {
             // The same class as the entry above, switched by StyleEx before the caller sets the
             // style and attaches data. Its separate name also keeps its output files apart from
             // those of T93opt2.
             auto backPage = std::make_unique<Panora93::T93opt2>();
             backPage->StyleEx(1);
             return backPage;
         }},
        // The GST worksheet and the statement header.
        Maker<Panora93::CalcSheet93>("CalcSheet93"),
        Maker<Panora93::Header93>("Header93"),
        // The summary and payment bands, at the size each form type's view gives them.
        Maker<ViewSizedSummary>("Summary93"),
        Maker<ViewSizedPayment>("Payment93"),
    };
    return kSections;
}

}  // namespace sectionrender
