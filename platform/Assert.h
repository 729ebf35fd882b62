#pragma once
// The program's own assertions: a condition its own code keeps whatever a file or a user does
// (a cell the program names from its own tables is a cell of every statement; a check has its
// row). A failed one is a programmer's error, never an answer of the member's own.
// What a file or a user can bring about is a platform::Error, never an assertion: the fuzzers
// feed hostile files to a build where an assertion stops them.
//
// Where the program is tested (the debug build and the fuzz build), a failed assertion writes
// its condition, file and line to the standard error and aborts, so the run stops where the
// fault is. In a release build the user must not lose work to it: it throws the run-time error
// `number` (91, "Object variable or With block variable not set", for an object that is not
// there), which the nearest guard takes as any error: the error box under the member's tag and
// its neutral result, or a quiet guard's answer, as before there was an assertion.

namespace platform {

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line, long number);

// Whether a failed assertion stops the run in this build, or throws.
bool AssertionsStop();

}  // namespace platform

// A macro, for the condition's text, file and line.
#define QUORVAN_ASSERT(condition, number) \
    ((condition) ? static_cast<void>(0)   \
                 : ::platform::FailAssertion(#condition, __FILE__, __LINE__, (number)))
