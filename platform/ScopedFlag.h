#pragma once
// Sets a flag for the life of a scope and puts back the value it found on every way out, errors
// included: the guards against re-entry (a click being handled, rules being run, a box's own
// text being set) must never stay set, and one set inside another stays set until the outer
// scope ends.

namespace platform {

class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = saved_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool saved_;
};

}  // namespace platform
