// The storage, and coupons. Item_Add would grant whatever is asked for, so the server does not offer it.
#include <cmath>

#include "protocol/messages/Platform.pb.h"
#include "server/operation.h"

namespace Server {
namespace {

constexpr int kLargestPurchase = 10'000'000;
constexpr float kStoneSecondsPerCash = 40;

// The reply itself is left unfilled; the stored items are put among the user's changed items
// instead.
void ListItems(User& user, const Item_List_Request&, Item_List_Response&) {
    for (const auto& [item, count] : user.save.items()) {
        if (IsStoredItem(item)) user.changedItems.insert(item);
    }
}

void SellItem(User& user, const Item_Sell_Request& request, Item_Sell_Response&) {
    const auto& item = user.data.Get<Rows::Item>(request.itemid(), Result::ITEM_SELL_NO_TABLE_ITEM);
    Require(IsStoredItem(item.ID), Result::ITEM_SELL_NO_TABLE_ITEM);
    Require(request.count() > 0, Result::ITEM_SELL_INVALID_COUNT);
    user.Pay(item.ID, request.count(), Result::ITEM_SELL_FAIL_TO_SUB);
    // Multiplied in 64 bits: a price of 5,000 for 1,000,000 pieces is 5,000,000,000, more than 32
    // bits hold. The items are taken first, so nothing is paid out for a stock the user lacks.
    user.Give(kAO, int64_t{item.Refund_Price} * request.count());
}

// In single precision and with the windows' own roundings, so that the price is the one that was shown.
float CashPrice(const User& user, const Rows::Item& item, float count) {
    // Lives are priced by the time the stone needs to make them. With 600 seconds for 2 lives, one
    // takes 300 seconds, or 7.5 cash, and 3 cost 22.5, rounded up to 23. The max avoids a division
    // by zero.
    if (item.ID == kLife) {
        const Rows::Building_Stone& stone = user.Stone();
        const float secondsEach = static_cast<float>(stone.Product_Time) / std::max(1, stone.Product_Item_Count);
        return std::ceil(secondsEach / kStoneSecondsPerCash * count);
    }
    const bool isPassPoint = !user.data.Where(&Rows::EventPass_Info::Event_Pass_Point_ID, item.ID).empty();
    // Pass points go to the nearest whole number, other items up: 0.3 times 4 is 1.2, which costs
    // 1 for pass points and 2 otherwise.
    return isPassPoint ? std::nearbyint(item.Cash_Price_New * count) : std::ceil(item.Cash_Price_New * count);
}

// Lines are priced and rounded one by one, not as a sum.
void BuyWithCash(User& user, const Item_Buy_With_Cash_Request& request, Item_Buy_With_Cash_Response&) {
    for (const Item2& wanted : request.purchaseitem()) {
        const auto& item = user.data.Get<Rows::Item>(wanted.itemid(), Result::ITEM_BUY_CASH_NO_TABLE_ITEM);
        Require(wanted.stack() > 0 && wanted.stack() <= kLargestPurchase, Result::ITEM_BUY_CASH_LESS_THAN_ZERO);
        const float price = CashPrice(user, item, static_cast<float>(wanted.stack()));
        // The price is tested after rounding, so pass points whose price rounds down to 0 are
        // refused rather than given for nothing.
        Require(price > 0 && item.ID != kCash && item.ID != kExp, Result::ITEM_BUY_CASH_FAIL_TO_ADD);
        user.Pay(kCash, std::llround(price), Result::ITEM_BUY_CASH_FAIL_TO_SUB_CASH);
        user.Give(item.ID, wanted.stack());
    }
}

void RedeemCoupon(User& user, const Platform_Coupon_Request& request, Platform_Coupon_Response&) {
    const auto& coupon = Found(FindBy(user.data.WorldFile().coupons(), &World::Coupon::code, request.coupon()),
                               Result::PLATFORM_COUPON_NOT_EXIST);
    // Marks the code as used by this user before the rewards are given. The prefix keeps coupon
    // codes apart from other names passed to Once, such as that of the first ice fish.
    Require(user.Once("coupon " + coupon.code()), Result::PLATFORM_COUPON_ALREADY_USED);
    user.Give(coupon.rewards());
}

const Operations kOperations = {
    Serve<ProtocolType::Item_List>(ListItems),
    Serve<ProtocolType::Item_Sell>(SellItem),
    Serve<ProtocolType::Item_Buy_With_Cash>(BuyWithCash),
    Serve<ProtocolType::Platform_Coupon>(RedeemCoupon),
};

}  // namespace
}  // namespace Server
