/*
 * Sorts a file's stored 1H lines, one call each, into amounts loaded and lines refused, then tells
 * of the refused in one message, so the telling belongs after the last line is read.
 */
#include "data/model/StoredAmountsRead.h"

#include "data/model/Internal.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

void StoredAmountsRead::Read(std::string_view line, std::int64_t number) {
    if (!Internal::Load(amounts_, line, limit_)) refused_.Add(line, number);
}

void StoredAmountsRead::ShowRefused(const std::string& fileName, OneH oneH) const {
    if (refused_.Empty()) return;
    const char* counted = oneH == OneH::SumOfThoseRead
                              ? "). They have not been read, and 1H does not count them:\r\n"
                              : "). They have not been read; 1H stands as the backup gives it:\r\n";
    // The limit told here is the one Read hands to Load, so message and test cannot drift apart.
    std::string text = "The file " + fileName +
                       " holds stored 1H amounts that are no figure a statement can hold (a "
                       "date and an amount of at most " +
                       platform::FormatNumber(limit_, "$###,###,###,##0") + counted +
                       refused_.Listing();
    // Named, so that it lives until ShowMessage returns.
    platform::DefaultPointer pointer;
    platform::ShowMessage(text);
}

}  // namespace Quorvan93
