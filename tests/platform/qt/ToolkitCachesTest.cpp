// The caches of what the program runs (the toolkit's, its font library's) go where the program's
// own files go: in a shared home, never into another user's .cache.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/PrivateFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SharedHome.h"

namespace {

namespace fs = std::filesystem;

using testsupport::kOtherUser;

constexpr const char* kFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// Fontconfig started as the toolkit starts it, on a font folder that has no cache yet, so that
// it writes one where the caches go.
void StartFontconfig(const fs::path& fonts) {
    const std::string text = "<?xml version=\"1.0\"?><fontconfig><dir>" + fonts.string() +
                             "</dir><cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>";
    FcConfig* config = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8*>(text.c_str()), FcTrue));
    EXPECT_TRUE(FcConfigBuildFonts(config));
    FcConfigDestroy(config);
}

bool HoldsAFile(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) return true;
    return false;
}

}  // namespace

// Where the caches go: the user's own .cache in the home; in a shared home where another user
// laid .cache (theirs, or their link to a folder of the user's), or where XDG_CACHE_HOME names
// their folder, a folder of the user's alone in the shared temporary folder, as the lock goes
// there. Fontconfig, started afterwards, writes its cache there, and nothing of the user's is
// made in their folder.
TEST(ToolkitCaches, GoWhereTheProgramsOwnFilesGo) {
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    if (!fs::exists(kFont)) GTEST_SKIP() << kFont << " is not installed";
    const struct Case {
        const char* what;
        // Lays the home out; answers the folder of another user's that must stay empty.
        std::function<fs::path(const testsupport::SharedHome&)> lay;
        bool home;  // the caches stay in the home's .cache
    } cases[] = {
        {"the user's own .cache",
         [](const testsupport::SharedHome& shared) {
             fs::create_directory(shared.home / ".cache");
             return fs::path();
         },
         true},
        {"their .cache, open to all",
         [](const testsupport::SharedHome& shared) {
             fs::create_directory(shared.home / ".cache");
             EXPECT_EQ(::chmod((shared.home / ".cache").c_str(), 0777), 0);
             EXPECT_EQ(::chown((shared.home / ".cache").c_str(), kOtherUser, kOtherUser), 0);
             return shared.home / ".cache";
         },
         false},
        {"their link at .cache",
         [](const testsupport::SharedHome& shared) {
             fs::create_directory(shared.mine / "cache");
             fs::create_symlink(shared.mine / "cache", shared.home / ".cache");
             EXPECT_EQ(::lchown((shared.home / ".cache").c_str(), kOtherUser, kOtherUser), 0);
             return shared.mine / "cache";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::SharedHome shared;
        const testsupport::ScopedEnvironment noCacheHome("XDG_CACHE_HOME");
        const fs::path theirs = c.lay(shared);
        testsupport::TempFolder temporary;
        fs::permissions(temporary.path(), fs::perms::all | fs::perms::sticky_bit);
        platform::KeepCachesOwn(temporary.path());
        const fs::path expected =
            c.home ? shared.home / ".cache"
                   : temporary.path() / ("quorvan-" + std::to_string(::geteuid())) / "cache";
        ASSERT_NE(std::getenv("XDG_CACHE_HOME"), nullptr);
        EXPECT_EQ(fs::path(std::getenv("XDG_CACHE_HOME")), expected);
        if (!c.home) {
            struct stat made {};
            ASSERT_EQ(::lstat(expected.c_str(), &made), 0);
            EXPECT_TRUE(S_ISDIR(made.st_mode));
            EXPECT_EQ(made.st_uid, ::geteuid());
            EXPECT_EQ(made.st_mode & 0777, 0700u);
        }
        const fs::path fonts = shared.folder.path() / "fonts";
        fs::create_directory(fonts);
        fs::copy_file(kFont, fonts / "Sans.ttf");
        StartFontconfig(fonts);
        EXPECT_TRUE(HoldsAFile(expected / "fontconfig"));
        if (!theirs.empty()) {
            EXPECT_FALSE(HoldsAFile(theirs));
        }
    }

    // XDG_CACHE_HOME naming another user's folder, or a relative one, is not taken.
    for (const bool relative : {false, true}) {
        const testsupport::SharedHome shared;
        testsupport::TempFolder others;
        ASSERT_EQ(::chmod(others.path().c_str(), 0777), 0);
        ASSERT_EQ(::chown(others.path().c_str(), kOtherUser, kOtherUser), 0);
        const testsupport::ScopedEnvironment cacheHome(
            "XDG_CACHE_HOME", relative ? std::string("cache") : others.path().string());
        testsupport::TempFolder temporary;
        platform::KeepCachesOwn(temporary.path());
        EXPECT_EQ(fs::path(std::getenv("XDG_CACHE_HOME")), shared.home / ".cache") << relative;
    }
}
