#include "views/statements/SectionMaker.h"

#include "views/sections/F93.h"
#include "views/sections/Footer93.h"
#include "views/sections/G93Header.h"
#include "views/sections/OR.h"
#include "views/sections/T93Header.h"
#include "views/sections/T93opt1.h"
#include "views/sections/W93.h"

namespace Panora93 {

Section* MakeSection(SectionClass section, QWidget* parent) {
    switch (section) {
        case SectionClass::Footer93:
            return new Footer93(parent);
        case SectionClass::G93Header:
            return new G93Header(parent);
        case SectionClass::T93Header:
            return new T93Header(parent);
        case SectionClass::T93opt1:
            return new T93opt1(parent);
        case SectionClass::W93:
            return new W93(parent);
        case SectionClass::F93:
            return new F93(parent);
        case SectionClass::OR:
            return new OR(parent);
        default:
            return nullptr;
    }
}

void SetStyleEx(Section& section, int styleEx) {
    if (auto* option1 = dynamic_cast<T93opt1*>(&section)) option1->StyleEx(styleEx);
}

}  // namespace Panora93
