#pragma once
// A statement whose lists hold fake records, for the tests of the links.

#include <memory>
#include <string>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/support/FakeLinkRecords.h"
#include "tests/support/UiTest.h"

namespace linktests {

class LinksTest : public testsupport::UiTest {
protected:
    std::shared_ptr<Quorvan93::CData> data = std::make_shared<Quorvan93::CData>();
    std::shared_ptr<testsupport::FakeLinkRecords> records = testsupport::UseFakeRecords(*data);

    Quorvan93::CLinkList& List(const std::string& cell) { return *data->Links()->Item(cell); }
    Quorvan93::CValue& Value(const std::string& cell) { return *data->Values()->Item(cell); }
    void Link(const std::string& cell, const std::string& code, const std::string& section) {
        List(cell).Add(cell, code, section);
    }
    void Unlink(const std::string& cell, const std::string& code, const std::string& section) {
        List(cell).Remove(cell, code, section);
    }
    // The codes of a list's links, in order: "A,B".
    std::string Codes(const std::string& cell) {
        std::string codes;
        for (int i = 1; i <= List(cell).Count(); ++i)
            codes += (i > 1 ? "," : "") + List(cell).Item(i)->code();
        return codes;
    }
    // Marks the cell used on the form; true when the statement answers so (the form layout
    // decides it).
    bool UseCell(const std::string& cell) {
        Quorvan93::Internal::IsUsed(Value(cell), true);
        return data->IsUsedCell(cell);
    }
};

}  // namespace linktests
