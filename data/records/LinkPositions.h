#pragma once
// Where a link list's links stand, by record code and universal code, so that a list of
// thousands of links (every income account at T1) finds one without walking them all: the
// first position of a code is what the walk would find.
//
// It holds while the records keep their codes: after any record's universal code changed
// (RecordRevisions.h) it is built again on the next question. Records of a class it does not
// know, whose codes might change unseen, leave the questions to the walk until the list is
// emptied.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quorvan93 {

class CLink;

class LinkPositions {
public:
    using Links = std::vector<std::shared_ptr<CLink>>;

    // The list has no link.
    void Clear();
    // The links were reordered or one of them changed its record.
    void Forget() { built_ = false; }
    // A link was appended to `links`. Inline where nothing is built: every loaded link is
    // appended, and most lists are never asked.
    void Appended(const Links& links) {
        if (built_) Add(links);
    }
    // The link at `position` (0-based) is about to leave, the last link taking its place.
    void Removing(const Links& links, std::size_t position);
    // The first position (1-based) of a link to the record of that code and record code, or
    // -1; nothing when the walk must answer.
    std::optional<std::int16_t> Find(const Links& links, const std::string& code,
                                     const std::string& Section);

private:
    static std::string Key(const CLink& link);
    static std::string Key(const std::string& code, const std::string& Section);
    static bool IsKnown(const CLink& link);
    bool Build(const Links& links);
    void Add(const Links& links);

    bool usable_ = true;
    bool built_ = false;
    std::uint64_t revision_ = 0;
    // The 0-based places of the links to each code, in ascending order: the first answers Find
    // at once, however many links share the code (a file may repeat one link thousands of times).
    std::unordered_map<std::string, std::vector<std::size_t>> positions_;
};

}  // namespace Quorvan93
