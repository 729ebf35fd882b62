#include "views/contracts/CViews.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "data/model/FormTypes.h"
#include "views/contracts/IView.h"
#include "views/contracts/IView_.h"
#include "views/statements/ViewFactory.h"

namespace {

using Panora93::CViews;
using namespace Quorvan93;

// Every form type there is gets a view, named after its letter, that shows that form type: a
// row whose view the factory lacks leaves the main window without one.
TEST(CViewsTest, EachFormTypeHasItsView) {
    ASSERT_FALSE(FormTypeRows().empty());
    for (const FormTypeRow& row : FormTypeRows()) {
        SCOPED_TRACE(std::string(1, row.letter));
        const std::string progId = CViews::StyleToProgID(row.style);
        EXPECT_EQ(progId, std::string("Panora93.BASView93") + row.letter);
        QWidget host;
        Panora93::IView* view = Panora93::CreateView(progId, &host);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(dynamic_cast<Panora93::IView_&>(*view).Style(), row.style);
    }
}

// Another form type's view would show the statement in a layout that is not its own.
TEST(CViewsTest, AValueWithoutAFormTypeGetsNoView) {
    for (int style : {-1, 17, 99})
        EXPECT_EQ(CViews::StyleToProgID(static_cast<enumStyle30>(style)), "");
}

}  // namespace
