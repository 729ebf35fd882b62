#pragma once
// Sets a flag for the life of a scope and clears it on every way out, errors included: the
// guards against re-entry (a click being handled, rules being run) must never stay set.

namespace platform {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace platform
