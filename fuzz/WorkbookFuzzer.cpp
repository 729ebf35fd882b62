// Feeds arbitrary bytes to the reader of older setup workbooks as a workbook file, and reads
// everything of it the upgrader would: every worksheet, every name on each of them and the
// cells of each range as far as the upgrader walks a list.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/workbook/Workbook.h"

namespace {

using namespace platform::workbook;

// Ten empty cells end a list; a longer walk would only time the fuzzer out on huge empty areas.
constexpr int kEmptiesEndingAList = 10;

void WalkRange(const Range& range) {
    int empties = 0;
    for (std::int32_t i = 1; i <= range.Count() && empties < kEmptiesEndingAList; ++i) {
        try {
            empties = range.Cells(i).Text().empty() ? empties + 1 : 0;
        } catch (const platform::Error&) {
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    try {
        const Workbook book =
            Workbook::FromBytes(std::string_view(reinterpret_cast<const char*>(bytes), size));
        const auto names = book.Names();
        for (const auto& sheetName : book.WorksheetNames()) {
            const Worksheet sheet = book.Worksheets(sheetName);
            (void)sheet.Cells(7, 29).kind;
            for (const auto& name : names) {
                try {
                    WalkRange(sheet.GetRange(name));
                } catch (const platform::Error&) {
                }
            }
        }
    } catch (const platform::Error&) {
    }
    return 0;
}
