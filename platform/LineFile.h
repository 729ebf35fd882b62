#pragma once
// Text files read and written a line at a time, in Windows-1252 with CR LF line ends (the
// reader is in LineReader.h). A writer writes into a temporary file beside its target and puts
// it in place only when the whole file is written, so a failure never leaves a half-written file
// behind. The new file keeps the old one's owner (where the writer may give it), group and
// permission bits, and a target that is a symbolic link has the file it points to replaced, the
// link staying as it was (so has a target whose folder is reached through a link), unless the way
// goes through another user's link in a shared folder, which is not followed (LinkFollowing.h).
// Only a regular file is replaced: a device, a named pipe or a socket is left as it is, and the
// write fails.
//
// What is written reads back as it was written. A file whose text the code page can carry is
// written in it, byte for byte as ever; one that holds a character the code page lacks (a name
// read from a file marked as UTF-8) is written as UTF-8 behind the byte order mark, which the
// reader takes, the lines written before that character included. A line longer than the reader
// takes (LineReader::kMaxLineBytes, as written) fails the write, so that no file is put in place
// that its reader would refuse.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Error.h"
#include "platform/FileSaver.h"
#include "platform/LineReader.h"

namespace platform {

class LineWriter {
public:
    LineWriter() = default;
    // A writer that was not committed discards its temporary file.
    ~LineWriter() = default;
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    // Starts a new temporary file in the folder of the file the target stands for (a symbolic
    // link followed to its end; FileSaver.h). False when it cannot be created, when what stands
    // at the target is no regular file nor folder (ErrorNumber EEXIST), when a link on the way
    // is not followed (EACCES) or when the target's name is longer than its file system takes
    // (ENAMETOOLONG); a folder fails at Commit.
    bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return file_.IsOpen(); }
    // Writes the text and CR LF. A failed write is remembered and makes Commit fail.
    void WriteLine(const std::string& text);
    // Writes the text without a line end.
    void Write(const std::string& text);
    // What was written so far, as the file will hold it; false where it cannot be read back
    // (the write failed).
    bool WrittenSoFar(std::string& bytes);
    // What may be done with the file once it is in place.
    using Access = FileSaver::Access;
    // Finishes the file and puts it in place of the target, with the owner, group and bits of
    // the file it replaces (less the write bits where `access` says ReadOnly). True only when
    // every write succeeded and the file is in place; on failure the target is untouched. Where
    // the file system refuses the owner or the bits, the file is put in place all the same.
    bool Commit(Access access = Access::AsBefore);
    // Drops what was written; the target is untouched.
    void Discard();
    // The system's error number of the first failure (ENOSPC for a full disk, EFBIG past the
    // largest file the process may write or for a line too long); 0 while none.
    int ErrorNumber() const { return file_.ErrorNumber(); }
    // Whether the write failed for a line longer than the reader takes.
    bool LineTooLong() const { return lineTooLong_; }
    // The error of the failure, naming the file and why (FileSaver::Failure; a line too long
    // told as such).
    Error Failure(long otherwise) const;

private:
    FileSaver file_;
    // What is written and not yet handed to the file, gathered so that the file is written in
    // blocks rather than a line at a time.
    std::string pending_;
    // The file is being written as UTF-8 behind its mark.
    bool utf8_ = false;
    // The bytes of the line being written, so far.
    std::size_t lineBytes_ = 0;
    bool lineTooLong_ = false;

    bool Failed() const { return file_.ErrorNumber() != 0; }
    void WriteBytes(std::string_view bytes);
    // Hands what is gathered to the file.
    void WritePending();
    // Counts the bytes into the lines they end or begin; fails the write at a line too long.
    void CountLineBytes(std::string_view bytes);
    // Writes what was written so far again, as UTF-8 behind the mark, and the rest after it.
    void BecomeUtf8();
};

}  // namespace platform
