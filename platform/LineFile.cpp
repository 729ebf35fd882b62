#include "platform/LineFile.h"

#include <algorithm>
#include <cerrno>

#include "platform/Cp1252.h"
#include "platform/FileErrors.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// What is gathered before it goes to the file.
constexpr std::size_t kBlockBytes = 65536;

}  // namespace

bool LineWriter::Open(const std::filesystem::path& target) {
    pending_.clear();
    utf8_ = lineTooLong_ = false;
    lineBytes_ = 0;
    return file_.Open(target);
}

void LineWriter::Write(const std::string& text) {
    if (!file_.IsOpen()) {
        file_.Fail(EBADF);
        return;
    }
    // A write that failed is not put in place: nothing more need go into it.
    if (Failed()) return;
    if (!utf8_ && !FitsCp1252(text)) BecomeUtf8();
    if (utf8_)
        WriteBytes(text);
    else
        WriteBytes(Utf8ToCp1252(text));
}

void LineWriter::WriteBytes(std::string_view bytes) {
    CountLineBytes(bytes);
    if (Failed()) return;
    pending_.append(bytes);
    if (pending_.size() >= kBlockBytes) WritePending();
}

void LineWriter::WritePending() {
    file_.Write(pending_);
    pending_.clear();
}

void LineWriter::CountLineBytes(std::string_view bytes) {
    // A CR or an LF ends a line for the reader, as CR LF does.
    for (;;) {
        const std::size_t end = bytes.find_first_of("\r\n");
        lineBytes_ += std::min(end, bytes.size());
        if (lineBytes_ > LineReader::kMaxLineBytes && !lineTooLong_) {
            lineTooLong_ = true;
            file_.Fail(EFBIG);
        }
        if (end == std::string_view::npos) return;
        lineBytes_ = 0;
        bytes.remove_prefix(end + 1);
    }
}

void LineWriter::BecomeUtf8() {
    utf8_ = true;
    WritePending();
    std::string written;
    if (!file_.WrittenSoFar(written) || !file_.StartOver()) return;
    // Every byte of the code page stands for one character, so the text goes over whole.
    lineBytes_ = 0;
    pending_.assign(kUtf8Mark);
    WriteBytes(Cp1252ToUtf8(written));
}

void LineWriter::WriteLine(const std::string& text) { Write(text + "\r\n"); }

bool LineWriter::WrittenSoFar(std::string& bytes) {
    if (!file_.IsOpen() || Failed()) return false;
    WritePending();
    return file_.WrittenSoFar(bytes);
}

bool LineWriter::Commit(Access access) {
    if (!file_.IsOpen()) return false;
    if (!Failed()) WritePending();
    pending_.clear();
    return file_.Commit(access);
}

void LineWriter::Discard() {
    pending_.clear();
    file_.Discard();
}

Error LineWriter::Failure(long otherwise) const {
    if (lineTooLong_) return LineTooLongToRead(file_.Path());
    return file_.Failure(otherwise);
}

}  // namespace platform
