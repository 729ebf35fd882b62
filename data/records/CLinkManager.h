#pragma once
// The link messenger: every link list reports its link changes through the one messenger of
// its link set, whose handler runs the link rules and announces the change.

#include <string>

#include "platform/Event.h"

namespace Quorvan93 {

class CLinkManager {
public:
    struct Events {
        platform::Event<std::string, std::string, std::string> Update;
    } events;

    // Raises Update with these three texts and returns when its handler has returned.
    void Update(std::string cell, std::string code, std::string Section) {
        events.Update.Raise(cell, code, Section);
    }
};

}  // namespace Quorvan93
