#pragma once
// Puts a statement back to an earlier copy of itself, whole or not at all: a copy that fails
// half-way, or that does not give back every link and cell value of the copy, is undone, so
// the statement never stays half restored.

namespace Quorvan93 {
class CData;
}

namespace Quorvan {

// Answers whether `live` now equals `saved`; when not, `live` is as it was before the call.
bool RestoreStatement(Quorvan93::CData& live, const Quorvan93::CData& saved);

// Whether the two statements hold the same links, in the same order, and the same cell values.
bool SameLinksAndValues(const Quorvan93::CData& a, const Quorvan93::CData& b);

}  // namespace Quorvan
