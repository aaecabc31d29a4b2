// What a goods row grants: a fixed count, or so many minutes of the player's own production of the currency.
#pragma once

#include <optional>

namespace Game {

struct ShopGoodsData;

struct ShopAmount {
    int count = 0;
    // The minutes of production, in whole hours, when the amount came from the rate.
    std::optional<int> hours;
};

ShopAmount ProductionScaledAmount(const ShopGoodsData& goods, size_t entry);
// What the player's world makes of the item in a minute; 0 for an item that no one produces.
int ProductionPerMinute(int itemID);
// The price before the discount, with the discount in thousandths; halves go to the even number.
int PriceBeforeSale(int sale, int count);

}  // namespace Game
