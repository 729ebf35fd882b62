#include "data/cells/ErrorMessages.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/cells/Findings.h"
#include "platform/Error.h"

namespace Quorvan93 {

namespace {

constexpr long kErrResourceNotFound = 326;

// The rows' texts by id, from the lowest id on, empty where no row has one: the checks ask for
// a text each time they make a finding, without a search. A message several rows carry is one
// text.
struct TextsById {
    int first = 0;
    std::vector<std::string> texts;
    std::vector<bool> held;
};

const TextsById& Texts() {
    static const TextsById byId = [] {
        TextsById table;
        int last = 0;
        table.first = std::numeric_limits<int>::max();
        for (const Finding& row : FindingRows()) {
            for (const FindingMessage& message : row.messages) {
                table.first = std::min(table.first, message.id);
                last = std::max(last, message.id);
            }
        }
        const auto size = static_cast<size_t>(std::max(last - table.first + 1, 0));
        table.texts.resize(size);
        table.held.resize(size);
        for (const Finding& row : FindingRows()) {
            for (const FindingMessage& message : row.messages) {
                const auto index = static_cast<size_t>(message.id - table.first);
                table.texts[index] = std::string(message.text);
                table.held[index] = true;
            }
        }
        return table;
    }();
    return byId;
}

}  // namespace

const std::string& ErrorMessageText(int id) {
    const TextsById& table = Texts();
    const long index = static_cast<long>(id) - table.first;
    if (index < 0 || index >= static_cast<long>(table.texts.size()) ||
        !table.held[static_cast<size_t>(index)])
        throw platform::Error(kErrResourceNotFound,
                              "Resource with identifier '" + std::to_string(id) + "' not found");
    return table.texts[static_cast<size_t>(index)];
}

}  // namespace Quorvan93
