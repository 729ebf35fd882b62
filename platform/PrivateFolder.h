#pragma once
// A folder of the user's own that no other user may read, write or replace, for a file of the
// user's kept in a shared place (the temporary folder): there no other user can lay a file, a
// symbolic link or a named pipe at the file's name.

#include <filesystem>
#include <string>

namespace platform {

// Makes `folder` with mode 0700 when it is missing, and checks what stands there: a folder of
// the user's own that others may use is made private again. Answers why it cannot be used,
// naming it ("the folder ... belongs to another user", "... is a symbolic link, not a
// folder"); empty when it can.
std::string MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace platform
