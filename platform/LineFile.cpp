#include "platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/Cp1252.h"

namespace platform {

LineReader::~LineReader() { Close(); }

bool LineReader::Open(const std::filesystem::path& path) {
    Close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    file_ = std::fopen(path.c_str(), "rb");
    return file_ != nullptr;
}

std::optional<std::string> LineReader::ReadLine() {
    if (!file_) return std::nullopt;
    std::string bytes;
    int c = std::fgetc(file_);
    if (c == EOF) return std::nullopt;
    for (; c != EOF; c = std::fgetc(file_)) {
        if (c == '\n') break;
        if (c == '\r') {
            int next = std::fgetc(file_);
            if (next != '\n' && next != EOF) std::ungetc(next, file_);
            break;
        }
        bytes += static_cast<char>(c);
    }
    return Cp1252ToUtf8(bytes);
}

void LineReader::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

namespace {

// The file a name stands for: a symbolic link is followed, through further links (a relative
// one from its own folder), to the name at its end, which need not exist yet. Empty, with
// errno ELOOP, for a chain of links that does not end.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    constexpr int kMaxLinks = 40;  // the system's own limit on a chain of links
    for (int link = 0; link < kMaxLinks; ++link) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    errno = ELOOP;
    return {};
}

// The permission bits the written file gets: the old file's, or, for a new file, those any
// file of this user gets. Where it can, the new file keeps the old one's owner and group too,
// so that the bits mean for them what they meant before.
bool TakeOverAttributes(int fd, const std::filesystem::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        // Only a privileged user may give a file away; where that fails the bits alone stay.
        [[maybe_unused]] const int kept = ::fchown(fd, old.st_uid, old.st_gid);
        return ::fchmod(fd, old.st_mode & 0777) == 0;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

}  // namespace

LineWriter::~LineWriter() { Discard(); }

void LineWriter::Fail() {
    if (!failed_) errorNumber_ = errno;
    failed_ = true;
}

bool LineWriter::Open(const std::filesystem::path& target) {
    Discard();
    failed_ = false;
    errorNumber_ = 0;
    target_ = FollowLinks(target);
    if (target_.empty()) {
        Fail();
        return false;
    }
    std::string pattern =
        (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) {
        Fail();
        return false;
    }
    temporary_ = pattern;
    file_ = fdopen(fd, "wb");
    if (!file_) {
        Fail();
        ::close(fd);
        Discard();
        return false;
    }
    return true;
}

void LineWriter::Write(const std::string& text) {
    if (!file_) {
        failed_ = true;
        return;
    }
    const std::string bytes = Utf8ToCp1252(text);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void LineWriter::WriteLine(const std::string& text) { Write(text + "\r\n"); }

bool LineWriter::Commit() {
    if (!file_) return false;
    if (!failed_ && (std::fflush(file_) != 0 || !TakeOverAttributes(fileno(file_), target_) ||
                     ::fsync(fileno(file_)) != 0))
        Fail();
    if (std::fclose(file_) != 0) Fail();
    file_ = nullptr;
    if (!failed_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) Fail();
    if (failed_) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void LineWriter::Discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
        temporary_.clear();
    }
}

}  // namespace platform
