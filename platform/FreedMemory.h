#pragma once
// What the process does with the memory it lets go.

namespace platform {

// Keeps the memory a statement lets go in the process, for the next statement read or made, and
// takes large blocks from that same memory rather than mapping each afresh. By default the
// allocator hands the top of its heap back to the system whenever a statement goes, and maps
// every block over 128 KB anew; each page of that memory then costs a fault when it is touched
// again, and on a busy machine those faults cost a read of a large statement as much as the read
// itself. Called first in every process that reads statements or setups.
void KeepFreedMemory();

}  // namespace platform
