#pragma once
// A test that needs a file's permission bits to hold runs as root here: while one of these
// lives, the calling thread gives up the capabilities that let root read and write past them,
// so a file of mode 000 cannot be opened, as for any user; made with `ownerRules`, it also gives
// up the one that lets root act as the owner of any file, so another user's file in a folder
// with the sticky bit cannot be replaced. It takes them back at the end. For a user without them
// it changes nothing.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

class WithoutAccessOverride {
public:
    explicit WithoutAccessOverride(bool ownerRules = false) {
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        if (ownerRules) lowered[0].effective &= ~(1U << CAP_FOWNER);
        lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutAccessOverride() {
        if (lowered_) syscall(SYS_capset, &header_, saved_);
    }
    WithoutAccessOverride(const WithoutAccessOverride&) = delete;
    WithoutAccessOverride& operator=(const WithoutAccessOverride&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace testsupport
