#include "app/links/StatementRestore.h"

#include <memory>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/ErrorBox.h"

namespace Quorvan {

namespace {

constexpr const char* kTag = "frmCode:cmdCancel_Click";

// Copies `source` into `target` and answers whether the copy is complete.
bool CopyWhole(Quorvan93::CData& target, const Quorvan93::CData& source) {
    const bool copied = platform::Guarded(kTag, [&] { target.Copy(source); });
    return copied && SameLinksAndValues(target, source);
}

bool SameLinks(const Quorvan93::CLinkList& a, const Quorvan93::CLinkList& b) {
    if (a.Count() != b.Count()) return false;
    for (std::int32_t i = 1; i <= a.Count(); ++i) {
        const auto& left = *a.Item(i);
        const auto& right = *b.Item(i);
        if (left.code() != right.code() || left.Section() != right.Section()) return false;
    }
    return true;
}

}  // namespace

bool SameLinksAndValues(const Quorvan93::CData& a, const Quorvan93::CData& b) {
    for (const auto& cell : Quorvan93::CLinks::CellNames())
        if (!SameLinks(*a.Links()->Item(cell), *b.Links()->Item(cell))) return false;
    for (const auto& cell : Quorvan93::CValues::CellNames())
        if (a.Values()->Item(cell)->Value() != b.Values()->Item(cell)->Value()) return false;
    return true;
}

bool RestoreStatement(Quorvan93::CData& live, const Quorvan93::CData& saved) {
    // What the statement is now, to go back to; a statement that cannot even be copied whole
    // is left alone.
    const auto now = std::make_shared<Quorvan93::CData>();
    if (!CopyWhole(*now, live)) return false;
    if (CopyWhole(live, saved)) return true;
    CopyWhole(live, *now);
    return false;
}

}  // namespace Quorvan
