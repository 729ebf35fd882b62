#include "views/contracts/CViews.h"

#include <gtest/gtest.h>

namespace {

using Panora93::CViews;
using namespace Quorvan93;

TEST(CViewsTest, EachFormTypeHasItsView) {
    const struct {
        enumStyle30 style;
        const char* progId;
    } cases[] = {
        {enS30_A, "Panora93.BASView93A"}, {enS30_B, "Panora93.BASView93B"},
        {enS30_G, "Panora93.BASView93G"}, {enS30_I, "Panora93.BASView93I"},
        {enS30_N, "Panora93.BASView93N"}, {enS30_P, "Panora93.BASView93P"},
        {enS30_Q, "Panora93.BASView93Q"}, {enS30_U, "Panora93.BASView93U"},
        {enS30_Z, "Panora93.BASView93Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(CViews::StyleToProgID(c.style), c.progId);
}

// Another form type's view would show the statement in a layout that is not its own.
TEST(CViewsTest, AValueWithoutAFormTypeGetsNoView) {
    for (int style : {-1, 17, 99})
        EXPECT_EQ(CViews::StyleToProgID(static_cast<enumStyle30>(style)), "");
}

}  // namespace
