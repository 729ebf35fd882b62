#include "platform/LineReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "platform/Cp1252.h"
#include "platform/FileOpening.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// Large enough for the longest line allowed and its line end, with room to spare, so that a
// block always holds a whole line.
constexpr std::size_t kBlockBytes = 4 * LineReader::kMaxLineBytes;

// What one pass over a line's bytes finds: whether any is outside ASCII, and whether a CR
// stands anywhere but at its end. Almost every line is ASCII and ends in CR LF, so the bytes are
// looked at eight at a time, without stopping early.
struct LineBytes {
    bool ascii;
    bool innerCr;
};

LineBytes Scan(std::string_view bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    std::uint64_t seen = 0;
    std::uint64_t cr = 0;
    const std::size_t inner = bytes.empty() ? 0 : bytes.size() - 1;
    std::size_t i = 0;
    for (; i + 8 <= inner; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        seen |= word;
        // A byte of `x` is 0 (here: the byte was a CR) exactly where this leaves its high bit.
        const std::uint64_t x = word ^ (kOnes * '\r');
        cr |= (x - kOnes) & ~x & kHighs;
    }
    for (; i < inner; ++i) {
        seen |= static_cast<unsigned char>(bytes[i]);
        cr |= bytes[i] == '\r' ? 1 : 0;
    }
    if (!bytes.empty()) seen |= static_cast<unsigned char>(bytes.back());
    return {(seen & kHighs) == 0, cr != 0};
}

// Where the stretch of plain bytes from `from` on ends, short of `end`: bytes that are all ASCII,
// each CR followed by an LF (the line ends of almost every file). A line that ends within it is
// handed out as it stands, without looking at its bytes again. The bytes are looked at in
// chunks, many bytes at a time; the stretch ends before the first chunk that holds anything
// else, or that ends where the bytes read end (its last CR cannot be judged).
std::size_t PlainUpTo(const char* bytes, std::size_t from, std::size_t end) {
    std::size_t i = from;
#if defined(__SSE2__) || defined(_M_X64)
    // Each byte is compared with CR, and the byte after it with LF, sixteen at a time.
    constexpr std::size_t kChunk = 16;
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const auto load = [&](std::size_t at) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
    };
    for (; i + kChunk < end; i += kChunk) {
        const __m128i here = load(i);
        const __m128i after = load(i + 1);
        const int high = _mm_movemask_epi8(here);
        const int loneCr = _mm_movemask_epi8(_mm_cmpeq_epi8(here, cr)) &
                           ~_mm_movemask_epi8(_mm_cmpeq_epi8(after, lf));
        if ((high | loneCr) != 0) break;
    }
#else
    // The compiler checks the bytes of a chunk many at a time.
    constexpr std::size_t kChunk = 64;
    for (; i + kChunk < end; i += kChunk) {
        unsigned char high = 0;
        unsigned char loneCr = 0;
        for (std::size_t k = i; k < i + kChunk; ++k) {
            high |= static_cast<unsigned char>(bytes[k]);
            loneCr |= static_cast<unsigned char>((bytes[k] == '\r') & (bytes[k + 1] != '\n'));
        }
        if ((high & 0x80) != 0 || loneCr != 0) break;
    }
#endif
    return i;
}

// Whether the first character of the line other than a blank is one of `firsts`.
bool BeginsWithOneOf(std::string_view line, std::string_view firsts) {
    const std::size_t at = line.find_first_not_of(' ');
    return at != std::string_view::npos && firsts.find(line[at]) != std::string_view::npos;
}

// One block kept for the thread's next reader: a read opens several files one after another
// (a data file, then its setup twice), and a block given back to the allocator makes it sweep
// all its caches.
std::vector<char>& SpareBlock() {
    thread_local std::vector<char> spare;
    return spare;
}

}  // namespace

LineReader::LineReader(std::size_t maxLineBytes)
    : maxLineBytes_(std::min(maxLineBytes, kMaxLineBytes)) {}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::filesystem::path& path, PickedBy pickedBy) {
    Close();
    fd_ = OpenToRead(path, refusal_, 0, pickedBy);
    if (fd_ < 0) return false;
    block_.swap(SpareBlock());
    // A file of the usual size is held whole, with a byte to spare so that its end is seen
    // without the block filling up; a larger one passes through the block a part at a time.
    struct stat status {};
    const bool small = ::fstat(fd_, &status) == 0 && status.st_size >= 0 &&
                       static_cast<std::size_t>(status.st_size) < kWholeFileBytes;
    holdsWhole_ = small;
    block_.resize(small ? std::max(kBlockBytes, static_cast<std::size_t>(status.st_size) + 1)
                        : kBlockBytes);
    return true;
}

bool LineReader::Rewind() {
    if (fd_ < 0) return false;
    fault_ = Fault::None;
    begin_ = plainEnd_ = 0;
    // Nothing is read again while the block still holds the file from its first byte.
    if (dropped_ == 0) {
        begin_ = textStart_;
        return true;
    }
    if (::lseek(fd_, 0, SEEK_SET) != 0) {
        fault_ = Fault::ReadFailed;
        return false;
    }
    end_ = dropped_ = 0;
    endOfFile_ = false;
    return true;
}

void LineReader::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    refusal_ = {};
    begin_ = end_ = plainEnd_ = dropped_ = textStart_ = 0;
    endOfFile_ = holdsWhole_ = utf8_ = false;
    fault_ = Fault::None;
    if (SpareBlock().empty()) block_.swap(SpareBlock());
    block_.clear();
    block_.shrink_to_fit();
    converted_.clear();
}

bool LineReader::Fill() {
    // A block holding a file whole keeps the lines taken, while there is room behind them.
    if (begin_ > 0 && (!holdsWhole_ || end_ == block_.size())) {
        std::memmove(block_.data(), block_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        dropped_ += begin_;
        begin_ = 0;
    }
    plainEnd_ = 0;
    if (dropped_ == 0 && end_ == 0) return SkipByteOrderMark();
    return ReadMore();
}

bool LineReader::ReadMore() {
    for (;;) {
        const ssize_t got = ::read(fd_, block_.data() + end_, block_.size() - end_);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) endOfFile_ = true;
        end_ += static_cast<std::size_t>(got);
        return true;
    }
}

bool LineReader::SkipByteOrderMark() {
    do {
        if (!ReadMore()) return false;
    } while (end_ < kUtf8Mark.size() && !endOfFile_);
    utf8_ = std::string_view(block_.data(), end_).starts_with(kUtf8Mark);
    textStart_ = utf8_ ? kUtf8Mark.size() : 0;
    begin_ = textStart_;
    return true;
}

std::string_view LineReader::Take(std::size_t length, std::size_t consumed) {
    const std::string_view bytes(block_.data() + begin_, length);
    begin_ += consumed;
    return Text(bytes);
}

std::string_view LineReader::Text(std::string_view bytes) {
    if (Scan(bytes).ascii || (utf8_ && IsUtf8(bytes))) return bytes;
    converted_ = Cp1252ToUtf8(bytes);
    return converted_;
}

// Defined inline so that NextLine, which hands out every line of a file, takes it in without
// a call.
inline bool LineReader::PlainLine(std::string_view& line) {
    if (begin_ >= plainEnd_) plainEnd_ = PlainUpTo(block_.data(), begin_, end_);
    const char* start = block_.data() + begin_;
    const auto* lf = static_cast<const char*>(std::memchr(start, '\n', plainEnd_ - begin_));
    if (!lf) return false;
    const auto upTo = static_cast<std::size_t>(lf - start);
    // The only CR a plain line may hold is the one of its CR LF.
    const std::size_t length = upTo > 0 && start[upTo - 1] == '\r' ? upTo - 1 : upTo;
    if (length > maxLineBytes_) return false;
    begin_ += upTo + 1;
    line = std::string_view(start, length);
    return true;
}

std::optional<std::string_view> LineReader::NextLine() {
    if (fd_ < 0 || fault_ != Fault::None) return std::nullopt;
    // The line is made into the answer in place: an optional handed on from another one is
    // copied through memory just written in pieces, which holds up the processor on every line.
    std::string_view line;
    if (PlainLine(line)) return std::optional<std::string_view>(std::in_place, line);
    return OddLine();
}

std::optional<std::string_view> LineReader::OddLine() {
    // Bytes after begin_ already known to hold no line end.
    std::size_t searched = 0;
    for (;;) {
        const char* start = block_.data() + begin_;
        const std::size_t unread = end_ - begin_;
        const auto* lf =
            static_cast<const char*>(std::memchr(start + searched, '\n', unread - searched));
        const std::size_t upTo = lf ? static_cast<std::size_t>(lf - start) : unread;
        // The usual line, ending in LF or CR LF with no other CR in it, is found in one pass.
        if (lf && upTo <= maxLineBytes_ + 1) {
            const std::string_view bytes(start, upTo);
            const auto found = Scan(bytes);
            const std::size_t length = bytes.ends_with('\r') ? upTo - 1 : upTo;
            if (!found.innerCr && length <= maxLineBytes_) {
                if (!found.ascii) return Take(length, upTo + 1);
                begin_ += upTo + 1;
                return bytes.substr(0, length);
            }
        }
        const auto* cr =
            static_cast<const char*>(std::memchr(start + searched, '\r', upTo - searched));
        const std::size_t length = cr ? static_cast<std::size_t>(cr - start) : upTo;
        if (length > maxLineBytes_) {
            fault_ = Fault::LineTooLong;
            return std::nullopt;
        }
        if (cr && (length + 1 < unread || endOfFile_)) {
            // CR LF or a lone CR.
            const bool crLf = length + 1 < unread && start[length + 1] == '\n';
            return Take(length, length + (crLf ? 2 : 1));
        }
        if (!cr && lf) return Take(length, length + 1);
        if (endOfFile_) {
            if (unread > 0) fault_ = Fault::CutShort;
            return std::nullopt;
        }
        // A CR at the end of what was read waits for the byte after it.
        searched = cr ? length : unread;
        if (!Fill()) {
            fault_ = Fault::ReadFailed;
            return std::nullopt;
        }
    }
}

bool LineReader::SkipToEnd() { return SkipToEnd({}, nullptr); }

bool LineReader::SkipToEnd(std::string_view firsts,
                           const std::function<void(std::string_view)>& take) {
    while (fd_ >= 0 && fault_ == Fault::None) {
        // Up to the last LF within the limit, every line (a lone CR may split it) is within the
        // limit too, and nothing of it needs looking at but the lines asked for: the lines are
        // passed a window at a time, not one by one.
        const char* start = block_.data() + begin_;
        const std::size_t unread = end_ - begin_;
        const auto* lf =
            static_cast<const char*>(::memrchr(start, '\n', std::min(unread, maxLineBytes_ + 1)));
        if (lf) {
            const std::size_t window = static_cast<std::size_t>(lf - start) + 1;
            if (take) TakeLinesBeginning(firsts, {start, window}, take);
            begin_ += window;
            continue;
        }
        // The end of what was read, or of the file, or a line near the limit: read as a line.
        const auto line = NextLine();
        if (!line) break;
        if (take && BeginsWithOneOf(*line, firsts)) take(*line);
    }
    return fault_ == Fault::None;
}

void LineReader::TakeLinesBeginning(std::string_view firsts, std::string_view lines,
                                    const std::function<void(std::string_view)>& take) {
    // A line begins at the start of the lines and after each CR or LF. One that begins with one
    // of the characters, or with a blank, is looked at; the rest are passed over many bytes at a
    // time.
    const auto isFirst = [&](char c) { return firsts.find(c) != std::string_view::npos; };
    const auto lookAt = [&](std::size_t lineStart) {
        std::size_t at = lineStart;
        while (at < lines.size() && lines[at] == ' ') ++at;
        if (at == lines.size() || !isFirst(lines[at])) return;
        // Every line of them ends in an LF, so its end is found: the LF, or a CR before it.
        const char* from = lines.data() + at;
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', lines.size() - at));
        const auto* cr =
            static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(lf - from)));
        take(Text(lines.substr(
            lineStart, static_cast<std::size_t>((cr ? cr : lf) - from) + (at - lineStart))));
    };
    lookAt(0);
    const char* bytes = lines.data();
    std::size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
    // Sixteen bytes at a time: where a CR or LF stands, and where one of the characters or a
    // blank; a line is looked at where one of the second follows one of the first, the chunk
    // before's last byte included.
    constexpr std::size_t kChunk = 16;
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i blank = _mm_set1_epi8(' ');
    unsigned endBefore = 0;
    for (; i + kChunk <= lines.size(); i += kChunk) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const auto ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(here, cr), _mm_cmpeq_epi8(here, lf))));
        __m128i wanted = _mm_cmpeq_epi8(here, blank);
        for (const char first : firsts)
            wanted = _mm_or_si128(wanted, _mm_cmpeq_epi8(here, _mm_set1_epi8(first)));
        const auto starts = static_cast<unsigned>(_mm_movemask_epi8(wanted));
        for (unsigned found = starts & ((ends << 1) | endBefore); found != 0; found &= found - 1)
            lookAt(i + static_cast<std::size_t>(__builtin_ctz(found)));
        endBefore = ends >> (kChunk - 1);
    }
    if (i > 0) --i;
#endif
    for (; i + 1 < lines.size(); ++i)
        if ((bytes[i] == '\r' || bytes[i] == '\n') &&
            (isFirst(bytes[i + 1]) || bytes[i + 1] == ' '))
            lookAt(i + 1);
}

std::optional<std::string> LineReader::ReadLine() {
    const auto line = NextLine();
    if (!line) return std::nullopt;
    return std::string(*line);
}

}  // namespace platform
