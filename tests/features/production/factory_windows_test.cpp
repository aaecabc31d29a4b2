#include <gmock/gmock.h>

#include "features/production/windows/factory/ui_factory_windows.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int64_t kSecond = 10'000'000;

using FactoryWindows = WindowFixture;

TEST_F(FactoryWindows, SkipIsPricedOnlyBetweenOneTickAndThirtyDays) {
    EXPECT_EQ(UIProductionSlot::SkipPrice(0), 0);
    EXPECT_EQ(UIProductionSlot::SkipPrice(-kSecond), 0);
    EXPECT_EQ(UIProductionSlot::SkipPrice(UIProductionSlot::MonthTick), 0);
    EXPECT_GT(UIProductionSlot::SkipPrice(60 * kSecond), 0);
    EXPECT_LE(UIProductionSlot::SkipPrice(60 * kSecond), UIProductionSlot::SkipPrice(3600 * kSecond));
}

TEST_F(FactoryWindows, OpenWithoutABuildingShowAnEmptySlotAndCloseCleanly) {
    const auto factory = ShowWindow<UIFactoryWindow>();
    screen.Wait(1s);
    ASSERT_TRUE(factory);
    EXPECT_FALSE(factory->productionSlot->ContainData());
    EXPECT_FALSE(factory->productionSlot->button_Finish->IsActiveSelf());
    EXPECT_EQ(factory->queueCells.size(), 6u);
    factory->OnClickClose();
    screen.Wait(1s);

    const auto farm = ShowWindow<UIFarmWindow>();
    screen.Wait(1s);
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->farmSlotList.size(), 6u);
    EXPECT_FALSE(farm->tooltipObject->GetNode()->IsActiveSelf());
    farm->OnClickBtnClose();
    screen.Wait(1s);
}

}  // namespace
}  // namespace Game
