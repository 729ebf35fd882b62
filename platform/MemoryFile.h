#pragma once
// A file held in memory alone, for a writer that takes a file only by its name and tells
// nothing of its own writes' failures (Qt's PDF writer): it writes here, by a name that leads to
// this file and nowhere else, and what it wrote is then read back whole, to be checked and put
// in the file it belongs in by a writer that checks every byte (NewFile.h).

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class MemoryFile {
public:
    // An empty file; IsOpen is false where the system makes none (ErrorNumber says why).
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int ErrorNumber() const { return errorNumber_; }
    // A name that leads to this file while it is open here.
    std::filesystem::path Name() const;
    // What it holds; nothing where it cannot be read.
    std::optional<std::string> Bytes() const;
    // Whether it holds as much as the largest file the process may write (a memory file counts
    // as any file), where the writer's writes stopped, refused (EFBIG).
    bool ReachedSizeLimit() const;

private:
    int descriptor_ = -1;
    int errorNumber_ = 0;
};

}  // namespace platform
