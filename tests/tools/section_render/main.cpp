// section_render [--home DIR] [--answers SEQ] [--backup] [--style LETTER] SECTION DATAFILE OUTDIR
//
// Reads a data file or backup as statement_dump does (same options), lays the named section
// (its class name, such as W93) out for the form type LETTER (default: the statement's own),
// attaches the statement as the main window does (host first, then the statement and its
// refresh), and writes OUTDIR/SECTION.png, the section as drawn, and OUTDIR/SECTION.tsv, its
// controls (see ControlTable.h), for a person to look at. Boxes shown go to stderr. Exits 0
// when done, 1 when the file could not be read or the picture not written, 2 on bad arguments.

#include <QApplication>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

#include "data/model/CData.h"
#include "tests/support/RecordingUi.h"
#include "tests/tools/section_render/ControlTable.h"
#include "tests/tools/section_render/QuietViewer.h"
#include "tests/tools/section_render/Sections.h"
#include "tests/tools/statement_dump/StatementDump.h"
#include "views/sections/Section.h"

namespace {

namespace fs = std::filesystem;

struct RenderOptions {
    statementdump::Options read;
    std::optional<Quorvan93::enumStyle30> style;
    std::string section;
    fs::path folder;
};

std::optional<Quorvan93::enumStyle30> StyleOfLetter(const std::string& letter) {
    static constexpr std::string_view kLetters = "ABCDFGIJNPQUVWXYZ";
    const size_t at = letter.size() == 1 ? kLetters.find(letter[0]) : std::string_view::npos;
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<Quorvan93::enumStyle30>(at);
}

std::optional<RenderOptions> ParseArguments(const std::vector<std::string>& arguments) {
    const auto line = statementdump::ParseCommandLine(arguments, {"--style"}, 3, 1);
    if (!line) return std::nullopt;
    RenderOptions options;
    options.read = line->read;
    if (line->own.contains("--style")) {
        options.style = StyleOfLetter(line->own.at("--style"));
        if (!options.style) return std::nullopt;
    }
    options.section = line->positional[0];
    options.folder = line->positional[1];
    return options;
}

const sectionrender::SectionMaker* FindSection(const std::string& name) {
    for (const auto& maker : sectionrender::Sections())
        if (maker.name == name) return &maker;
    return nullptr;
}

bool Render(const sectionrender::SectionMaker& maker, const RenderOptions& options,
            Quorvan93::CData& data) {
    const auto section = maker.make();
    // The statement stays the reader's; the section only borrows it for the drawing.
    const std::shared_ptr<Quorvan93::CData> borrowed(std::shared_ptr<void>(), &data);
    sectionrender::QuietViewer viewer;
    section->Style(options.style.value_or(data.Style()));
    section->AttachViewer(&viewer);
    section->AttachData(borrowed);
    data.Refresh();
    const QPixmap picture = section->grab();

    std::error_code ec;
    fs::create_directories(options.folder, ec);
    std::ofstream table(options.folder / (maker.name + ".tsv"), std::ios::binary);
    sectionrender::WriteControlTable(*section, table);
    const bool written =
        picture.save(QString::fromStdString((options.folder / (maker.name + ".png")).string()));
    section->DetachData();
    section->DetachViewer();
    return written && table.good();
}

}  // namespace

int main(int argc, char** argv) {
    // Drawn for files only: no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt would take --style for its own widget style: it gets none of the arguments.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const auto options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    const sectionrender::SectionMaker* maker = options ? FindSection(options->section) : nullptr;
    if (!maker) {
        std::cerr << "usage: section_render [--home DIR] [--answers SEQ] [--backup] "
                     "[--style LETTER] SECTION DATAFILE OUTDIR\nSECTION:";
        for (const auto& known : sectionrender::Sections()) std::cerr << ' ' << known.name;
        std::cerr << '\n';
        return 2;
    }
    bool drawn = false;
    const int read = statementdump::WithStatement(
        options->read,
        [&](Quorvan93::CData& data, bool wasRead, const testsupport::RecordingUi& ui) {
            if (wasRead) drawn = Render(*maker, *options, data);
            for (const auto& box : ui.boxes)
                std::cerr << box.request.title << ": " << box.request.text << '\n';
        });
    if (read != 0) return read;
    return drawn ? 0 : 1;
}
