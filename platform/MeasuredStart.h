#pragma once
// Whether the program is started to have its start measured (the benchmarks set
// QUORVAN_QUIT_AFTER_FIRST_PAINT, to any value): it then ends once the statement is first
// painted.

namespace platform {

bool IsStartMeasured();

}  // namespace platform
