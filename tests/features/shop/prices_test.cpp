#include <gmock/gmock.h>

#include "features/shop/windows/box/ui_gacha_info_popup_window.h"
#include "features/shop/windows/cash/shop_amounts.h"
#include "framework/util/std.h"

namespace Game {
namespace {

TEST(ShopPrices, ThePriceBeforeTheSaleRoundsHalvesToEven) {
    struct Case {
        int sale, count, before;
    };
    for (const Case& c :
         {Case{200, 150, 180}, Case{-200, 150, 120}, Case{5, 100, 100}, Case{15, 100, 102}, Case{0, 37, 37}}) {
        EXPECT_EQ(PriceBeforeSale(c.sale, c.count), c.before) << c.sale << " on " << c.count;
    }
}

TEST(ShopPrices, APieceSharesItsTiersRate) {
    EXPECT_EQ(STD::Format("{0:F2}", PieceChance(3000, 4)), "7.50");
    EXPECT_FLOAT_EQ(PieceChance(10000, 1), 100);
    EXPECT_EQ(PieceChance(5000, 0), 0);
}

}  // namespace
}  // namespace Game
