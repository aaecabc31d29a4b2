#include <gmock/gmock.h>

#include "features/shop/windows/box/ui_gacha_info_popup_window.h"
#include "features/shop/windows/cash/shop_amounts.h"
#include "features/shop/windows/object/ui_object_shop_window.h"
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

// Stages: up to 2 from area 1 on, up to 5 from area 3 on; the third area doubles the price.
TEST(ShopPrices, ADecorationCostsMoreForEachOwnedAndByTheAreaOfItsStage) {
    DecoData deco;
    deco.OpenAreas = {1, 3};
    deco.AreaPermitCounts = {2, 5};
    const std::vector<float> local = {1, 1, 2};
    struct Case {
        int owned, price;
    };
    for (const Case& c : {Case{0, 110}, Case{1, 121}, Case{2, 266}, Case{4, 322}, Case{5, 0}}) {
        EXPECT_EQ(UIObjectShopItem::DecoPrice(deco, 1.1f, 100, 1, local, c.owned), c.price) << c.owned << " owned";
    }
}

// The decoration asked for stands two cells into the view, or four when it is among the last; the first entry of it
// counts, and one at the front needs no scroll.
TEST(ShopPrices, TheDecorationShopOpensTwoCellsBeforeTheDecorationAskedFor) {
    const auto list = [](const std::vector<int>& ids) {
        std::vector<UIObjectShopItem::ObjectShopItemData> entries;
        for (const int id : ids) {
            auto deco = MakeRef<DecoData>();
            deco->id = id;
            entries.push_back({deco, static_cast<int>(entries.size())});
        }
        return entries;
    };
    const std::vector<int> twenty = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    struct Case {
        std::vector<int> ids;
        int position, decoID, target;
    };
    for (const Case& c : {Case{twenty, 7, 0, 5}, Case{twenty, 7, 3, 5}, Case{twenty, 0, 7, 4}, Case{twenty, 0, 19, 14},
                          Case{twenty, 0, 1, 0}, Case{twenty, 0, 2, 0}, Case{twenty, 0, 99, 0},
                          Case{{5, 6, 7, 8, 9, 10, 5, 11}, 0, 5, 0}}) {
        EXPECT_EQ(UIObjectShopWindow::ScrollTarget(list(c.ids), c.position, c.decoID), c.target)
            << "position " << c.position << ", decoration " << c.decoID;
    }
}

}  // namespace
}  // namespace Game
