/*
 * Takes the place of a real statement view under the host window. A test sets what the view
 * answers, such as the page of a cell or whether a command may go on, lets the window work, and
 * then reads the recorded calls from the public fields. Lists keep the calls in order and counters
 * keep only their number. The statement is shared from AttachData until DetachData, while the
 * viewer is a plain pointer that this class never frees.
 */
#pragma once
// A statement view for the main window's tests: as many pages as asked, each of a given size,
// a cell-to-page table, and a record of what the host asked of it.

#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "views/contracts/IView.h"
#include "views/contracts/IViewer.h"

namespace testsupport {

class FakeView : public QWidget, public Panora93::IView {
public:
    // Page count and size are fixed here, so a test that wants other pages needs a new view.
    FakeView(QWidget* parent, int pages, Panora93::PageSize size)
        : QWidget(parent), pages_(pages), size_(size) {}

    void AttachData(const std::shared_ptr<Quorvan93::CData>& aData) override { data = aData; }
    void DetachData() override { data.reset(); }
    void AttachViewer(Panora93::IViewer* aViewer) override { viewer = aViewer; }
    void DetachViewer() override { viewer = nullptr; }
    QWidget* Object() override { return this; }
    void SelectCell(const std::string& cell) override { selected.push_back(cell); }
    // Counts the commands that asked, and answers as the test sets.
    bool FinishTyping() override {
        ++typingFinished;
        return commandsGoOn;
    }
    void NotifyScroll() override { ++scrolls; }
    void NotifyColorChange(bool) override {}
    // A cell missing from the table counts as being on page 0, so a test lists just the cells it
    // wants elsewhere.
    std::int16_t PageOfCell(const std::string& cell) const override {
        const auto found = cellPages.find(cell);
        return found == cellPages.end() ? 0 : found->second;
    }
    std::string Caption() const override { return "Fake statement"; }
    // With two pages, indexes 0 and 1 give the set size and index 2 gives a default one.
    Panora93::PageSize PageSize(std::int16_t index) const override {
        return index < pages_ ? size_ : Panora93::PageSize{};
    }
    std::int16_t PageCount() const override { return static_cast<std::int16_t>(pages_); }
    // Indexes start at 0 and names at 1: index 0 gives "Page &1".
    std::string PageName(std::int16_t index) const override {
        return "Page &" + std::to_string(index + 1);
    }
    void ViewPage(std::int16_t index) override { viewed.push_back(index); }
    std::int32_t Color(Panora93::FORM_COLORS role) const override {
        return role == Panora93::enFormBackground ? 0x00E0F0FF : 0x00800000;
    }
    // The printouts record what was asked and draw nothing.
    std::shared_ptr<Canvora93::clsCanvas> PrintBASForm(bool) override { return Asked("BAS form"); }
    std::shared_ptr<Canvora93::clsCanvas> PrintAuditReport(bool detailed, bool) override {
        return Asked(detailed ? "audit detailed" : "audit summary");
    }
    std::shared_ptr<Canvora93::clsCanvas> PrintExceptionReport(bool) override {
        return Asked("exception");
    }
    std::shared_ptr<Canvora93::clsCanvas> PrintRecordTransaction(bool, bool) override {
        return Asked("journal");
    }
    std::shared_ptr<Canvora93::clsCanvas> PrintSetupDetails(bool) override {
        return Asked("setup details");
    }

    std::shared_ptr<Quorvan93::CData> data;
    Panora93::IViewer* viewer = nullptr;
    std::map<std::string, std::int16_t> cellPages;
    std::vector<std::string> selected;
    std::vector<std::int16_t> viewed;
    int scrolls = 0;
    int typingFinished = 0;
    // Set to false to make FinishTyping hold a command back.
    bool commandsGoOn = true;
    std::vector<std::string> printouts;

private:
    // Notes the printout and returns a null canvas, so a caller gets nothing to draw or preview.
    std::shared_ptr<Canvora93::clsCanvas> Asked(const char* printout) {
        printouts.emplace_back(printout);
        return {};
    }

    int pages_;
    Panora93::PageSize size_;
};

}  // namespace testsupport
