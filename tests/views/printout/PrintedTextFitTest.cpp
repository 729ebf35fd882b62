// Every text of the printed form of every form type, measured in the fonts that ship, stays in
// the box it starts in and runs into no other box.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/views/printout/PrintoutProbe.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/FormFixtures.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;

// Rounding of the printer's places.
constexpr float kTolerance = 0.02f;

float Right(const CanvasRect& r) { return r.Left + r.Width; }
float Bottom(const CanvasRect& r) { return r.Top + r.Height; }

// A text starting on a box's bottom or right edge starts outside it.
bool Contains(const CanvasRect& box, float x, float y) {
    return x >= box.Left - kTolerance && x < Right(box) - kTolerance && y >= box.Top - kTolerance &&
           y < Bottom(box) - kTolerance;
}

bool Overlaps(const CanvasRect& a, const CanvasRect& b) {
    return std::min(Right(a), Right(b)) - std::max(a.Left, b.Left) > kTolerance &&
           std::min(Bottom(a), Bottom(b)) - std::max(a.Top, b.Top) > kTolerance;
}

std::string Describe(const CanvasRecord& text, const CanvasRecord& box, const char* what) {
    std::ostringstream out;
    out << "\"" << text.text << "\" (" << text.font.Name << " " << text.font.Size << ", at "
        << text.drawn.Left << ", " << text.drawn.Top << ", " << text.drawn.Width << " x "
        << text.drawn.Height << ") " << what << " the box at " << box.drawn.Left << ", "
        << box.drawn.Top << ", " << box.drawn.Width << " x " << box.drawn.Height;
    return out.str();
}

// What does not fit on the page: each text against each box.
std::vector<std::string> Misfits(const Records& page) {
    std::vector<std::string> misfits;
    for (const auto& text : page) {
        if (text.kind != CanvasRecord::Text) continue;
        const CanvasRect& t = text.drawn;
        for (const auto& box : page) {
            if (box.kind != CanvasRecord::Box) continue;
            const CanvasRect& b = box.drawn;
            if (Contains(b, t.Left, t.Top)) {
                if (Right(t) > Right(b) + kTolerance || Bottom(t) > Bottom(b) + kTolerance)
                    misfits.push_back(Describe(text, box, "runs out of"));
            } else if (Overlaps(t, b)) {
                misfits.push_back(Describe(text, box, "runs into"));
            }
        }
    }
    return misfits;
}

TEST(PrintedTextFitTest, EveryTextOfEveryFormStaysInItsBox) {
    RecordedPrinter printer;
    printer.measure.withFonts = true;
    for (const auto& form : viewstest::kFormFixtures) {
        SCOPED_TRACE(form.fixture);
        viewstest::FixtureStatement statement(form.fixture);
        PrintoutProbe probe(printer);
        probe.data = statement.data();
        ASSERT_TRUE(probe.Print(form.style, false));
        int page = 0;
        for (const auto& records : probe.DrawnPages()) {
            ++page;
            for (const auto& misfit : Misfits(records))
                ADD_FAILURE() << "page " << page << ": " << misfit;
        }
    }
}

}  // namespace
