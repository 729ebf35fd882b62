/*
 * Checks a statement as a whole: its state when new, what clearing and refreshing leave behind,
 * and that its cells still recalculate after an error has broken off a bulk change. The fixture's
 * tests use the recording user interface, while the last test installs its own, whose hourglass
 * throws at a chosen call. Copy, Clear and Refresh work with updates off and have to switch them
 * on again even when they fail, which that test proves by editing a cell afterwards.
 */
#include "data/model/CData.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CLinks.h"
#include "platform/Error.h"
#include "platform/Service.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

class CDataTest : public testsupport::UiTest {};

TEST_F(CDataTest, ANewStatement) {
    auto data = std::make_shared<CData>();
    EXPECT_EQ(data->MAXVALUE(), 0);
    EXPECT_EQ(data->Style(), enS30_A);
    EXPECT_FALSE(data->AllowUpdates());
    EXPECT_FALSE(data->IsBackup());
    EXPECT_FALSE(data->Product()->IsCorrectFile());
    EXPECT_EQ(Internal::Count(*data->Values()), 65);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(CDataTest, ClearReadiesTheProductForTheNextFile) {
    auto data = std::make_shared<CData>();
    data->Clear();
    EXPECT_TRUE(data->Product()->IsCorrectFile());
    EXPECT_TRUE(data->AllowUpdates());
}

TEST_F(CDataTest, RefreshAnnouncesEveryCellInCollectionOrder) {
    auto data = std::make_shared<CData>();
    std::vector<std::string> updated;
    auto c = data->events.Updated.Connect([&](std::string& cell) { updated.push_back(cell); });
    data->Refresh();
    EXPECT_EQ(updated, CValues::CellNames());
    EXPECT_TRUE(data->AllowUpdates());
}

// The hourglass fails once, the n-th time it is asked for while the statement's updates are
// off: an error while a bulk change switches them off (n = 1) or in its middle (n = 3).
class PointerFailsInBulkChange : public testsupport::RecordingUi {
public:
    void SetPointer(int pointer) override {
        // The order of the conditions matters: failAt counts down only for an hourglass asked for
        // while updates are off. It meets 0 once and then runs negative, so later calls pass; from
        // its initial 0 it goes straight to -1 and nothing is thrown.
        if (data && pointer == platform::kPointerHourglass && !data->AllowUpdates() &&
            --failAt == 0)
            throw platform::Error(platform::kErrOutOfMemory);
        RecordingUi::SetPointer(pointer);
    }
    int failAt = 0;
    CData* data = nullptr;
};

TEST(CDataBulkChangeTest, AnErrorInsideABulkChangeLeavesRecalculationWorking) {
    const std::pair<const char*, std::function<void(CData&, const CData&)>> changes[] = {
        {"Copy", [](CData& data, const CData& source) { data.Copy(source); }},
        {"Clear", [](CData& data, const CData&) { data.Clear(); }},
        {"Refresh", [](CData& data, const CData&) { data.Refresh(); }},
    };
    for (const auto& [name, change] : changes) {
        for (int failAt : {1, 3}) {
            SCOPED_TRACE(std::string(name) + " failing at " + std::to_string(failAt));
            auto failing = std::make_unique<PointerFailsInBulkChange>();
            // Taken before the move below, which leaves the unique_ptr empty.
            auto& ui = *failing;
            platform::ScopedService<platform::Ui> installed(std::move(failing));
            auto source = std::make_shared<CData>();
            auto data = std::make_shared<CData>();
            // A new statement has its updates off; Clear switches them on, so the countdown starts
            // only inside the bulk change under test.
            data->Clear();
            ui.data = data.get();
            ui.failAt = failAt;
            EXPECT_THROW(change(*data, *source), platform::Error);

            EXPECT_TRUE(data->AllowUpdates());
            std::vector<std::string> updated;
            auto c =
                data->events.Updated.Connect([&](std::string& cell) { updated.push_back(cell); });
            // The total G5 is announced before G2 itself, and each of them once.
            data->Values()->Item("G2")->Value("1,000");
            EXPECT_EQ(updated, (std::vector<std::string>{"G5", "G2"}));
            ui.data = nullptr;  // the statement goes before the user interface
        }
    }
}
