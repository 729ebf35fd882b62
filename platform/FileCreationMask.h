#pragma once
// The bits the system takes away from every new file of this process (its umask), read without
// changing it: setting the mask to learn it would leave it changed, for an instant, for every
// thread of the process that makes a file meanwhile.

#include <sys/types.h>

namespace platform {

// The process's umask, as the system tells it (the "Umask:" line of /proc/self/status); where
// that cannot be read, 077, so that a new file is never opened to more users than it should be.
mode_t FileCreationMask();

}  // namespace platform
