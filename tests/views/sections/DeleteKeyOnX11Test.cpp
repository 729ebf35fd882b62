// Delete in the header's and the footer's digit boxes, sent as X11 sends it: with the text
// U+007F, which a filter of typed characters must not take for a character.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "tests/support/X11.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownSection.h"
#include "views/sections/Footer93.h"
#include "views/sections/Header93.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;

class DeleteKeyOnX11 : public testsupport::UiTest {};

// Each box starts as "12" with the cursor in front. The first Delete must leave "2" and the second
// nothing, and the statement must follow the box down to empty.
TEST_F(DeleteKeyOnX11, DeletesInEveryDigitBoxOfTheHeaderAndFooter) {
    QUORVAN_NEEDS_X11();
    struct Case {
        const char* box;
        // A factory and not a section, so that each case gets a new widget of its own type.
        std::function<std::unique_ptr<Section>()> make;
        // What the statement holds once the box's last character is gone.
        std::function<std::string(const CData&)> stored;
    };
    const auto header = [] { return std::make_unique<Header93>(); };
    const auto footer = [] { return std::make_unique<Footer93>(); };
    const Case cases[] = {
        {"txtDocID", header, [](const CData& d) { return d.Header_Document()->DocumentID(); }},
        {"txtPhone", header, [](const CData& d) { return d.Company()->PhoneNumber(); }},
        {"txtHrs", footer,
         [](const CData& d) { return std::to_string(d.Header_Document()->Hours()); }},
        {"txtMins", footer,
         [](const CData& d) { return std::to_string(d.Header_Document()->Minutes()); }},
    };
    for (const Case& c : cases) {
        // A new statement for each case keeps the edits of one box out of the next. It is declared
        // before the section, so it is destroyed after it.
        viewstest::FixtureStatement statement("bas-a-quarterly");
        // Values other than zero, so that the zero accepted at the end must have been written
        // during the edits.
        statement.data()->Header_Document()->Hours(12);
        statement.data()->Header_Document()->Minutes(34);
        const std::unique_ptr<Section> section = c.make();
        section->Style(enS30_A);
        viewstest::ShownSection shown(*section, statement);
        auto& box = *static_cast<QLineEdit*>(viewstest::Named(*section, c.box));
        box.setFocus(Qt::MouseFocusReason);
        box.setText("12");
        // setText leaves the cursor at the end, where Delete has nothing to its right to remove.
        box.setCursorPosition(0);

        // sendKeyEvent takes the text along with the key, which is how U+007F gets into the event.
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Delete, QString(QChar(0x7f)),
                            Qt::NoModifier);
        EXPECT_EQ(box.text(), "2") << c.box;
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Delete, QString(QChar(0x7f)),
                            Qt::NoModifier);
        EXPECT_EQ(box.text(), "") << c.box;
        const std::string emptied = c.stored(*statement.data());
        // The ID and the phone number are strings and become empty. Hours and minutes are numbers,
        // so an emptied box is stored as 0 and reads "0" here.
        EXPECT_TRUE(emptied.empty() || emptied == "0") << c.box << ": " << emptied;
    }
}

}  // namespace
