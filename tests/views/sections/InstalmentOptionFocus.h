#pragma once
// Where the focus lands when a view moves it into an instalment option: the option's section
// shown for a fixture's statement on a form type's page, with the statement's instalment option
// chosen.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownSection.h"

namespace viewstest {

struct InstalmentFocusCase {
    const char* fixture;
    Quorvan93::enumStyle30 style;
    int styleEx;  // the page of form B: 0 the front, 1 the back
    int option;
    Move move;
    const char* expected;  // the control that takes the focus
};

// Whether the case's control has the focus after the move; `cell` is the cell a selection asks.
template <class OptionSection>
::testing::AssertionResult FocusLands(const InstalmentFocusCase& c, const std::string& cell) {
    FixtureStatement statement(c.fixture);
    statement.data()->Header_Instalments()->InstalmentOption(c.option);
    OptionSection section;
    section.Style(c.style);
    section.StyleEx(c.styleEx);
    ShownSection shown(section, statement);
    // The window gives its first control the focus: the move must set it, not find it there.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    MoveFocus(section, c.move, cell);
    if (ShownSection::HasFocus(Named(section, c.expected))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << c.fixture << " page " << c.styleEx << " option "
                                         << c.option << ": not at " << c.expected;
}

}  // namespace viewstest
