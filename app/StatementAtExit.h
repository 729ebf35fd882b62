#pragma once
// The statement the program holds when it ends is left to the system, which takes the
// process's memory back whole.

#include <memory>

namespace Quorvan93 {
class CData;
}

namespace Quorvan {

// Keeps `statement` until the process ends; a later call lets go of the one kept before. A
// large statement is tens of thousands of records, each freed on its own when its last holder
// lets go: milliseconds of work at the very end, for memory nobody uses again. Called only
// where the program is ending.
void KeepToProcessEnd(std::shared_ptr<Quorvan93::CData> statement);

}  // namespace Quorvan
