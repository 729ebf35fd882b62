#pragma once
// A file system that refuses to change a file's mode (a network share, a removable disk), for
// the code that runs in `body`: it runs on a thread of its own, where the system answers every
// change of mode with EPERM, by a name (chmod) or, with `byDescriptorToo`, by an open file
// (fchmod) as well. Everything else goes on as ever; the thread's refusal ends with it. Answers
// false, without running `body`, where the system lets no thread refuse itself calls.

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <thread>
#include <vector>

namespace testsupport {

template <class Body>
bool WithModeChangesRefused(bool byDescriptorToo, Body&& body) {
#if defined(__x86_64__)
    constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#else
    constexpr unsigned kArchitecture = 0;
#endif
    if (kArchitecture == 0) return false;
    // fchmodat2, which newer C libraries call, has the same number everywhere.
    constexpr unsigned kFchmodat2 = 452;
    std::vector<unsigned> refused{SYS_fchmodat, kFchmodat2};
#ifdef SYS_chmod
    refused.push_back(SYS_chmod);
#endif
    if (byDescriptorToo) refused.push_back(SYS_fchmod);
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const unsigned call : refused) {
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    bool ran = false;
    std::thread refusing([&] {
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0)
            return;
        ran = true;
        body();
    });
    refusing.join();
    return ran;
}

}  // namespace testsupport
