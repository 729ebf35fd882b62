// The recalculation of the cells that depend on a changed cell, and the stored 1H amounts.
#include "data/model/CData.h"

namespace Quorvan93 {

void CData::OnValueUpdate(std::string& cell) { events.Updated.Raise(cell); }
void CData::Update1H() {}

}  // namespace Quorvan93
