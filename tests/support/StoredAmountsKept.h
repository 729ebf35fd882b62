#pragma once
// The rule every setup written over an existing one keeps: each stored 1H amount (P0 line) of
// the file it replaces is written again as it stood, but for those of the statement's own
// period where it set an amount, whose line takes their place.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Date.h"

namespace testsupport {

// The P0 lines of `before` (a setup's bytes as they stood) that `after` (the bytes written over
// it) lacks, leaving out those of a date `replaced` answers true for. Lines end at CR, LF or
// both, as the reader ends them; a P0 line holding a character outside ASCII is passed by, its
// bytes being the encoding's to decide.
std::vector<std::string> StoredAmountsLost(
    std::string_view before, std::string_view after,
    const std::function<bool(const platform::Date&)>& replaced);

}  // namespace testsupport
