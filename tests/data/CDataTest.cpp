#include "data/model/CData.h"

#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CProduct.h"
#include "data/records/CLinks.h"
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
    EXPECT_EQ(data->Values()->Count(), 65);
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
