#pragma once
// Text files read a line at a time, in Windows-1252 with CR LF line ends (a lone CR or LF ends
// a line too). The file is read in large blocks and a line is handed out as a view into the
// block, converted to UTF-8 only when it holds a character outside ASCII, so a reader pays
// nothing per byte beyond finding the line ends.
//
// A file is damaged, and reading stops short of the damage, when its last line has no line
// end (the file was cut short) or a line is longer than any record line can be (a file that is
// not text, or a gigabyte without a line end): memory stays bounded by one block and one line,
// the block holding the whole file only when the file is of a usual size.
//
// A file that begins with the UTF-8 byte order mark, as some editors save text, is read from
// behind the mark, and its lines are taken as the UTF-8 it says they are (a line that is not
// UTF-8 is read in the code page all the same).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileOpening.h"

namespace platform {

class LineReader {
public:
    // Why reading stopped before the end of the file.
    enum class Fault { None, CutShort, LineTooLong, ReadFailed };

    // No record line comes near this: a few dozen fields of at most a few hundred characters.
    static constexpr std::size_t kMaxLineBytes = std::size_t{64} * 1024;
    // A file smaller than this (every setup and data file of a small business) is held whole
    // while it is read, so that reading it again costs no reading.
    static constexpr std::size_t kWholeFileBytes = std::size_t{16} * 1024 * 1024;

    // A reader whose lines may be at most `maxLineBytes` long (no more than kMaxLineBytes), for
    // a file whose every line must fit in a longer line of another file.
    explicit LineReader(std::size_t maxLineBytes = kMaxLineBytes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // False when the file cannot be opened for reading (Refusal says why). Only a regular file
    // is opened, and the open never waits; `pickedBy` says who chose it (FileOpening.h).
    bool Open(const std::filesystem::path& path, PickedBy pickedBy = PickedBy::User);
    // Why the last Open failed; nothing while a file is open.
    const FileRefusal& Refusal() const { return refusal_; }
    bool IsOpen() const { return fd_ >= 0; }
    // The next line as UTF-8 without its line end, valid until the next call; nothing at the
    // end of the file or where the file is damaged (Damage says which).
    std::optional<std::string_view> NextLine();
    // The same as a string of its own.
    std::optional<std::string> ReadLine();
    // Reads on to the end of the file without handing out its lines: true when it ends as
    // reading every line would end it, cleanly; false where that would stop short (Damage says
    // why).
    bool SkipToEnd();
    // The same, handing `take` each line whose first character other than a blank is one of
    // `firsts` (a few characters), as NextLine would hand it out: the few lines of some kinds
    // among many are found without a walk from line to line.
    bool SkipToEnd(std::string_view firsts, const std::function<void(std::string_view)>& take);
    // Starts again at the first line, as if just opened; false when the file cannot be read
    // from its start again.
    bool Rewind();
    // After SkipToEnd, for a file held whole: whether one of its last `count` lines that are not
    // empty passes `test`, which is given each line's bytes as the file holds them (not
    // converted, so only its ASCII is to be trusted), the last line first. Nothing for a file
    // not held whole.
    template <class Test>
    std::optional<bool> AnyOfLastLines(std::size_t count, Test&& test) const {
        if (!holdsWhole_ || !endOfFile_ || dropped_ != 0) return std::nullopt;
        // A CR or an LF ends every line: splitting at each finds every line, and an empty piece
        // between the CR and the LF of each CR LF.
        std::string_view rest(block_.data() + textStart_, end_ - textStart_);
        while (count > 0 && !rest.empty()) {
            const std::size_t end = rest.find_last_of("\r\n");
            const std::string_view line =
                end == std::string_view::npos ? rest : rest.substr(end + 1);
            if (!line.empty()) {
                if (test(line)) return true;
                --count;
            }
            rest = rest.substr(0, end == std::string_view::npos ? 0 : end);
        }
        return false;
    }
    // What stopped the reading short; None while nothing has, and at a clean end.
    Fault Damage() const { return fault_; }
    void Close();

private:
    // Moves the unread bytes to the front and reads more behind them; false on a read error.
    bool Fill();
    // Reads more behind the bytes in the block; false on a read error.
    bool ReadMore();
    // At the file's start: reads at least a byte order mark's length and steps past the mark.
    bool SkipByteOrderMark();
    std::string_view Take(std::size_t length, std::size_t consumed);
    // A line's bytes as UTF-8.
    std::string_view Text(std::string_view bytes);
    // Hands `take` the lines of `lines` (whole lines, each with its line end) that begin with
    // one of `firsts`, as SkipToEnd(firsts, take) says.
    void TakeLinesBeginning(std::string_view firsts, std::string_view lines,
                            const std::function<void(std::string_view)>& take);
    // Puts in `line` the next line when it ends within the plain bytes from begin_ on (see
    // PlainUpTo), which most lines do, and answers true; false otherwise, and nothing is taken.
    bool PlainLine(std::string_view& line);
    // The next line where PlainLine has none: one that ends beyond the plain bytes, holds a
    // character outside ASCII or a lone CR, or must wait for more of the file.
    std::optional<std::string_view> OddLine();

    std::size_t maxLineBytes_;
    int fd_ = -1;
    FileRefusal refusal_;
    std::vector<char> block_;
    std::size_t begin_ = 0;  // the first unread byte
    std::size_t end_ = 0;    // just past the last byte read
    // The bytes from begin_ up to here are plain, when begin_ is below it.
    std::size_t plainEnd_ = 0;
    bool endOfFile_ = false;
    // The block was made large enough to hold the whole file.
    bool holdsWhole_ = false;
    // How many bytes of the file's start have been dropped from the block.
    std::size_t dropped_ = 0;
    // Where the first line begins in the file: behind a byte order mark.
    std::size_t textStart_ = 0;
    // The file said it is UTF-8 text.
    bool utf8_ = false;
    Fault fault_ = Fault::None;
    std::string converted_;
};

}  // namespace platform
