/*
 * Checks the prices of cutting a wait short, the icons that stand in for unknown ids, and the
 * texts of buff effects. The table tests insert their rows first and only then build the tables,
 * so the helpers called afterwards answer from those rows. The last two tests insert none: one
 * adds a single table by hand, the other formats plain numbers.
 */
#include "data/tables/gui_tables.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "platform/render/sprite.h"
#include "platform/text/date_time.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/tables_fixture.h"

namespace Game {

using namespace Util_GameMath;
using GameUtil = TablesFixture;

TEST_F(GameUtil, TheConstantsPriceEveryUnitBegun) {
    // Crops cost 5 for every 600 seconds; constant 19 has no price of its own.
    Insert("Constant", "Constant_Type, Value", "(2, 5), (11, 600), (3, 7), (12, 0), (19, 60)");
    framework->BuildTableDataManager();
    const auto crop = eConstantType::Immediately_Time_Crop;
    // Units are counted as time / 600 + 1 in whole numbers, so a wait of 0 still costs 5 and 1200
    // makes three units, 15.
    EXPECT_EQ(CalculateSkipCash(0, crop), 5);
    EXPECT_EQ(CalculateSkipCash(1200, crop), 15);
    EXPECT_EQ(CalculateSkipCash(1'000'000, crop), 8335);
    // One more than a million is taken for ticks, far less than one unit, so the price falls from
    // 8335 to 5.
    EXPECT_EQ(CalculateSkipCash(1'000'001, crop), 5);
    EXPECT_EQ(CalculateSkipCashByTicks(1'000'000, crop), 5);
    EXPECT_EQ(CalculateSkipCashByTicks(1250 * kTicksPerSecond, crop), 15);
    // A unit length of 0 cannot be divided by; the price of 7 is charged once.
    EXPECT_EQ(CalculateSkipCash(5000, eConstantType::Immediately_Time_Farm), 7);
    EXPECT_EQ(CalculateSkipCash(130, eConstantType::Breed_Unlock_Level), 12);
}

TEST_F(GameUtil, TheCashValuePricesEveryMinuteBegunUntilTheFreeEnd) {
    Insert("CashValue", "TotalTime, PearlWeight, BonusSkipTime, AdSkipTime", "(30, 1.25, 1, 3), (120, 1.25, 5, 9)");
    framework->BuildTableDataManager();
    // 630 seconds are 11 minutes begun, and 11 * 1.25 = 13.75 is rounded up to 14. With 300
    // seconds of 7200 left, the 5 free minutes of the 120-minute row make the price 0.
    const struct {
        int remaining;
        int total;
        int price;
    } cases[] = {{630, 7200, 14}, {630, 5401, 14}, {300, 7200, 0}, {60, 1800, 0}, {61, 1, 3}, {0, 99999, 0}};
    for (const auto& [remaining, total, price] : cases) {
        EXPECT_EQ(CalculateSkipCash(remaining * kTicksPerSecond, total), price) << remaining << " of " << total;
    }
    EXPECT_EQ(CalculateAdsSkipSecond(1800), 180);
    EXPECT_EQ(CalculateAdsSkipMinute(1801), 0);
}

TEST_F(GameUtil, AnUnknownIdShowsTheFallbackIcon) {
    Insert("UI_Icon_Resource_Info", "ID, Res_Name", "(900101, '❓'), (2022, '🛒')");
    framework->BuildTableDataManager();
    EXPECT_EQ(GUI::ConvertWhereToGetIcon(eRecipeType::Shop)->Name(), "🛒");
    EXPECT_EQ(GUI::GetIconSprite(7)->Name(), "❓");
    EXPECT_EQ(GUI::GetIconSpriteByItemID(7)->Name(), "❓");
    EXPECT_FALSE(GUI::GetButtonIcon(7));
}

using IconsBeforeTheTables = NN::FrameworkFixture;

TEST_F(IconsBeforeTheTables, AnItemIconIsTheFallbackUntilTheItemAndFishTablesExist) {
    AddTable<GUITable>();
    EXPECT_EQ(GUI::GetIconSpriteByItemID(1), GUI::GetIconSprite(GUI::kFallbackIconID));
}

TEST(BuffTexts, PercentagesAreInHundredths) {
    EXPECT_EQ(GUI::ConvertBuffEffectString(eCalculateType::Percentage, 5), "0.05%");
    EXPECT_EQ(GUI::ConvertBuffEffectString(eCalculateType::Percentage, 150), "1.5%");
    EXPECT_EQ(GUI::ConvertBuffEffectString(eCalculateType::Sum, 5), "5");
    EXPECT_EQ(GUI::ConvertBuffEffectCount(eCalculateType::None, 5), "");
}

}  // namespace Game
