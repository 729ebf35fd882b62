#pragma once
// The container of the binary workbook format: a compound document (a small file system in a
// file) whose stream "Workbook" holds the workbook's records. Read through libgsf.

#include <optional>
#include <string>
#include <string_view>

namespace platform::workbook {

// Streams larger than this are not read: an older setup workbook is a few hundred kilobytes,
// and a damaged directory can claim gigabytes.
inline constexpr std::size_t kMaxStreamSize = std::size_t{32} * 1024 * 1024;

// The bytes of the stream "Workbook"; empty when the bytes are no compound document, it has no
// such stream, or the stream cannot be read whole.
std::optional<std::string> WorkbookStream(std::string_view file);

}  // namespace platform::workbook
