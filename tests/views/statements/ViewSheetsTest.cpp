// The views as the factory makes them from their ProgIDs: identity, caption, colours, pages
// with and without a statement, and the worksheet dropped under GST option 3.

#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>

#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "platform/Error.h"
#include "tests/views/sections/FixtureStatement.h"
#include "views/contracts/IView.h"
#include "views/contracts/IView_.h"
#include "views/statements/ViewFactory.h"
#include "views/statements/ViewSheets.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;

// How the view's pages follow the statement.
enum class Pages { DroppedUnderOption3, ByMonth };

// The pages default to the first kind, so only the three annual rows at the end of the table name
// theirs.
struct ViewCase {
    const char* progId;
    enumStyle30 style;
    const char* letter;
    const char* caption;
    Pages pages = Pages::DroppedUnderOption3;
};

constexpr const char* kQuarterly = "Brenmoor Quorvan - Business Activity Statement - Quarterly BAS";
constexpr const char* kMonthly = "Brenmoor Quorvan - Business Activity Statement - Monthly BAS";
constexpr const char* kWithholding =
    "Brenmoor Quorvan - Instalment Activity Statement - PAYG Withholding";

// One row for each ProgID the test makes a view from. Views of the same kind share a caption, so
// the style and the letter are what tell them apart.
constexpr ViewCase kViews[] = {
    {"Panora93.BASView93A", enS30_A, "A", kQuarterly},
    {"Panora93.BASView93U", enS30_U, "U", kQuarterly},
    {"Panora93.BASView93C", enS30_C, "C", kQuarterly},
    {"Panora93.BASView93Y", enS30_Y, "Y", kQuarterly},
    {"Panora93.BASView93G", enS30_G, "G", kMonthly},
    {"Panora93.BASView93V", enS30_V, "V", kMonthly},
    {"Panora93.BASView93D", enS30_D, "D", kWithholding},
    {"Panora93.BASView93W", enS30_W, "W", kWithholding},
    {"Panora93.BASView93F", enS30_F, "F", kWithholding},
    {"Panora93.BASView93X", enS30_X, "X", kWithholding},
    {"Panora93.BASView93P", enS30_P, "P", "Brenmoor Quorvan - Annual GST return", Pages::ByMonth},
    {"Panora93.BASView93Z", enS30_Z, "Z", "Brenmoor Quorvan - Annual GST return", Pages::ByMonth},
    {"Panora93.BASView93Q", enS30_Q, "Q", "Brenmoor Quorvan - Annual GST information report",
     Pages::ByMonth},
};

// The caller gives the count, because PageCount throws while no statement is attached, and because
// asking beyond the last page is part of the test: such a page has an empty name.
std::vector<std::string> Names(const IView& view, int count) {
    std::vector<std::string> names;
    for (int page = 0; page < count; ++page)
        names.push_back(view.PageName(static_cast<std::int16_t>(page)));
    return names;
}

class ViewSheetsTest : public testsupport::UiTest {
protected:
    // One statement serves every view in turn. Each pass leaves it at GST option 3, which does no
    // harm, as the next view attaches it only after its checks without a statement and then starts
    // again from option 1.
    viewstest::FixtureStatement statement_{"bas-a-quarterly"};
};

TEST_F(ViewSheetsTest, EachViewItsIdentityColoursAndPages) {
    // Indexed by colour role, 0 to 5; the roles just outside, 6 and -1, must give 0.
    const std::int32_t colours[] = {0x02D0E4FF, 0x02D0E4FF, 0x02FFFFFF,
                                    0x02880CD0, 0x02FFECFF, 0x02000000};
    const std::vector<std::string> all = {"GST worksheet", "Front sheet", "Back sheet", ""};
    // Without the worksheet the other pages move down: the front sheet is page 1 under options 1
    // and 2 but page 0 under option 3. A page number therefore holds only for the option it was
    // read under.
    const std::vector<std::string> dropped = {"Front sheet", "Back sheet", "", ""};
    for (const ViewCase& c : kViews) {
        SCOPED_TRACE(c.progId);
        // Made anew for each view. The view is its child, so Qt deletes the view with it at the
        // end of the pass and nothing here may delete it.
        QWidget host;
        IView* view = CreateView(c.progId, &host);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Object()->parentWidget(), &host);
        // A cast to a reference throws if the view lacks the second interface, so the test fails
        // there instead of reading through null.
        EXPECT_EQ(dynamic_cast<IView_&>(*view).Style(), c.style);
        EXPECT_EQ(view->Caption(), c.caption);
        EXPECT_EQ(view->Object()->findChild<QLabel*>("lblID")->text(), c.letter);
        for (int role = 0; role < 6; ++role)
            EXPECT_EQ(view->Color(static_cast<FORM_COLORS>(role)), colours[role]) << role;
        EXPECT_EQ(view->Color(static_cast<FORM_COLORS>(6)), 0);
        EXPECT_EQ(view->Color(static_cast<FORM_COLORS>(-1)), 0);
        // The annual views' pages by the statement's month: AnnualViewsTest.
        if (c.pages != Pages::DroppedUnderOption3) continue;

        // Without a statement every page is there, but the view cannot count them.
        EXPECT_EQ(Names(*view, 4), all);
        EXPECT_THROW(view->PageCount(), platform::Error);

        view->AttachData(statement_.data());
        for (int option : {1, 2, 3}) {
            // The option changes on the statement already attached, and the view is not told by
            // the test, so the count and the names must follow the statement by themselves.
            statement_.data()->Header_GST()->GSTOption(option);
            EXPECT_EQ(view->PageCount(), option == 3 ? 2 : 3) << option;
            EXPECT_EQ(Names(*view, 4), option == 3 ? dropped : all) << option;
        }
        // The last option was 3, so getting all three names back shows that the view has let go of
        // the statement.
        view->DetachData();
        EXPECT_EQ(Names(*view, 4), all);
    }
}

// Two near misses: one lacks the final letter, the other differs only in case, so the match must
// be exact. The host must also be left without a half-made child.
TEST(ViewFactoryTest, NoViewForAProgIdOfNone) {
    QWidget host;
    EXPECT_EQ(CreateView("Panora93.BASView93", &host), nullptr);
    EXPECT_EQ(CreateView("panora93.basview93a", &host), nullptr);
    EXPECT_TRUE(host.children().isEmpty());
}

// Every name a sheet refers to is one of its own controls, so no page, search or focus target
// silently finds nothing.
TEST(ViewSheetTest, EveryNameASheetUsesIsOneOfItsControls) {
    // The list is kept by hand, so a new sheet is checked only once it is added here. It goes
    // beyond the views of the table above, with the sheets B, I, N and J.
    for (const ViewSheet* sheet :
         {&BASView93A(), &BASView93U(), &BASView93C(), &BASView93Y(), &BASView93G(), &BASView93V(),
          &BASView93P(), &BASView93Z(), &BASView93Q(), &BASView93D(), &BASView93W(), &BASView93F(),
          &BASView93X(), &BASView93B(), &BASView93I(), &BASView93N(), &BASView93J()}) {
        std::vector<std::string_view> names;
        for (const ViewControl& item : sheet->controls) names.push_back(NameOf(item));
        const auto known = [&](std::string_view name) {
            return std::ranges::find(names, name) != names.end();
        };
        // Gathers every name the sheet refers to, starting from a copy of the tab order so that
        // the sheet itself is not changed.
        std::vector<std::string_view> used = sheet->tabOrder;
        used.insert(used.end(), sheet->notifyScroll.begin(), sheet->notifyScroll.end());
        for (const PageDesign& page : sheet->pages) {
            // A page whose sections lie on the view itself names no container.
            if (!page.container.empty()) used.push_back(page.container);
            // Added without a check for empty, unlike the container: each page has to name its
            // first and last section.
            used.insert(used.end(), {page.first, page.last});
            used.insert(used.end(), page.selectable.begin(), page.selectable.end());
            // The terms of a page's width and height name sections too, and a misspelt one would
            // go unnoticed in the sheet's own data.
            for (const SizeTerm& term : page.width) used.push_back(term.section);
            for (const SizeTerm& term : page.height) used.push_back(term.section);
        }
        for (const ViewControl& item : sheet->controls)
            if (!item.container.empty()) used.push_back(item.container);
        for (const LabelText& item : sheet->labelTexts) used.push_back(item.label);
        if (!sheet->documentIdLabel.empty()) used.push_back(sheet->documentIdLabel);
        // Expectations do not stop the loop, so one run lists every unknown name, each with its
        // sheet's caption.
        for (std::string_view name : used)
            EXPECT_TRUE(known(name)) << sheet->caption << ' ' << name;
    }
}

}  // namespace
