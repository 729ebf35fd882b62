// The needed work of reading a statement (bench/NeededWork.h) as a process of its own, started
// as the main program is on a statement, so that statement_bench can take the floor of the
// program's start the way it takes the program's: arguments, the data file and its setup file.
// The statement is left to the system at the end, as the program leaves its own.

#include <cstdio>
#include <exception>

#include "bench/NeededWork.h"
#include "platform/FreedMemory.h"

int main(int argc, char** argv) {
    platform::KeepFreedMemory();
    if (argc != 3) {
        std::fprintf(stderr, "usage: needed_work DATA-FILE SETUP-FILE\n");
        return 2;
    }
    try {
        const auto* statement = new bench::NeededWork(argv[1], argv[2]);
        return statement->Records() > 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "needed_work: %s\n", error.what());
        return 1;
    }
}
