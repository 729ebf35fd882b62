#include "platform/LineFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

LineWriter::~LineWriter() { Discard(); }

bool LineWriter::Open(const std::filesystem::path& target) {
    Discard();
    target_ = target;
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    temporary_ = pattern;
    file_ = fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        std::filesystem::remove(temporary_);
        return false;
    }
    failed_ = false;
    return true;
}

void LineWriter::Write(const std::string& text) {
    if (!file_) {
        failed_ = true;
        return;
    }
    const std::string bytes = Utf8ToCp1252(text);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void LineWriter::WriteLine(const std::string& text) { Write(text + "\r\n"); }

bool LineWriter::Commit() {
    if (!file_) return false;
    bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(fileno(file_)) == 0;
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    std::error_code ec;
    if (ok) {
        // Keep the permissions a file of this user would get, not mkstemp's private ones.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        std::filesystem::permissions(temporary_, static_cast<std::filesystem::perms>(0666 & ~mask),
                                     ec);
        std::filesystem::rename(temporary_, target_, ec);
        ok = !ec;
    }
    if (!ok) std::filesystem::remove(temporary_, ec);
    temporary_.clear();
    return ok;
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
