// view_render [--home DIR] [--answers SEQ] [--backup] DATAFILE OUTDIR
//
// Reads a data file or backup as statement_dump does (same options), creates the view of the
// statement's form type from its ProgID, attaches the statement as the main window does (host
// first, then the statement and its refresh), and writes for a person to look at:
// - OUTDIR/page-N.png: each page the view shows, N its page index from 0 as the host numbers it
//   (a page the statement drops, such as the worksheet under GST option 3, has none), as far as
//   the page's extent (IView::PageSize) reaches;
// - OUTDIR/widgets.tsv: one line per section of every page and one per control of each section,
//   TAB between fields: page, section (its name in the view), control and cell (empty on the
//   section's own line; as section_render names them), left, top, width and height in twips on
//   the page as designed (the section's place plus the control's), whether it is visible of its
//   own, enabled, and its text.
// Boxes shown go to stderr. Exits 0 when done, 1 when the file could not be read, no view has
// the statement's ProgID or a file was not written, 2 on bad arguments.

#include <QApplication>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "data/model/CData.h"
#include "platform/qt/Twips.h"
#include "tests/support/RecordingUi.h"
#include "tests/tools/section_render/ControlTable.h"
#include "tests/tools/section_render/QuietViewer.h"
#include "tests/tools/statement_dump/StatementDump.h"
#include "views/contracts/CViews.h"
#include "views/sections/Placement.h"
#include "views/statements/StatementView.h"
#include "views/statements/ViewFactory.h"

namespace {

namespace fs = std::filesystem;
using Panora93::StatementView;

// The sections of a view page: those on its panel, or the page itself (the worksheet).
std::vector<const Panora93::PlacedSection*> SectionsOn(const StatementView& view,
                                                       std::int16_t page) {
    const std::string_view container = view.PageDesignOf(page)->container;
    std::vector<const Panora93::PlacedSection*> sections;
    for (const Panora93::ViewControl& item : view.Sheet().controls) {
        const auto* placed = std::get_if<Panora93::PlacedSection>(&item.control);
        if (placed && (item.container == container || placed->name == container))
            sections.push_back(placed);
    }
    return sections;
}

void WriteWidgets(const StatementView& view, std::ostream& out) {
    for (std::int16_t page = 0; page < view.PageCount(); ++page) {
        for (const Panora93::PlacedSection* placed : SectionsOn(view, page)) {
            const QWidget* section = view.Control(placed->name);
            if (!section) continue;
            const platform::TwipRect at = Panora93::PlaceOf(*section);
            out << page << '\t' << placed->name << "\t\t\t" << at.left << '\t' << at.top << '\t'
                << at.width << '\t' << at.height << '\t' << !section->isHidden() << '\t'
                << section->isEnabled() << "\t\n";
            for (const sectionrender::ControlRow& row : sectionrender::ControlRows(*section))
                out << page << '\t' << placed->name << '\t' << row.name << '\t' << row.cell << '\t'
                    << at.left + row.place.left << '\t' << at.top + row.place.top << '\t'
                    << row.place.width << '\t' << row.place.height << '\t' << row.visible << '\t'
                    << row.enabled << '\t' << row.text << '\n';
        }
    }
}

// The page's extent as the host scrolls it; the whole view when a section it is measured by is
// missing.
QRect ExtentOf(const StatementView& view, std::int16_t page) {
    try {
        const Panora93::PageSize size = view.PageSize(page);
        return {QPoint(0, 0), platform::TwipsToPixels(QSize(size.Width, size.Height))};
    } catch (const std::exception& error) {
        std::cerr << "page " << page << ": " << error.what() << '\n';
        return view.rect();
    }
}

bool WritePages(StatementView& view, const fs::path& folder) {
    bool written = true;
    for (std::int16_t page = 0; page < view.PageCount(); ++page) {
        view.ViewPage(page);
        const QRect extent = ExtentOf(view, page);
        const QString file =
            QString::fromStdString((folder / ("page-" + std::to_string(page) + ".png")).string());
        written = view.grab(extent).save(file) && written;
    }
    return written;
}

bool Render(Quorvan93::CData& data, const fs::path& folder) {
    QWidget host;
    const std::string progId = Panora93::CViews::DataToProgID(data);
    auto* view = dynamic_cast<StatementView*>(Panora93::CreateView(progId, &host));
    if (!view) {
        std::cerr << "no view for " << progId << '\n';
        return false;
    }
    host.resize(view->size());
    // The statement stays the reader's; the view only borrows it for the drawing.
    const std::shared_ptr<Quorvan93::CData> borrowed(std::shared_ptr<void>(), &data);
    sectionrender::QuietViewer viewer;
    view->AttachViewer(&viewer);
    view->AttachData(borrowed);
    data.Refresh();

    std::error_code ec;
    fs::create_directories(folder, ec);
    std::ofstream table(folder / "widgets.tsv", std::ios::binary);
    WriteWidgets(*view, table);
    const bool written = WritePages(*view, folder);
    view->DetachData();
    view->DetachViewer();
    return written && table.good();
}

}  // namespace

int main(int argc, char** argv) {
    // Drawn for files only: no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto line =
        statementdump::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), {}, 2, 0);
    if (!line) {
        std::cerr << "usage: view_render [--home DIR] [--answers SEQ] [--backup] DATAFILE "
                     "OUTDIR\n";
        return 2;
    }
    bool drawn = false;
    const int read = statementdump::WithStatement(
        line->read, [&](Quorvan93::CData& data, bool wasRead, const testsupport::RecordingUi& ui) {
            if (wasRead) drawn = Render(data, line->positional[0]);
            for (const auto& box : ui.boxes)
                std::cerr << box.request.title << ": " << box.request.text << '\n';
        });
    if (read != 0) return read;
    return drawn ? 0 : 1;
}
