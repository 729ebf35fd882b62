#pragma once
// A call that could wait for good (an open of a named pipe nobody writes) run in a child
// process, so that its test fails rather than holds up the run: the child is killed when it has
// not ended in time.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

namespace testsupport {

// Runs `body` in a child process; answers its result (an exit code, 0 to 255) when it ended
// within `limit`, nothing when it had to be killed.
template <class Body>
std::optional<int> EndsWithin(std::chrono::milliseconds limit, Body&& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body());
    if (child < 0) return std::nullopt;
    constexpr auto kPause = std::chrono::milliseconds(10);
    for (auto waited = std::chrono::milliseconds(0); waited < limit; waited += kPause) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
        std::this_thread::sleep_for(kPause);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

}  // namespace testsupport
