#pragma once
// The bytes this process has read from files so far (the system's own count, `rchar`), so that
// a test bounds how much of a file a read takes by counting it rather than timing it; -1 where
// the system does not say.

#include <fstream>
#include <string>

namespace testsupport {

inline long long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1LL;
}

}  // namespace testsupport
