#include "platform/SharedFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/LinkFollowing.h"

namespace platform {

namespace {

// The words of a file not taken for what another user laid in a shared folder, after "it":
// what the name is, where it is that file, or what it leads to, then why.
std::string Told(const std::filesystem::path& path, const std::filesystem::path& file,
                 const std::string& why) {
    if (file == path) return "is " + why;
    return WhereItLeads(path, file) + ", " + why;
}

}  // namespace

bool IsFileTaken(uid_t user, uid_t fileOwner, uid_t folderOwner, mode_t folderMode) {
    // A file laid at a name is trusted exactly as a link laid there would be followed.
    return IsLinkFollowed(user, fileOwner, folderOwner, folderMode);
}

std::filesystem::path FolderHolding(const std::filesystem::path& file) {
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(file, ec);
    return (ec ? file : canonical).parent_path();
}

std::string UnfollowedLinkCause(const std::filesystem::path& path,
                                const std::filesystem::path& link) {
    const std::string why = "another user's symbolic link in the shared folder " +
                            link.parent_path().string() +
                            ", which is not followed: there any user may lay a link that leads "
                            "to a file of yours";
    if (link == path) return "is " + why;
    return "leads through " + link.string() + ", " + why;
}

std::string OthersFileCause(const std::filesystem::path& path, const std::filesystem::path& file,
                            const std::filesystem::path& folder) {
    return Told(path, file,
                "another user's file in the shared folder " + folder.string() +
                    ", where only its owner may replace it");
}

std::string UnfollowedLinkRefusal(const std::filesystem::path& path) {
    const auto link = UnfollowedLink(path);
    return link.empty() ? std::string() : UnfollowedLinkCause(path, link);
}

std::string OthersFileRefusal(const std::filesystem::path& path, uid_t fileOwner,
                              PickedBy pickedBy) {
    if (pickedBy == PickedBy::User) return {};
    const auto followed = FollowLinks(path);
    const auto file = followed.empty() ? path : followed;
    const auto folder = FolderHolding(file);
    const uid_t user = ::geteuid();
    struct stat folderStatus {};
    // A folder that cannot be looked at is taken as a shared one: doubt takes no file but the
    // user's own.
    const bool taken = ::stat(folder.empty() ? "." : folder.c_str(), &folderStatus) == 0
                           ? IsFileTaken(user, fileOwner, folderStatus.st_uid, folderStatus.st_mode)
                           : fileOwner == user;
    return taken ? std::string() : OthersFileCause(path, file, folder);
}

}  // namespace platform
