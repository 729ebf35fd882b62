#pragma once
// A write under the largest file a process may write (the shell's `ulimit -f`), run in a child
// process that keeps the signal settings the program gave itself: where the program had left the
// system's default, the write past the limit ends the child, and the test says so rather than
// ending itself.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

namespace testsupport {

// What `body` answered in a child process whose largest file is `bytes`, or how the child ended
// where it did not end by itself ("ended by signal 25").
inline std::string InAChildUnderFileSizeLimit(rlim_t bytes,
                                              const std::function<std::string()>& body) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string answer = body();
        // The pipe is no file: the limit does not cut it.
        for (std::size_t at = 0; at < answer.size();) {
            const ssize_t written = ::write(pipe[1], answer.data() + at, answer.size() - at);
            if (written <= 0) break;
            at += static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string answer;
    char block[4096];
    for (ssize_t got; (got = ::read(pipe[0], block, sizeof block)) > 0;)
        answer.append(block, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return "no child";
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "ended with status " + std::to_string(WEXITSTATUS(status));
    return answer;
}

}  // namespace testsupport
