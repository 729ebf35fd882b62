/*
 * Ends a failed assertion in the one way fixed when the program is built: an abort or a thrown
 * Error.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Error.h"

namespace platform {

namespace {

// Set by the build (platform/CMakeLists.txt).
#ifdef QUORVAN_ASSERTS_STOP
constexpr bool kAssertionsStop = true;
#else
constexpr bool kAssertionsStop = false;
#endif

}  // namespace

void FailAssertion(const char* condition, const char* file, int line, long number) {
    if (kAssertionsStop) {
        std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, file, line);
        std::abort();
    }
    // Only the number travels with the exception; the condition, file and line are dropped here.
    throw Error(number);
}

bool AssertionsStop() { return kAssertionsStop; }

}  // namespace platform
