#pragma once
// Help at a topic is the page Help/topic-<n>.html of the program folder, shown by whatever the
// desktop opens such a page with. No pages ship with the program, and a desktop may have
// nothing to open one: either way the user who asked for help is told so in one box naming the
// page, rather than seeing nothing happen.

#include <filesystem>
#include <functional>

namespace platform {

class Ui;

std::filesystem::path HelpPage(int topic);

// Shows the topic's page with `open`, which answers whether something took the page; a page
// that is missing is not offered to `open`. The box, when one is due, goes to `ui`.
void OpenHelpPage(int topic, Ui& ui,
                  const std::function<bool(const std::filesystem::path& page)>& open);

}  // namespace platform
