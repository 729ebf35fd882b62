#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <fstream>
#include <iterator>

#include "platform/Error.h"
#include "platform/PrinterService.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiTest.h"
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

// The PDF file that stands in for a missing printer is named, so that the user can be told;
// a printer has none.
TEST(QtCanvas, TheOutputNamesTheFileItPrintsIntoWithoutAPrinter) {
    testsupport::TempFolder home;
    {
        // The home folder, and no documents folder named in the user's settings.
        testsupport::ScopedEnvironment homeFolder("HOME", home.path().string());
        testsupport::ScopedEnvironment settingsFolder("XDG_CONFIG_HOME", home.path().string());
        platform::ScopedService<platform::PrinterService> none{
            std::make_unique<platform::FixedPrinterService>(std::vector<std::string>{}, "")};
        const std::filesystem::path file = QtCanvasOutput().PrintFile();
        EXPECT_EQ(file.parent_path(), home.path());
        EXPECT_EQ(file.extension(), ".pdf");
        EXPECT_EQ(file.filename().string().rfind("Quorvan ", 0), 0u);
    }
    platform::ScopedService<platform::PrinterService> one{
        std::make_unique<platform::FixedPrinterService>(std::vector<std::string>{"Laser"},
                                                        "Laser")};
    EXPECT_EQ(QtCanvasOutput().PrintFile(), "");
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
