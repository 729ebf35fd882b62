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
    // The links to one code: the first one's 0-based place, which answers Find at once, and
    // how many there are (a file may repeat one link thousands of times). A slot of an open
    // table, by the hash of the code and its record code; a count of 0 is an empty slot. The
    // codes themselves are those of the first link: a list of every income account kept a
    // string and a vector of places for each link.
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    static bool IsKnown(const CLink& link);
    static std::uint64_t HashOf(const CLink& link);
    static bool HasCode(const CLink& link, const std::string& code, const std::string& Section);
    bool Build(const Links& links);
    void Add(const Links& links);
    // Notes the link at `place`, the last of its code so far.
    void Note(const Links& links, std::size_t place);
    // The slot of the links to the code of `links[place]`'s record, or the empty slot where it
    // would go.
    std::size_t SlotOf(const Links& links, const CLink& link) const;
    std::size_t SlotOf(const Links& links, std::uint64_t hash, const std::string& code,
                       const std::string& Section) const;
    void Empty(std::size_t slot);
    void Grow();

    bool usable_ = true;
    bool built_ = false;
    std::uint64_t revision_ = 0;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

}  // namespace Quorvan93
