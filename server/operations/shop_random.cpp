// The random shop: one offer from each list group, renewed every game day or for cash.
#include "server/operation.h"

namespace Server {
namespace {

// Groups the table's rows by List_Group_ID and draws one row from each group, in ascending group
// order because the map is sorted. Rows in groups 2, 1 and 2 therefore give two offers, that of
// group 1 first.
void DrawOffers(User& user) {
    std::map<int, std::vector<const Rows::Item_List*>> groups;
    for (const auto& row : user.data.All<Rows::Item_List>()) groups[row.List_Group_ID].push_back(&row);

    ShopSave& shop = *user.save.mutable_shop();
    // Clearing also drops the purchase marks, so a product drawn again after a reset can be bought
    // again.
    shop.clear_offers();
    for (const auto& [group, rows] : groups) {
        const Rows::Item_List& row = user.dice.PickRow(rows, &Rows::Item_List::Item_Rate);
        RandomProduct& offer = *shop.add_offers();
        offer.set_productid(row.ID);
        // The save keeps positions within the row's lists, not prices or counts. BuyOffer reads
        // the row again, so reordering those lists changes offers that are already drawn.
        offer.set_goodsindex(user.dice.Position(Ints(row.Price_IDs).size(), Ints(row.Price_Ratios)));
        offer.set_countindex(user.dice.Position(Ints(row.Sell_Counts).size(), Ints(row.Sell_Count_Ratios)));
    }
}

void RenewIfExpired(User& user) {
    ShopSave& shop = *user.save.mutable_shop();
    // The end itself counts as expired, as it does in BuyOffer. A save without an end reads as
    // zero and so gets its first offers here.
    if (user.now < shop.offers_end()) return;
    shop.set_offers_end(user.Tomorrow());
    shop.set_offer_resets(0);
    DrawOffers(user);
}

template <class Reply>
void FillOffers(const User& user, Reply& reply) {
    *reply.mutable_products() = user.save.shop().offers();
    reply.set_resetcount(user.save.shop().offer_resets());
    reply.set_resettime(user.save.shop().offers_end());
}

void ListOffers(User& user, const Random_List_Request&, Random_List_Response& reply) {
    RenewIfExpired(user);
    FillOffers(user, reply);
}

void ResetOffers(User& user, const Random_Reset_Request&, Random_Reset_Response& reply) {
    RenewIfExpired(user);
    // Renewing first puts yesterday's resets back to zero. The first reset of a day then reads row
    // 1 and stores its ID as the new count, and the next one reads row 2.
    const auto& cost =
        user.data.Get<Rows::Reset_Cost>(user.save.shop().offer_resets() + 1, Result::STORE_RESET_GET_FAIL);
    user.Pay(kCash, cost.Cost, Result::STORE_SUB_CASH_FAIL);
    user.save.mutable_shop()->set_offer_resets(cost.ID);
    DrawOffers(user);
    FillOffers(user, reply);
}

void BuyOffer(User& user, const Random_Buy_Request& request, Random_Buy_Response& reply) {
    ShopSave& shop = *user.save.mutable_shop();
    // Nothing is renewed here: an expired list is refused, so the player never pays for an offer
    // drawn during the purchase itself.
    Require(user.now < shop.offers_end(), Result::STORE_RANDOM_TIME_ERROR);
    RandomProduct& offer = Found(FindBy(*shop.mutable_offers(), &RandomProduct::productid, request.productid()),
                                 Result::STORE_RANDOM_PRODUCT_NOT_HAVE_LIST);
    Require(offer.ispurchased() != 1, Result::STORE_RANDOM_ALREADY_PURCHASE);
    offer.set_ispurchased(1);

    const auto& row = user.data.Get<Rows::Item_List>(offer.productid());
    const int count = At(Ints(row.Sell_Counts), offer.countindex());
    const ItemCount unitPrice = At(ItemsOf(row.Price_IDs, row.Price_Costs), offer.goodsindex());
    // The price is per piece: a drawn count of 5 at a unit price of 20 costs 100.
    user.Pay(unitPrice.item, unitPrice.count * count, Result::STORE_SUB_CASH_FAIL);
    if (row.Item_Type == eItemType::Recipe) {
        *reply.mutable_recipes() = user.AddRecipePieces(row.Reward_Item_ID, count);
    } else {
        user.Give(row.Reward_Item_ID, count);
    }
}

const Operations kOperations = {
    Serve<ProtocolType::Store_Get_Random_List>(ListOffers),
    Serve<ProtocolType::Store_Reset_Random>(ResetOffers),
    Serve<ProtocolType::Store_Buy_Random>(BuyOffer),
};

}  // namespace
}  // namespace Server
