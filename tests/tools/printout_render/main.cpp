// printout_render [--home DIR] [--answers SEQ] [--backup] [--report NAME] [--png DIR]
//                 DATAFILE OUT.pdf
//
// Reads a data file or backup as statement_dump does (same options) and draws one printout of
// the statement, as with no printer installed, into OUT.pdf; with --png it also draws the
// preview and writes each of its pages as DIR/page-N.png, for a person to look at. NAME is one
// of the names in Printouts.cpp (default: form). Boxes shown go to stderr. Exits 0 when done,
// 1 when the file could not be read or the printout drew nothing, 2 on bad arguments.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>
#include <iostream>
#include <optional>

#include "platform/Error.h"
#include "tests/support/RecordingUi.h"
#include "tests/tools/printout_render/Printouts.h"
#include "tests/tools/statement_dump/StatementDump.h"
#include "tools/QtCanvasOutput.h"
#include "tools/clsCanvas.h"

namespace {

namespace fs = std::filesystem;
using printoutrender::Printout;

struct RenderOptions {
    statementdump::Options read;
    std::string report = "form";
    std::optional<fs::path> pngFolder;
    fs::path pdf;
};

std::optional<RenderOptions> ParseArguments(const std::vector<std::string>& arguments) {
    const auto line = statementdump::ParseCommandLine(arguments, {"--report", "--png"}, 2, 0);
    if (!line) return std::nullopt;
    RenderOptions options;
    options.read = line->read;
    if (line->own.contains("--report")) options.report = line->own.at("--report");
    if (line->own.contains("--png")) options.pngFolder = line->own.at("--png");
    options.pdf = line->positional[0];
    return options;
}

const Printout* FindPrintout(const std::string& name) {
    for (const auto& printout : printoutrender::Printouts())
        if (printout.name == name) return &printout;
    return nullptr;
}

// Plays each preview page onto an image of 100 pixels an inch.
bool WritePages(const Canvora93::clsCanvas& canvas, const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (std::int32_t page = 1; page <= canvas.PageCount(); ++page) {
        const auto picture = canvas.Picture(page);
        if (!picture) return false;
        const QPicture image = picture->Image();
        const QRect bounds = image.boundingRect();
        constexpr double kPixelsPerTwip = 100.0 / 1440.0;
        QImage png(static_cast<int>(picture->Width() * kPixelsPerTwip),
                   static_cast<int>(picture->Height() * kPixelsPerTwip), QImage::Format_RGB32);
        png.fill(Qt::white);
        QPainter painter(&png);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(double(png.width()) / bounds.width(), double(png.height()) / bounds.height());
        painter.translate(-bounds.topLeft());
        painter.drawPicture(0, 0, image);
        painter.end();
        if (!png.save(QString::fromStdString(
                (folder / ("page-" + std::to_string(page) + ".png")).string())))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawn for files only: no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    const Printout* printout = options ? FindPrintout(options->report) : nullptr;
    if (!printout) {
        std::cerr << "usage: printout_render [--home DIR] [--answers SEQ] [--backup] "
                     "[--report NAME] [--png DIR] DATAFILE OUT.pdf\n"
                     "NAME:";
        for (const auto& known : printoutrender::Printouts()) std::cerr << ' ' << known.name;
        std::cerr << '\n';
        return 2;
    }
    platform::ScopedService<Canvora93::CanvasOutputFactory> output(
        std::make_unique<Canvora93::PdfFileOutputFactory>(options->pdf));

    bool drawn = false;
    const int read = statementdump::WithStatement(
        options->read,
        [&](Quorvan93::CData& data, bool wasRead, const testsupport::RecordingUi& ui) {
            if (wasRead) {
                // The PDF not written is told, as the program tells it.
                try {
                    drawn = printout->draw(data, false) != nullptr;
                } catch (const platform::Error& error) {
                    std::cerr << error.Description() << '\n';
                }
                if (drawn && options->pngFolder) {
                    const auto preview = printout->draw(data, true);
                    drawn = preview && WritePages(*preview, *options->pngFolder);
                }
            }
            for (const auto& box : ui.boxes)
                std::cerr << box.request.title << ": " << box.request.text << '\n';
        });
    if (read != 0) return read;
    return drawn ? 0 : 1;
}
