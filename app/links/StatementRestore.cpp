/*
 * Copies a statement's links and values into a snapshot and writes them back as a unit.
 * RestoreStatement first takes a second snapshot of the present state, then puts the saved one
 * back and compares; an error or a mismatch sends the statement back to that second snapshot.
 * Announcements are held from before the first write until the error list has been checked again.
 */
#include "app/links/StatementRestore.h"

#include "data/cells/CErrors.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLinks.h"
#include "platform/ErrorBox.h"

namespace Quorvan {

namespace {

constexpr const char* kTag = "frmCode:cmdCancel_Click";

}  // namespace

// Links are kept by position, so links_[i] belongs to CellNames()[i] in all three methods; a saved
// value is found again by its own cell name.
StatementSnapshot::StatementSnapshot(const Quorvan93::CData& data) {
    const auto& cells = Quorvan93::CLinks::CellNames();
    links_.reserve(cells.size());
    for (const auto& cell : cells) links_.push_back(data.Links()->Item(cell)->Kept());
    const auto& values = *data.Values();
    values_.reserve(Quorvan93::CValues::CellNames().size());
    for (const auto& cell : Quorvan93::CValues::CellNames()) values_.push_back(*values.Item(cell));
}

void StatementSnapshot::PutBack(Quorvan93::CData& data) const {
    const auto& cells = Quorvan93::CLinks::CellNames();
    for (size_t i = 0; i < cells.size(); ++i) {
        auto& list = *data.Links()->Item(cells[i]);
        if (list.Kept() != links_[i]) list.PutBack(links_[i]);
    }
    // Values follow the links, so the saved values have the last word over anything the lists'
    // put-back does to them.
    const auto& values = *data.Values();
    for (const auto& value : values_) values.Item(value.cell())->Copy(value);
}

bool StatementSnapshot::Matches(const Quorvan93::CData& data) const {
    const auto& cells = Quorvan93::CLinks::CellNames();
    for (size_t i = 0; i < cells.size(); ++i)
        if (data.Links()->Item(cells[i])->Kept() != links_[i]) return false;
    const auto& values = *data.Values();
    for (const auto& saved : values_) {
        const auto& value = *values.Item(saved.cell());
        if (value.Value() != saved.Value() || value.AllowZero() != saved.AllowZero()) return false;
    }
    return true;
}

bool RestoreStatement(Quorvan93::CData& live, const StatementSnapshot& saved) {
    // What the statement is now, to go back to where the put-back fails half-way.
    const StatementSnapshot now(live);
    Quorvan93::CErrors::AnnouncementsHeld held(*live.Errors());
    // The comparison runs after a put-back without error; one that ends quietly but leaves a
    // difference counts as failed too.
    bool restored = platform::Guarded(kTag, [&] { saved.PutBack(live); }) && saved.Matches(live);
    if (!restored) platform::Guarded(kTag, [&] { now.PutBack(live); });
    // The findings follow the statement as it now stands, every check once.
    platform::Guarded(kTag, [&] { live.Errors()->LogError(); });
    held.Release();
    return restored;
}

}  // namespace Quorvan
