// Draws a two-page sample on the canvas, once printed to a PDF file and once as preview page
// pictures saved as PNG images, so that a person can look at what the canvas makes of its
// calls: texts in every alignment around marked anchor points, multi-line texts, a width
// limit, boxes, lines, an ellipse and a watermark picture; page 2 draws the same in black and
// white.
//
//   canvas_sample <output folder>
// writes canvas_sample.pdf, canvas_sample_page1.png and canvas_sample_page2.png there.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/QtCanvasOutput.h"
#include "tools/clsCanvas.h"

using namespace Canvora93;

namespace {

constexpr std::uint32_t kBlack = 0x02000000;
constexpr std::uint32_t kWhite = 0x02FFFFFF;
constexpr std::uint32_t kRed = 0x020000FF;
constexpr std::uint32_t kBlue = 0x02C04000;
constexpr std::uint32_t kPaleBlue = 0x02FFE4D0;
constexpr std::uint32_t kPaleYellow = 0x02C0FFFF;
constexpr std::uint32_t kGreen = 0x02008000;

const CanvasFont kTitle{"Arial", 16, true};
const CanvasFont kNarrow{"Arial Narrow", 10};
const CanvasFont kNarrowBold{"Arial Narrow", 10, true};
const CanvasFont kSerif{"Times New Roman", 11};

// White with "Client copy" in light grey running up from the lower left.
QImage Watermark() {
    QImage image(539, 425, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(217, 217, 217));
    QFont font("Liberation Sans");
    font.setPixelSize(90);
    font.setBold(true);
    painter.setFont(font);
    painter.translate(image.width() / 2.0, image.height() / 2.0);
    painter.rotate(-38);
    painter.drawText(QRectF(-300, -60, 600, 120), Qt::AlignCenter, "Client copy");
    return image;
}

void Cross(clsCanvas& canvas, float x, float y) {
    canvas.PrintLine(x - 0.3f, y, 0.6f, 0, kRed);
    canvas.PrintLine(x, y - 0.3f, 0, 0.6f, kRed);
}

void DrawPage(clsCanvas& canvas, const std::string& title, const QImage& watermark) {
    canvas.PrintSquare(0, 1, 21, 27.5f, kPaleBlue, kPaleBlue);
    canvas.PrintBitmap(1, 1, 19, 23, watermark);

    canvas.Font(kNarrow);
    canvas.ForeColor(kBlack);
    canvas.PrintText(1, 0.35f, "Session Date :  05/03/2004", AlignLeft);
    canvas.PrintText(21, 0.35f, "Session Time :  09:05:07", AlignRight);
    canvas.PrintLine(1, 0.75f, 20, 0, kBlack);

    canvas.Font(kTitle);
    canvas.ForeColor(kBlue);
    canvas.PrintText(10.5f, 1.5f, title, AlignCenter);

    // Every alignment around its anchor, marked by a red cross.
    canvas.Font(kNarrowBold);
    const struct {
        eAlign align;
        const char* name;
        float x;
    } across[] = {
        {AlignLeft, "Left", 3}, {AlignCenter, "Centre", 10.5f}, {AlignRight, "Right", 18}};
    const struct {
        enumVAlign align;
        const char* name;
        float y;
    } down[] = {{AlignTop, "top", 4}, {AlignMiddle, "middle", 6.5f}, {alignbottom, "bottom", 9}};
    canvas.MultiLineSpacing(0.45f);
    for (const auto& d : down)
        for (const auto& a : across) {
            Cross(canvas, a.x, d.y);
            canvas.ForeColor(kBlack);
            canvas.PrintText(a.x, d.y, std::string(a.name) + " and\r\n" + d.name, a.align, d.align);
        }
    canvas.MultiLineSpacing(0);

    // Multi-line texts with the automatic step, and a width limit.
    canvas.Font(kSerif);
    canvas.ForeColor(kGreen);
    canvas.PrintText(1, 10.5f,
                     "Times New Roman 11, automatic line step:\r\nsecond line\r\nthird line, "
                     "Tom && Jerry",
                     AlignLeft);
    canvas.Font(kNarrow);
    canvas.ForeColor(kBlack);
    canvas.PrintSquare(11, 10.5f, 4, 0.5f, kRed, kWhite);
    canvas.PrintText(11, 10.55f, "A left text cut to the 4 cm box by its width limit", AlignLeft,
                     AlignTop, 4);

    // Boxes, lines and an ellipse.
    canvas.PrintSquare(1, 13.5f, 5, 2, kBlue, kPaleYellow);
    canvas.PrintSquare(7, 13.5f, 5, 2, kRed, kWhite);
    canvas.PrintSquare(13, 13.5f, 0.75f, 0.5f, kBlue, kBlue);
    canvas.Font(kNarrowBold);
    canvas.ForeColor(kWhite);
    canvas.PrintText(13.375f, 13.75f, "OR", AlignCenter, AlignMiddle);
    canvas.PrintLine(1, 16.5f, 19, 0, kBlue);
    canvas.PrintLine(1, 17, 6, 3, kRed);
    canvas.PrintLine(10, 17, 0, 3, kGreen);
    canvas.PrintCircle(13, 17, 6, 3);

    canvas.Font(kNarrow);
    canvas.ForeColor(kBlack);
    canvas.PrintText(1, 27,
                     "The watermark went on before all of this: its white leaves the page as it "
                     "is, its grey darkens what lies under it.",
                     AlignLeft, alignbottom);
}

void DrawSample(clsCanvas& canvas, bool preview, const QImage& watermark) {
    canvas.Preview(preview);
    canvas.Orientation(1);
    canvas.ScaleMode(7);
    canvas.DrawMode(13);
    canvas.FontTransparent(true);
    canvas.FillStyle(1);
    canvas.DrawStyle(0);
    canvas.BlackAndWhite(false);
    if (!canvas.TestPrint()) throw std::runtime_error("the test print failed");
    DrawPage(canvas, "Canvas sample, page 1 in colour", watermark);
    canvas.NewPage();
    canvas.BlackAndWhite(true);
    DrawPage(canvas, "Canvas sample, page 2 in black and white", watermark);
    canvas.EndDoc();
}

// A preview page at 150 dots per inch on white, as the preview window shows it.
QImage PageImage(PagePicture& page) {
    const QPicture picture = page.Image();
    const double scale = 150.0 / picture.logicalDpiX();
    QImage image(picture.boundingRect().size() * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: canvas_sample <output folder>\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const QImage watermark = Watermark();
    try {
        {
            clsCanvas print(std::make_shared<QtCanvasOutput>(folder / "canvas_sample.pdf"));
            DrawSample(print, false, watermark);
        }
        clsCanvas preview(std::make_shared<QtCanvasOutput>(folder / "unused.pdf"));
        DrawSample(preview, true, watermark);
        for (std::int32_t i = 1; i <= preview.PageCount(); ++i) {
            const auto file = folder / ("canvas_sample_page" + std::to_string(i) + ".png");
            if (!PageImage(*preview.Picture(i)).save(QString::fromStdString(file.string())))
                throw std::runtime_error("cannot write " + file.string());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "canvas_sample: %s\n", e.what());
        return 1;
    }
    std::printf("canvas_sample: wrote %s\n", folder.string().c_str());
    return 0;
}
