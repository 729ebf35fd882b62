// A write past the largest file the process may write (the shell's `ulimit -f`) fails with EFBIG
// and is told with its cause, as a full disk is, with nothing half-written left behind. By
// default the system ends the process instead (SIGXFSZ), without a word, leaving a temporary
// where the write stopped. So every program that links this library ignores that signal from
// its start, before anything it runs can write: the programs, their tools and the tests alike.
#include <csignal>

namespace platform {

namespace {

struct WritesPastTheSizeLimitFail {
    WritesPastTheSizeLimitFail() noexcept { std::signal(SIGXFSZ, SIG_IGN); }
};

const WritesPastTheSizeLimitFail kWritesPastTheSizeLimitFail;

}  // namespace

}  // namespace platform
