#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/FileSystemCalls.h"
#include "platform/PrinterService.h"
#include "platform/SystemClock.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FolderNames.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"
#include "tools/QtCanvasOutput.h"
#include "tools/QtPagePicture.h"
#include "tools/clsCanvas.h"

using namespace Canvora93;

namespace {

constexpr std::uint32_t kRed = 0x020000FF;
constexpr std::uint32_t kWhite = 0x02FFFFFF;

// A preview canvas on Qt page pictures, in centimetres, portrait.
std::unique_ptr<clsCanvas> PreviewCanvas(const std::filesystem::path& unusedPdf) {
    auto canvas = std::make_unique<clsCanvas>(std::make_shared<QtCanvasOutput>(unusedPdf));
    canvas->Preview(true);
    canvas->Orientation(1);
    canvas->ScaleMode(7);
    canvas->DrawMode(13);
    canvas->FontTransparent(true);
    return canvas;
}

// A page played at its own resolution on a white image.
QImage Render(const QPicture& picture) {
    QImage image(picture.boundingRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    return image;
}

// Pixel of a point given in centimetres on a page recorded at the picture's resolution.
QColor At(const QImage& image, double xCm, double yCm) {
    const double perCm = QPicture().logicalDpiX() / 2.54;
    return image.pixelColor(static_cast<int>(xCm * perCm), static_cast<int>(yCm * perCm));
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(QtCanvas, WindowsFacesDrawInTheirLiberationStandIns) {
    QtPagePicture page;
    const struct {
        const char* face;
        const char* installed;
    } cases[] = {{"Arial", "Liberation Sans"},
                 {"Arial Narrow", "Liberation Sans Narrow"},
                 {"Times New Roman", "Liberation Serif"}};
    for (const auto& c : cases) {
        page.Target().Font({c.face, 10, true});
        auto& target = static_cast<QtCanvasTarget&>(page.Target());
        const QFontInfo info(target.QtFont());
        EXPECT_EQ(info.family().toStdString(), c.installed);
        EXPECT_TRUE(info.bold());
    }
}

TEST(QtCanvas, MeasuresInTheScaleWithTheFontsLineHeight) {
    QtPagePicture page;
    auto& target = static_cast<QtCanvasTarget&>(page.Target());
    target.Font({"Arial", 12});
    target.ScaleMode(7);
    const QPicture device;
    const QFontMetricsF metrics(target.QtFont(), &device);
    const double perCm = QPicture().logicalDpiY() / 2.54;
    EXPECT_NEAR(target.TextHeight("a"), metrics.lineSpacing() / perCm, 1e-9);
    EXPECT_NEAR(target.TextHeight("a\r\nb"), 2 * target.TextHeight("a"), 1e-9);
    EXPECT_NEAR(target.TextWidth("Session"), metrics.horizontalAdvance("Session") / perCm, 1e-9);
    target.ScaleMode(1);
    EXPECT_NEAR(target.TextWidth("Session"), metrics.horizontalAdvance("Session") * 15, 1e-6)
        << "15 twips a pixel";
}

TEST(QtCanvas, PreviewPagesHoldWhatWasDrawn) {
    testsupport::TempFolder folder;
    auto canvas = PreviewCanvas(folder.path() / "unused.pdf");
    canvas->PrintSquare(2, 2, 8, 4, kRed, kRed);
    // Grey on its left half and white on its right, from the middle of the box onwards.
    QImage picture(100, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 10; ++y) picture.setPixelColor(x, y, QColor(128, 128, 128));
    canvas->PrintBitmap(4, 2, 8, 4, picture);
    auto page = canvas->Picture(1);
    ASSERT_NE(page, nullptr);
    const QPicture first = page->Image();
    const QImage image = Render(first);
    EXPECT_EQ(image.size(), QSize(793, 1114)) << "21 x 29.5 cm at 15 twips a pixel";

    EXPECT_EQ(At(image, 3, 4), QColor(255, 0, 0)) << "the box alone";
    const QColor darkened = At(image, 6, 4);
    EXPECT_EQ(darkened.green(), 0);
    EXPECT_NEAR(darkened.red(), 128, 8) << "grey over red darkens it";
    EXPECT_EQ(At(image, 9, 4), QColor(255, 0, 0)) << "white leaves the box as it is";
    EXPECT_EQ(At(image, 11, 4), QColor(255, 255, 255)) << "and the page";
    EXPECT_EQ(At(image, 1, 1), QColor(255, 255, 255));

    // Drawing goes on after the image was taken, and the earlier drawing stays.
    canvas->PrintSquare(2, 10, 1, 1, 0x0200FF00, 0x0200FF00);
    const QImage again = Render(page->Image());
    EXPECT_EQ(At(again, 3, 4), QColor(255, 0, 0));
    EXPECT_EQ(At(again, 2.5, 10.5), QColor(0, 255, 0));
    EXPECT_EQ(At(Render(first), 2.5, 10.5), QColor(255, 255, 255)) << "an image taken stays";
}

TEST(QtCanvas, LinesOfATextDoNotOverlap) {
    testsupport::TempFolder folder;
    auto canvas = PreviewCanvas(folder.path() / "unused.pdf");
    canvas->Font({"Arial", 40});
    canvas->PrintText(1, 1, "Hgjy\r\nHgjy", AlignLeft);
    const QImage image = Render(canvas->Picture(1)->Image());
    // Rows with ink, top to bottom: two runs with white rows between them.
    int runs = 0;
    bool inked = false;
    for (int y = 0; y < image.height() / 3; ++y) {
        bool row = false;
        for (int x = 0; x < image.width() / 2 && !row; ++x)
            row = image.pixelColor(x, y) != QColor(Qt::white);
        if (row && !inked) ++runs;
        inked = row;
    }
    EXPECT_EQ(runs, 2);
}

TEST(QtCanvas, PrintsToAPdfFileWithoutAPrinter) {
    testsupport::TempFolder folder;
    const auto pdf = folder.path() / "printout.pdf";
    {
        clsCanvas canvas(std::make_shared<QtCanvasOutput>(pdf));
        canvas.Orientation(1);
        canvas.ScaleMode(7);
        EXPECT_DOUBLE_EQ(canvas.WidthProp(), 1);
        EXPECT_DOUBLE_EQ(canvas.HeightProp(), 1);
        ASSERT_TRUE(canvas.TestPrint());
        canvas.Font({"Arial", 10});
        canvas.PrintText(2, 2, "Page one", AlignLeft);
        canvas.PrintSquare(1, 1, 19, 27, kRed, kWhite);
        canvas.NewPage();
        canvas.PrintText(2, 2, "Page two", AlignLeft);
        canvas.EndDoc();
    }
    const std::string text = FileText(pdf);
    EXPECT_EQ(text.rfind("%PDF", 0), 0u);
    EXPECT_NE(text.find("/Count 2"), std::string::npos) << "two pages";
}

// Without a printer the printout goes into a new file in the documents folder (here the home
// folder), named by the clock and told to the user: never in place of anything at that name, nor
// through a link there, wherever it leads, so that no link laid in a shared folder (by another
// user, for the coming seconds) takes the printout. A canvas that only previews makes no file; a
// printer has none.
TEST(QtCanvas, WithoutAPrinterThePrintoutGoesIntoANewFileAtAFreeName) {
    namespace fs = std::filesystem;
    platform::ScopedService<platform::PrinterService> none{
        std::make_unique<platform::FixedPrinterService>(std::vector<std::string>{}, "")};
    platform::ScopedService<platform::SystemClock> clock{
        std::make_unique<platform::FixedClock>(platform::DateTime{{2026, 3, 5}, {9, 5, 7}})};
    {
        platform::ScopedService<platform::PrinterService> one{
            std::make_unique<platform::FixedPrinterService>(std::vector<std::string>{"Laser"},
                                                            "Laser")};
        EXPECT_EQ(QtCanvasOutput().PrintFile(), "");
    }
    const std::string stem = "Quorvan 2026-03-05 09-05-07";
    const uid_t other = ::geteuid() + 1000;
    const struct Case {
        const char* what;
        // Lays what stands in the home folder before the print; false where it cannot be laid.
        std::function<bool(const fs::path& home, const fs::path& theirs)> lay;
        std::string printedInto;
    } cases[] = {
        {"nothing at the name", [](const fs::path&, const fs::path&) { return true; },
         stem + ".pdf"},
        {"a file at the name",
         [&](const fs::path& home, const fs::path&) {
             std::ofstream(home / (stem + ".pdf")) << "kept";
             return true;
         },
         stem + " (2).pdf"},
        {"a link at the name that leads nowhere",
         [&](const fs::path& home, const fs::path& theirs) {
             fs::create_symlink(theirs / "printout.pdf", home / (stem + ".pdf"));
             return true;
         },
         stem + " (2).pdf"},
        {"another user's links at the first two names, in a shared folder",
         [&](const fs::path& home, const fs::path& theirs) {
             EXPECT_EQ(::chmod(home.c_str(), 01777), 0);
             for (const auto& name : {stem + ".pdf", stem + " (2).pdf"}) {
                 fs::create_symlink(theirs / name, home / name);
                 if (::lchown((home / name).c_str(), other, other) != 0) return false;
             }
             return ::chown(theirs.c_str(), other, other) == 0;
         },
         stem + " (3).pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const auto home = folder.path() / "home";
        const auto theirs = folder.path() / "theirs";
        fs::create_directories(home);
        fs::create_directories(theirs);
        // Only the last case needs another user's links.
        if (!c.lay(home, theirs)) GTEST_SKIP() << "no link of another user's can be laid here";
        std::vector<fs::path> laid(fs::directory_iterator(home), fs::directory_iterator{});
        // The home folder, and no documents folder named in the user's settings.
        testsupport::ScopedEnvironment homeFolder("HOME", home.string());
        testsupport::ScopedEnvironment settingsFolder("XDG_CONFIG_HOME", home.string());
        clsCanvas canvas(std::make_shared<QtCanvasOutput>());
        canvas.Orientation(1);
        canvas.ScaleMode(7);
        EXPECT_EQ(canvas.PrintFile(), "");
        EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator{}),
                  std::ssize(laid));
        canvas.PrintText(2, 2, "Page one", AlignLeft);
        canvas.EndDoc();

        EXPECT_EQ(canvas.PrintFile(), (home / c.printedInto).string());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(home / c.printedInto)));
        const std::string text = FileText(home / c.printedInto);
        EXPECT_EQ(text.rfind("%PDF", 0), 0u);
        EXPECT_NE(text.find("/Count 1"), std::string::npos);
        EXPECT_TRUE(fs::is_empty(theirs));
        // What was laid stands as it was: the links, and the file with what it held.
        for (const auto& entry : laid)
            EXPECT_TRUE(fs::is_symlink(entry) || FileText(entry) == "kept") << entry;
    }
}

TEST(QtCanvas, APrintJobThatCannotStartFailsTheTestPrint) {
    testsupport::TempFolder folder;
    const auto pdf = folder.path() / "no such folder" / "printout.pdf";
    {
        clsCanvas canvas(std::make_shared<QtCanvasOutput>(pdf));
        EXPECT_FALSE(canvas.TestPrint());
        EXPECT_THROW(canvas.PrintText(1, 1, "x", AlignLeft), platform::Error);
        canvas.NewPage();
        canvas.EndDoc();
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

namespace {

namespace fs = std::filesystem;

// No printer, and the clock at a known second, so that the printout's file name is known.
struct NoPrinterAtNine {
    platform::ScopedService<platform::PrinterService> none{
        std::make_unique<platform::FixedPrinterService>(std::vector<std::string>{}, "")};
    platform::ScopedService<platform::SystemClock> clock{
        std::make_unique<platform::FixedClock>(platform::DateTime{{2026, 3, 5}, {9, 5, 7}})};
    static constexpr const char* kFile = "Quorvan 2026-03-05 09-05-07.pdf";
};

// The home folder for a scope, and no documents folder named in the user's settings.
struct HomeAt {
    explicit HomeAt(const fs::path& home)
        : homeFolder("HOME", home.string()), settingsFolder("XDG_CONFIG_HOME", home.string()) {}
    testsupport::ScopedEnvironment homeFolder;
    testsupport::ScopedEnvironment settingsFolder;
};

// A page printed without a printer: the error that kept it from its file, or none.
std::optional<platform::Error> PrintAPage() {
    clsCanvas canvas(std::make_shared<QtCanvasOutput>());
    canvas.Orientation(1);
    canvas.ScaleMode(7);
    if (!canvas.TestPrint()) return canvas.TestPrintFailure();
    canvas.Font({"Arial", 10});
    canvas.PrintText(2, 2, "Page one", AlignLeft);
    try {
        canvas.EndDoc();
    } catch (const platform::Error& error) {
        EXPECT_EQ(canvas.PrintFile(), "") << "a printout not written is no printout";
        return error;
    }
    EXPECT_NE(canvas.PrintFile(), "");
    return std::nullopt;
}

// The PDF files in a folder.
std::vector<fs::path> PdfFilesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".pdf") found.push_back(entry.path());
    return found;
}

// A small file system of its own mounted at a folder where the system lets the test mount one
// (as root), filled up to `room` bytes.
class SmallDisk {
public:
    SmallDisk(const fs::path& at, std::size_t room) : at_(at) {
        fs::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=1m,mode=0755") == 0;
        if (!mounted_) return;
        const int filler = ::open((at / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::string block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        if (room > 0) {
            const off_t size = ::lseek(filler, 0, SEEK_END);
            EXPECT_EQ(::ftruncate(filler, size - static_cast<off_t>(room)), 0);
        }
        ::close(filler);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool Mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

}  // namespace

// A home on a disk with no room, or too little, for the printout: the print fails, told with the
// cause and the file, and no file is left that looks like the printout, empty or cut.
TEST(QtCanvas, APrintoutTheDiskHasNoRoomForIsToldAndLeavesNoFile) {
    NoPrinterAtNine noPrinter;
    for (const std::size_t room : {std::size_t{0}, std::size_t{4096}}) {
        SCOPED_TRACE(room);
        testsupport::TempFolder folder;
        const auto home = folder.path() / "home";
        SmallDisk disk(home, room);
        if (!disk.Mounted()) GTEST_SKIP() << "no file system can be mounted here";
        HomeAt at(home);
        const auto failure = PrintAPage();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->Number(), platform::kErrDiskFull);
        EXPECT_EQ(failure->Description(), "Disk full: the file " +
                                              (home / NoPrinterAtNine::kFile).string() +
                                              " cannot be written (No space left on device).");
        EXPECT_TRUE(PdfFilesIn(home).empty());
    }
}

// The same where the system refuses the write for a reason of its own (here the largest file the
// process may write), which needs no disk of its own.
TEST(QtCanvas, APrintoutTheSystemRefusesHalfWayIsToldAndLeavesNoFile) {
    NoPrinterAtNine noPrinter;
    testsupport::TempFolder folder;
    HomeAt at(folder.path());
    const auto failure = [] {
        testsupport::FileSizeLimit limit(4096);
        return PrintAPage();
    }();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->Description().find((folder.path() / NoPrinterAtNine::kFile).string()),
              std::string::npos)
        << failure->Description();
    EXPECT_TRUE(PdfFilesIn(folder.path()).empty());
}

// What keeps the printout from being made is told with its cause and its folder, as a setup's
// or a backup's write tells it; the folder the program chooses is the user's own or none: another
// user's documents folder in a shared home is refused, and nothing is made in it. A documents
// folder that may be written to but not listed takes the printout.
TEST(QtCanvas, APrintoutThatCannotBeMadeSaysWhyAndWhere) {
    NoPrinterAtNine noPrinter;
    const uid_t other = ::geteuid() + 1000;
    const struct Case {
        const char* what;
        // Lays the home (a shared folder with the sticky bit) out; false where it cannot.
        std::function<bool(const fs::path& home, const fs::path& elsewhere)> lay;
        // The description, from the home and the folder it goes to; empty where it is printed.
        std::function<std::string(const fs::path& home, const fs::path& file)> told;
    } cases[] = {
        {"a home that may not be written to",
         [](const fs::path& home, const fs::path&) { return ::chmod(home.c_str(), 0500) == 0; },
         [](const fs::path& home, const fs::path& file) {
             return "The file " + file.string() + " cannot be written: its folder " +
                    home.string() + " may not be written to.";
         }},
        {"a documents folder that may not be listed",
         [](const fs::path& home, const fs::path&) {
             fs::create_directory(home / "Documents");
             return ::chmod((home / "Documents").c_str(), 0300) == 0;
         },
         [](const fs::path&, const fs::path&) { return std::string(); }},
        {"another user's documents folder, open to all",
         [&](const fs::path& home, const fs::path&) {
             fs::create_directory(home / "Documents");
             return ::chmod(home.c_str(), 01777) == 0 &&
                    ::chmod((home / "Documents").c_str(), 0777) == 0 &&
                    ::chown((home / "Documents").c_str(), other, other) == 0;
         },
         [](const fs::path& home, const fs::path& file) {
             return "The file " + file.string() + " cannot be written: the folder " +
                    (home / "Documents").string() + " belongs to another user.";
         }},
        {"another user's link at the documents folder",
         [&](const fs::path& home, const fs::path& elsewhere) {
             fs::create_symlink(elsewhere, home / "Documents");
             return ::chmod(home.c_str(), 01777) == 0 &&
                    ::lchown((home / "Documents").c_str(), other, other) == 0;
         },
         [](const fs::path& home, const fs::path& file) {
             return "The file " + file.string() + " cannot be written: it leads through " +
                    (home / "Documents").string() +
                    ", another user's symbolic link in the shared folder " + home.string() +
                    ", which is not followed: there any user may lay a link that leads to a "
                    "file of yours.";
         }},
    };
    testsupport::WithoutAccessOverride asAUser;
    {
        testsupport::TempFolder probe;
        ASSERT_EQ(::chmod(probe.path().c_str(), 0500), 0);
        const bool past = std::ofstream(probe.path() / "probe").is_open();
        ASSERT_EQ(::chmod(probe.path().c_str(), 0700), 0);
        if (past) GTEST_SKIP() << "this user writes past the permissions";
    }
    std::string notLaid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        const auto home = folder.path() / "home";
        const auto elsewhere = folder.path() / "elsewhere";
        fs::create_directories(home);
        fs::create_directories(elsewhere);
        if (!c.lay(home, elsewhere)) {
            notLaid += std::string(notLaid.empty() ? "" : "; ") + c.what;
            continue;
        }
        HomeAt at(home);
        const fs::path documents = fs::exists(home / "Documents") ? home / "Documents" : home;
        const auto failure = PrintAPage();
        const std::string told = c.told(home, documents / NoPrinterAtNine::kFile);
        if (told.empty()) {
            EXPECT_FALSE(failure.has_value()) << failure->Description();
            EXPECT_EQ(FileText(documents / NoPrinterAtNine::kFile).rfind("%PDF", 0), 0u);
        } else {
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->Description(), told);
            EXPECT_TRUE(fs::is_empty(elsewhere));
            EXPECT_TRUE(documents == home || fs::is_empty(documents));
        }
        ::chmod(home.c_str(), 0755);
    }
    if (!notLaid.empty()) GTEST_SKIP() << "not laid here (another user's need root): " << notLaid;
}

// A printout whose drawing failed half-way is no printout: a file written in place of a printer
// is not kept, nor told. While the job runs no name shows it, so that a program killed meanwhile
// leaves no empty or cut printout.
TEST(QtCanvas, APrintoutAbandonedHalfWayLeavesNoFile) {
    NoPrinterAtNine noPrinter;
    testsupport::TempFolder folder;
    HomeAt at(folder.path());
    clsCanvas canvas(std::make_shared<QtCanvasOutput>());
    canvas.ScaleMode(7);
    ASSERT_TRUE(canvas.TestPrint());
    canvas.PrintText(2, 2, "Page one", AlignLeft);
    EXPECT_TRUE(PdfFilesIn(folder.path()).empty()) << "no name shows a printout not yet whole";
    canvas.AbandonDoc();
    EXPECT_EQ(canvas.PrintFile(), "");
    EXPECT_TRUE(PdfFilesIn(folder.path()).empty());
}

// A job whose painter cannot begin (here Qt cannot open what it writes into, the process having
// no descriptor left for it once the new file is made) makes no printout: no empty file is left.
TEST(QtCanvas, AJobWhosePainterCannotBeginLeavesNoFile) {
    NoPrinterAtNine noPrinter;
    testsupport::TempFolder folder;
    HomeAt at(folder.path());
    clsCanvas canvas(std::make_shared<QtCanvasOutput>());
    canvas.Orientation(1);
    canvas.ScaleMode(7);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    lowered.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 512);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    // Every free descriptor taken but the two the new file takes: its folder's and its own.
    std::vector<int> held;
    for (int fd; (fd = ::dup(0)) >= 0;) held.push_back(fd);
    for (int free = 0; free < 2 && !held.empty(); ++free) {
        ::close(held.back());
        held.pop_back();
    }
    const bool printed = canvas.TestPrint();
    for (const int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_FALSE(printed);
    EXPECT_TRUE(PdfFilesIn(folder.path()).empty());
    EXPECT_EQ(canvas.PrintFile(), "");
}

namespace {

using testsupport::NamesIn;

using platform::FileSystemAbility;

// A file system that makes no nameless file and no hard link, as a FAT stick or a CIFS share,
// played where none can be mounted.
constexpr unsigned kLikeFat = FileSystemAbility::NamelessFiles | FileSystemAbility::HardLinks;

}  // namespace

// On a file system that makes no nameless file and no hard link, the printout is made all the
// same at its name, and nothing else is left beside it. Where the file system cannot put a file
// at a free name at all (no rename that replaces nothing either), the print says that, not that
// the folder may not be written to, and leaves nothing.
TEST(QtCanvas, APrintoutIsMadeOnAFileSystemWithoutNamelessFilesOrLinks) {
    NoPrinterAtNine noPrinter;
    {
        const platform::WithoutFileSystemAbilities fat(kLikeFat);
        testsupport::TempFolder folder;
        HomeAt at(folder.path());
        const auto failure = PrintAPage();
        EXPECT_FALSE(failure.has_value()) << failure->Description();
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{NoPrinterAtNine::kFile});
        EXPECT_EQ(FileText(folder.path() / NoPrinterAtNine::kFile).rfind("%PDF", 0), 0u);
    }
    {
        const platform::WithoutFileSystemAbilities nothing(
            kLikeFat | FileSystemAbility::RenameWithoutReplacing);
        testsupport::TempFolder folder;
        HomeAt at(folder.path());
        const auto failure = PrintAPage();
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(
            failure->Description(),
            "Device I/O error: the file " + (folder.path() / NoPrinterAtNine::kFile).string() +
                " cannot be written: the file system of its folder " + folder.path().string() +
                " can neither link a file nor rename one without replacing another, so no "
                "new file can be put at a free name there.");
        EXPECT_TRUE(fs::is_empty(folder.path()));
    }
}

// A program killed while its print job is under way leaves nothing in the folder the printout
// goes to, no hidden temporary either, on every file system.
TEST(QtCanvas, AProgramKilledWhilePrintingLeavesNothing) {
    NoPrinterAtNine noPrinter;
    for (const unsigned missing : {0U, kLikeFat}) {
        SCOPED_TRACE(missing == 0 ? "every call" : "like FAT");
        const platform::WithoutFileSystemAbilities lacking(missing);
        testsupport::TempFolder folder;
        HomeAt at(folder.path());
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            clsCanvas canvas(std::make_shared<QtCanvasOutput>());
            canvas.ScaleMode(7);
            const bool started = canvas.TestPrint();
            canvas.PrintText(2, 2, "Page one", AlignLeft);
            canvas.NewPage();
            canvas.PrintText(2, 2, "Page two", AlignLeft);
            const char told = started ? 'y' : 'n';
            [[maybe_unused]] const auto written = ::write(ready[1], &told, 1);
            for (;;) ::pause();
        }
        ASSERT_GT(child, 0);
        char told = 0;
        EXPECT_EQ(::read(ready[0], &told, 1), 1);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(told, 'y');
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{});
    }
}
