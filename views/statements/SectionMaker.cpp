#include "views/statements/SectionMaker.h"

#include "views/sections/CalcSheet93.h"
#include "views/sections/F93.h"
#include "views/sections/Footer93.h"
#include "views/sections/G93Header.h"
#include "views/sections/G93opt1.h"
#include "views/sections/G93opt2.h"
#include "views/sections/G93opt3.h"
#include "views/sections/Header93.h"
#include "views/sections/OR.h"
#include "views/sections/Payment93.h"
#include "views/sections/Summary93.h"
#include "views/sections/T93Header.h"
#include "views/sections/T93opt1.h"
#include "views/sections/T93opt2.h"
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
        case SectionClass::CalcSheet93:
            return new CalcSheet93(parent);
        case SectionClass::Header93:
            return new Header93(parent);
        case SectionClass::G93opt1:
            return new G93opt1(parent);
        case SectionClass::G93opt2:
            return new G93opt2(parent);
        case SectionClass::G93opt3:
            return new G93opt3(parent);
        case SectionClass::T93opt2:
            return new T93opt2(parent);
        case SectionClass::Payment93:
            return new Payment93(parent);
        case SectionClass::Summary93:
            return new Summary93(parent);
        default:
            return nullptr;
    }
}

void SetStyleEx(Section& section, int styleEx) {
    if (auto* option1 = dynamic_cast<T93opt1*>(&section)) option1->StyleEx(styleEx);
}

}  // namespace Panora93
