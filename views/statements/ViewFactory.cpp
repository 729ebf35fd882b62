/*
 * Looks a ProgID up in a fixed table that pairs it with a sheet function, and builds a
 * StatementView on the sheet that function answers. The function is called only on a match, so no
 * sheet is asked for until a view of its type is created.
 */
#include "views/statements/ViewFactory.h"

#include <string_view>

#include "views/statements/StatementView.h"
#include "views/statements/ViewSheets.h"

namespace Panora93 {

namespace {

struct RegisteredView {
    std::string_view progId;
    const ViewSheet& (*sheet)();
};

constexpr RegisteredView kViews[] = {
    {"Panora93.BASView93A", BASView93A}, {"Panora93.BASView93C", BASView93C},
    {"Panora93.BASView93G", BASView93G}, {"Panora93.BASView93U", BASView93U},
    {"Panora93.BASView93V", BASView93V}, {"Panora93.BASView93Y", BASView93Y},
    {"Panora93.BASView93P", BASView93P}, {"Panora93.BASView93Q", BASView93Q},
    {"Panora93.BASView93Z", BASView93Z}, {"Panora93.BASView93D", BASView93D},
    {"Panora93.BASView93W", BASView93W}, {"Panora93.BASView93F", BASView93F},
    {"Panora93.BASView93X", BASView93X}, {"Panora93.BASView93B", BASView93B},
    {"Panora93.BASView93I", BASView93I}, {"Panora93.BASView93N", BASView93N},
    {"Panora93.BASView93J", BASView93J},
};

}  // namespace

IView* CreateView(const std::string& progId, QWidget* parent) {
    // The match is exact, case included: "panora93.basview93a" finds no row and the caller gets
    // null.
    for (const RegisteredView& view : kViews)
        if (view.progId == progId) return new StatementView(view.sheet(), parent);
    return nullptr;
}

}  // namespace Panora93
