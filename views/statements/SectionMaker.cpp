/*
 * Turns a section class into a live widget and hides two differences between the classes from the
 * caller. MakeSection picks a constructor from a table; SetStyleEx and OnFocusEvent then take the
 * plain Section and find its real type by a cast.
 */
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

namespace {

template <class Made>
Section* Make(QWidget* parent) {
    // A constructor has no address to store, so this wrapper gives each class one of the same
    // signature. The Qt parent owns the result.
    return new Made(parent);
}

}  // namespace

Section* MakeSection(SectionClass section, QWidget* parent) {
    using Maker = Section* (*)(QWidget*);
    // In the order of SectionClass.
    static constexpr Maker kMakers[] = {
        Make<CalcSheet93>, Make<Header93>, Make<Footer93>,  Make<G93Header>, Make<G93opt1>,
        Make<G93opt2>,     Make<G93opt3>,  Make<T93Header>, Make<T93opt1>,   Make<T93opt2>,
        Make<W93>,         Make<F93>,      Make<Payment93>, Make<Summary93>, Make<OR>,
    };
    // The index is not checked: a new SectionClass value needs its entry at the same position in
    // the table.
    return kMakers[static_cast<size_t>(section)](parent);
}

void SetStyleEx(Section& section, int styleEx) {
    if (auto* option = dynamic_cast<InstalmentOption*>(&section)) option->StyleEx(styleEx);
}

void OnFocusEvent(Section& section, QObject& receiver,
                  const std::function<void(QWidget* control)>& handler) {
    if (auto* worksheet = qobject_cast<CalcSheet93*>(&section))
        QObject::connect(worksheet, &CalcSheet93::AlignControl, &receiver, handler);
    else
        QObject::connect(&section, &Section::ControlFocused, &receiver, handler);
}

}  // namespace Panora93
