// Materials, functions and packages, with their purchase limits and the daily rewards of subscriptions.
#include <cmath>

#include "server/operation.h"
#include "server/operations/event_pass.h"

namespace Server {
namespace {

// Sells materials, functions and packages, and pays the daily rewards of subscriptions. Each sale
// goes through Purchase, which checks dates and limit, counts the purchase and takes the price,
// before its handler gives the goods. Goods measured in minutes are scaled by what the player's
// world produces, summed up by ProductionRate from per-minute amounts that are each rounded up.
// Purchase counts sit in the save with a reset time, and lapsed ones are removed before they are
// read. A running subscription is such an entry too, and its reward can be claimed while the entry
// lasts.
int PerMinute(const User& user, int item, int amount, int seconds) {
    if (amount == 0 || seconds < 1) return 0;
    const float boosted = static_cast<float>(user.Boosted(item, amount, eBuffKindType::Deco));
    return static_cast<int>(std::ceil(boosted / static_cast<float>(seconds) * 60));
}

// What the player's world makes of a currency in a minute, reckoned as the shop window does.
int64_t ProductionRate(const User& user, int item) {
    // Life is reckoned from the stone alone; fish and buildings are not asked.
    if (item == kLife) return PerMinute(user, item, user.Stone().Product_Item_Count, user.Stone().Product_Time);
    int64_t rate = 0;
    for (const Fish& fish : user.save.fishes()) {
        // Fish add to kAO only, and those in the shelter add nothing.
        if (item != kAO || fish.status() == Fish::SHELTER) continue;
        const auto& row = user.data.Get<Rows::Fish>(fish.fishid());
        // Growth levels count from 1 and the lists from 0, so level 3 reads index 2.
        const int level = fish.growthlevel() - 1;
        // Growth_Product_Times only decides whether the fish produces at this level; the rate
        // below divides by Growth_Product_Max_Times.
        if (At(Ints(row.Growth_Product_Times), level) < 1) continue;
        // Each fish is rounded up by itself: without a boost, 10 in 45 seconds is 13.3 a minute
        // and counts as 14, so two such fish make 28, not 27.
        rate += PerMinute(user, item, At(Ints(row.Growth_Product_Counts), level),
                          At(Ints(row.Growth_Product_Max_Times), level));
    }
    for (const Building2& building : user.save.buildings()) {
        // Rows are kept by building and level together. A building without a farmland row adds
        // nothing.
        const auto* row = user.data.Find<Rows::Building_Farmland>(LevelId(building.buildingid(), building.level()));
        if (row && row->Product_Output_Item_ID == item) {
            rate += PerMinute(user, item, row->Product_Output_Item_Count, row->Product_Time);
        }
    }
    return rate;
}

// So many minutes of production, and at least the fixed count.
void GiveScaled(User& user, int item, int64_t count, int minutes) {
    // With a fixed count of 500 and a rate of 14, 60 minutes give 840, while 30 minutes would be
    // 420 and so give 500. With 0 minutes the rate is not worked out at all.
    user.Give(item, minutes == 0 ? count : std::max(count, ProductionRate(user, item) * minutes));
}

void ForgetLapsedPurchases(User& user) {
    // An entry lapses at the exact moment of its reset time, not just after it.
    EraseIf(*user.save.mutable_shop()->mutable_purchases(),
            [&](const ProductCount& purchase) { return purchase.resettime() <= user.now; });
}

// Takes the price and counts the purchase, for `days` game days or, with 0, for ever.
template <class Row>
ProductCount& Purchase(User& user, const Row& row, int days) {
    // A row without a price item is sold for real money, which this server does not take.
    Require(row.Price_Item_ID != 0, Result::STORE_FAIL);
    Require(IsBetween(user.now, row.Buy_Date_Start, row.Buy_Date_End), Result::STORE_NOT_PURCHASE_TIME);
    // Must come before the search, or a count from an earlier period would still use up the limit
    // and keep its old reset time.
    ForgetLapsedPurchases(user);
    auto& purchases = *user.save.mutable_shop()->mutable_purchases();
    ProductCount* purchase = FindBy(purchases, &ProductCount::shopid, row.ID);
    if (!purchase) {
        purchase = purchases.Add();
        purchase->set_shopid(row.ID);
        // The period ends at the start of a game day, not a full number of hours after the
        // purchase: with 1 it ends when tomorrow begins, however late today it was bought. It is
        // set with the first purchase, and later ones within the period do not move it.
        purchase->set_resettime(days > 0 ? user.data.StartOfDay(user.Today() + days) : kNever);
    }
    // A limit of 0 means none. With a limit of 2, the third purchase finds a count of 2 and fails.
    Require(row.Buy_Limit_Count == 0 || purchase->purchasecount() < row.Buy_Limit_Count,
            Result::STORE_PURCHASE_COUNT_INCORRECT);
    purchase->set_purchasecount(purchase->purchasecount() + 1);
    user.Pay(row.Price_Item_ID, row.Price_Item_Count, Result::STORE_SUB_CASH_FAIL);
    // Refers to the entry in the save, which lets BuyPackage extend a subscription through it.
    return *purchase;
}

void ListPurchases(User& user, const Product_Count_Request&, Product_Count_Response& reply) {
    ForgetLapsedPurchases(user);
    *reply.mutable_products() = user.save.shop().purchases();
}

void BuyMaterial(User& user, const Material_Buy_Request& request, Material_Buy_Response& reply) {
    const auto& row = user.data.Get<Rows::Shop_Material>(request.shopid(), Result::STORE_TABLE_LOAD_FAIL);
    *reply.mutable_product() = Purchase(user, row, row.Buy_Limit_Period);
    GiveScaled(user, row.Reward_Item_ID, row.Reward_Item_Count, row.Count_Calculate_Time);
}

void BuyFunction(User& user, const Function_Buy_Request& request, Function_Buy_Response& reply) {
    const auto& row = user.data.Get<Rows::Shop_Function>(request.shopid(), Result::STORE_TABLE_LOAD_FAIL);
    *reply.mutable_product() = Purchase(user, row, row.Buy_Limit_Period);
    GiveScaled(user, row.Reward_Item_ID, row.Reward_Item_Count, row.Count_Calculate_Time);
    for (const int buff : Ids(row.Buff_IDs)) user.AddBuff(buff);
}

void BuyPackage(User& user, const Package_Buy_Request& request, Package_Buy_Response& reply) {
    const auto& row = user.data.Get<Rows::Shop_Package>(request.shopid(), Result::STORE_TABLE_LOAD_FAIL);
    const bool isSubscription = row.Subscription_Period > 0;
    ProductCount& purchase = Purchase(user, row, isSubscription ? row.Subscription_Period : row.Buy_Limit_Period);
    // A count of 1 means that the entry is new, so the subscription starts again from its first
    // day's reward.
    if (isSubscription && purchase.purchasecount() == 1)
        user.save.mutable_shop()->mutable_subscription_days()->erase(row.ID);
    // Renewing a subscription that still runs adds a whole period to what is left: 30 days bought
    // with 5 remaining make 35. Purchase leaves the reset time of an existing entry alone, so it
    // has to be done here.
    if (isSubscription && purchase.purchasecount() > 1) {
        purchase.set_resettime(purchase.resettime() + row.Subscription_Period * kDay);
    }
    *reply.mutable_product() = purchase;

    const ItemCounts rewards = ItemsOf(row.Reward_Item_IDs, row.Reward_Item_Counts);
    std::vector<int> minutes = Ints(row.Count_Calculate_Times);
    // Rewards without a minute value get 0 and thus their fixed count. Three rewards with the
    // single value 60 become 60, 0 and 0. It also keeps the index in the loop below within range.
    minutes.resize(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) GiveScaled(user, rewards[i].item, rewards[i].count, minutes[i]);
    for (const int buff : Ids(row.Buff_IDs)) user.AddBuff(buff);
    OnPackageBought(user, row.ID);
}

void RewardSubscription(User& user, const FixedCharge_Reward_Request& request, FixedCharge_Reward_Response& reply) {
    // Removes ended subscriptions, so that finding the entry further down proves that this one
    // still runs.
    ForgetLapsedPurchases(user);
    ShopSave& shop = *user.save.mutable_shop();
    const auto& row =
        user.data.Get<Rows::Shop_Package>(request.productid(), Result::STORE_FIXED_CHARGE_PRODUCT_INCORRECT);
    const auto days = user.data.Where(&Rows::Shop_Package_List::Package_Group, row.Package_Group);
    // Also protects the remainder below from a division by zero.
    Require(!days.empty(), Result::STORE_FIXED_CHARGE_PRODUCT_INCORRECT);
    Require(FindBy(shop.purchases(), &ProductCount::shopid, row.ID), Result::STORE_FIXED_CHARGE_PRODUCT_GET_FAIL);
    Require(user.now >= shop.subscription_time(), Result::STORE_FIXED_CHARGE_NOT_REWARD_TIME);

    // The counter moves with each claim, not with the calendar, so a missed day delays a reward
    // and does not skip it. With 7 rows the first claim takes index 0, the seventh index 6, and
    // the eighth starts over at 0.
    const Rows::Shop_Package_List& day = *days[(*shop.mutable_subscription_days())[row.ID]++ % days.size()];
    user.Give(ItemsOf(day.Reward_Item_IDs, day.Reward_Item_Counts));
    shop.set_subscription_time(user.Tomorrow());
    reply.set_nextrewardtime(shop.subscription_time());
}

const Operations kOperations = {
    Serve<ProtocolType::Store_Get_Product_Count>(ListPurchases),
    Serve<ProtocolType::Store_Buy_Meterial>(BuyMaterial),
    Serve<ProtocolType::Store_Buy_Function>(BuyFunction),
    Serve<ProtocolType::Store_Buy_Package>(BuyPackage),
    Serve<ProtocolType::Store_FixedCharge_Reward>(RewardSubscription),
};

}  // namespace
}  // namespace Server
