#pragma once
// One end-to-end fixture of each of the seventeen form types, with the view that shows it, for
// the checks that go over every form on screen and on paper.

#include "data/model/Enums.h"

namespace viewstest {

struct FormFixture {
    Quorvan93::enumStyle30 style;
    const char* progId;
    const char* fixture;
};

inline constexpr FormFixture kFormFixtures[] = {
    {Quorvan93::enS30_A, "Panora93.BASView93A", "bas-a-quarterly"},
    {Quorvan93::enS30_B, "Panora93.BASView93B", "ias-b-instalment-income"},
    {Quorvan93::enS30_C, "Panora93.BASView93C", "bas-c-fbt-wine"},
    {Quorvan93::enS30_D, "Panora93.BASView93D", "bas-d-gst-option3"},
    {Quorvan93::enS30_F, "Panora93.BASView93F", "bas-f-derived"},
    {Quorvan93::enS30_G, "Panora93.BASView93G", "bas-g-monthly"},
    {Quorvan93::enS30_I, "Panora93.BASView93I", "ias-i-monthly-withholding"},
    {Quorvan93::enS30_J, "Panora93.BASView93J", "ias-j-withholding-instalments-fbt"},
    {Quorvan93::enS30_N, "Panora93.BASView93N", "ias-n-annual-instalment-amount"},
    {Quorvan93::enS30_P, "Panora93.BASView93P", "annual-p-gst-instalments"},
    {Quorvan93::enS30_Q, "Panora93.BASView93Q", "annual-q-last-saved-setup"},
    {Quorvan93::enS30_U, "Panora93.BASView93U", "bas-u-fuel-option3"},
    {Quorvan93::enS30_V, "Panora93.BASView93V", "bas-v-monthly-fuel"},
    {Quorvan93::enS30_W, "Panora93.BASView93W", "bas-w-fuel-first-claim"},
    {Quorvan93::enS30_X, "Panora93.BASView93X", "bas-x-fuel-refund"},
    {Quorvan93::enS30_Y, "Panora93.BASView93Y", "bas-y-fbt-fuel"},
    {Quorvan93::enS30_Z, "Panora93.BASView93Z", "annual-z-fuel-tax-credits"},
};

}  // namespace viewstest
