/*
 * Keeps the findings of the statement checks, one for each cell, type and section, and tells
 * listeners of changes through events. Positions count from 1, and a search that finds nothing
 * gives -1. Add and Remove raise an event per finding, unless an AnnouncementsHeld is in force:
 * then they only note that something changed, and Release raises a single Changed. A removal moves
 * the last finding into the gap, so a position is good only until the next removal.
 */
#include "data/cells/CErrors.h"

#include <algorithm>
#include <utility>

#include "data/cells/DataCheckedStatement.h"
#include "platform/Error.h"

namespace Quorvan93 {

CErrors::CErrors() = default;
CErrors::~CErrors() = default;

void CErrors::SetParent(CData* data) {
    parent_ = data;
    statement_ = data ? std::make_unique<DataCheckedStatement>(*data) : nullptr;
}

void CErrors::SetStatement(std::unique_ptr<CheckedStatement> statement) {
    statement_ = std::move(statement);
}

void CErrors::ThrowNoStatement() { throw platform::Error(platform::kErrObjectRequired); }

void CErrors::Add(const std::string& cell, const std::string& ErrorMessage, ERROR_TYPE ErrorType,
                  const std::string& Section) {
    const std::int32_t index = IndexOf(cell, ErrorType, Section);
    if (index != -1) {
        // The listed finding keeps its place; the error list window finds its row by the old
        // message, so RemoveError goes out before the message changes.
        auto entry = entries_[static_cast<size_t>(index - 1)];
        // Counted even while announcements are held or when the message stays the same.
        ++announcements_;
        if (held_) {
            // An earlier change stays noted when a later finding repeats its old message; a repeat
            // alone does not lead to Changed.
            changedWhileHeld_ = changedWhileHeld_ || entry->ErrorMessage() != ErrorMessage;
            entry->ErrorMessage(ErrorMessage);
            return;
        }
        events.RemoveError.Raise(entry);
        entry->ErrorMessage(ErrorMessage);
        events.AddError.Raise(entry);
        return;
    }
    auto error = std::make_shared<CError>();
    error->cell(cell);
    error->ErrorMessage(ErrorMessage);
    error->ErrorType(ErrorType);
    error->Section(Section);
    entries_.push_back(error);
    // The kept set of types no longer matches the list, so it is marked as not taken.
    listedTypesRevision_.reset();
    ++announcements_;
    if (held_) {
        changedWhileHeld_ = true;
        return;
    }
    // Raised last, so a handler already finds the new entry in the list.
    events.AddError.Raise(error);
}

void CErrors::Remove(std::int32_t index) {
    if (index < 1 || index > Count()) return;
    auto entry = entries_[static_cast<size_t>(index - 1)];
    ++announcements_;
    // Raised while the entry is still listed, so a handler can look up its position; the shared
    // pointer keeps it alive afterwards.
    if (!held_) events.RemoveError.Raise(entry);
    // A handler may have changed the list meanwhile: take the entry from where it is now.
    auto found = std::find(entries_.begin(), entries_.end(), entry);
    // A handler has already removed it.
    if (found == entries_.end()) return;
    *found = entries_.back();
    entries_.pop_back();
    listedTypesRevision_.reset();
    if (held_) changedWhileHeld_ = true;
}

// The hold is one flag, not a count: holds must not be nested, as the end of the inner one would
// end the outer one too.
CErrors::AnnouncementsHeld::AnnouncementsHeld(CErrors& errors) : errors_(errors) {
    errors_.held_ = true;
    errors_.changedWhileHeld_ = false;
}

void CErrors::AnnouncementsHeld::Release() {
    if (!errors_.held_) return;
    // Lifted before Changed goes out, so that changes made by its handlers are announced one by
    // one again. A second Release finds the flag down and does nothing.
    errors_.held_ = false;
    if (!std::exchange(errors_.changedWhileHeld_, false)) return;
    errors_.events.Changed.Raise();
}

// Ends the hold without raising Changed: whoever wants listeners told must call Release first.
CErrors::AnnouncementsHeld::~AnnouncementsHeld() { errors_.held_ = false; }

void CErrors::Clear() {
    // The count is taken once, so a handler that adds findings cannot keep the loop running. Of A,
    // B, C the first Remove(1) takes A and moves C to the front, then C goes, then B. On a list
    // emptied early Remove(1) does nothing.
    const std::int32_t count = Count();
    for (std::int32_t i = 0; i < count; ++i) Remove(1);
}

std::shared_ptr<CError> CErrors::Item(std::int32_t index) const {
    if (index < 1 || index > Count()) return nullptr;
    return entries_[static_cast<size_t>(index - 1)];
}

std::int32_t CErrors::Find(const std::string& cell, const std::string&, ERROR_TYPE ErrorType,
                           const std::string& Section) const {
    return IndexOf(cell, ErrorType, Section);
}

std::int32_t CErrors::IndexOf(const std::string& cell, ERROR_TYPE ErrorType,
                              const std::string& Section) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const CError& entry = *entries_[i];
        // The type first: it tells most findings apart without comparing a text.
        if (entry.ErrorType() == ErrorType && entry.cell() == cell && entry.Section() == Section)
            return static_cast<std::int32_t>(i + 1);
    }
    return -1;
}

void CErrors::TakeListedTypes() const {
    listedTypes_ = 0;
    for (const auto& entry : entries_) listedTypes_ |= TypeBit(entry->ErrorType());
    // Kept beside the set because a listed finding can change its type without the list knowing;
    // the set holds only while this number is current.
    listedTypesRevision_ = CError::TypeRevision();
}

bool CErrors::Exists(const std::string& cell, const std::string& ErrorMessage, ERROR_TYPE ErrorType,
                     const std::string& Section) const {
    return Find(cell, ErrorMessage, ErrorType, Section) != -1;
}

void CErrors::ModifiedFlag(int index, bool value) {
    // Unlike Item, which answers a bad index with null, the flags throw.
    if (!IsFlagIndex(index)) throw platform::Error(platform::kErrSubscript);
    modified_[static_cast<size_t>(index)] = value;
}

bool CErrors::ModifiedFlag(int index) const {
    if (!IsFlagIndex(index)) throw platform::Error(platform::kErrSubscript);
    return modified_[static_cast<size_t>(index)];
}

}  // namespace Quorvan93
