// The boxes that hold pieces of ETC objects.
#include "server/operation.h"

namespace Server {
namespace {

// Lists the boxes with a waiting time and opens boxes for coins, for an ad or for free. Both ways
// of opening settle the cost or the waiting time first and only then call DrawPieces, so a refused
// request draws nothing. They share one map in the save that holds, for each box, the time from
// which it is ready again.
constexpr int kAncientCoin = 1011;

// A box not seen before gets an entry of 0, which lies in the past, so its first opening needs no
// wait.
Ticks& FreeTime(User& user, int box) {
    return (*user.save.mutable_shop()->mutable_box_times())[box];
}

void DrawPieces(User& user, const Rows::Shop_Box& box, google::protobuf::RepeatedPtrField<Item2>& shown) {
    // Draws at least once, even if the row's bounds are 0. The number of draws is rolled once,
    // before the loop.
    for (int draws = std::max(1, user.dice.Between(box.Gacha_Count_Min, box.Gacha_Count_Max)); draws > 0; --draws) {
        // The tier is drawn by its rate, then a piece of that tier, then a stack size that does
        // not depend on the piece. The same piece can come up again as an entry of its own.
        const int tier = user.dice.Pick(Ints(box.Reward_Tiers), Ints(box.Reward_Rates));
        Item2& drawn = *shown.Add();
        drawn.set_itemid(user.dice.Pick(user.data.Where(&Rows::Box_List::Tier, tier))->Reward_Piece_ID);
        drawn.set_stack(user.dice.Pick(Ints(box.Reward_Counts), Ints(box.Reward_Counts_Ratio)));
    }
    // The coins come last, after the pieces that the opening window turns page by page.
    if (const int coins = user.dice.Between(box.Reward_AncientCurrency_Min, box.Reward_AncientCurrency_Max);
        coins > 0) {
        Item2& drawn = *shown.Add();
        drawn.set_itemid(kAncientCoin);
        drawn.set_stack(coins);
    }
    // What is given is the very list that the client shows, so it must hold nothing but this box's
    // draws.
    user.Give(shown);
    user.RecordFor(box.ID, {eQuestType::Gacha_Box});
    user.Record(eQuestType::Gacha_Box_All);
}

void PayForBox(User& user, const Rows::Shop_Box& box) {
    using enum eConstantType;
    // The id is compared first, so opening another box never reaches the one-time check. This free
    // opening leaves the box's waiting time alone.
    if (box.ID == user.data.Constant(Tutorial_FreeGift_Box_ID) && user.Once("tutorial box")) {
        user.ClearTrigger(eTutoTriggerType::TutoETCGet);  // The client never reports this one.
    } else if (box.BoxType == eBoxType::ETC_TimerBox && user.now >= FreeTime(user, box.ID)) {
        // The wait runs from now, not from the time the box became ready, so free openings do not
        // pile up while a player is away.
        FreeTime(user, box.ID) = user.now + user.data.Constant(Shop_Free_Get_Box_Time) * kSecond;
    } else {
        // Without this check a box that has no price would open for nothing. A paid opening does
        // not move the next free time.
        Require(box.Price_Item_ID != 0 && box.Price_Item_Count > 0, Result::STORE_BOX_NOT_FREE_TIME);
        user.Pay(box.Price_Item_ID, box.Price_Item_Count, Result::STORE_SUB_CASH_FAIL);
    }
}

void ListBoxes(User& user, const Box_Refresh_Request&, Box_Refresh_Response& reply) {
    for (const auto& row : user.data.All<Rows::Shop_Box>()) {
        if (row.BoxType != eBoxType::ETC_AdBox && row.BoxType != eBoxType::ETC_TimerBox) continue;
        Box& box = *reply.add_boxlist();
        box.set_shopid(row.ID);
        // The client shows a box as ready when its time has passed, but not when it is 0.
        box.set_refreshtime(std::max<Ticks>(1, FreeTime(user, row.ID)));
    }
}

void OpenBox(User& user, const ETC_Buy_Request& request, ETC_Buy_Response& reply) {
    const auto& box = user.data.Get<Rows::Shop_Box>(request.shopid(), Result::STORE_TABLE_LOAD_FAIL);
    PayForBox(user, box);
    DrawPieces(user, box, *reply.mutable_viewitems());
    reply.set_nextfreetime(FreeTime(user, box.ID));
}

void OpenAdBox(User& user, const ETC_AD_Buy_Request& request, ETC_AD_Buy_Response& reply) {
    const auto& box = user.data.Get<Rows::Shop_Box>(request.shopid(), Result::STORE_TABLE_LOAD_FAIL);
    Require(box.BoxType == eBoxType::ETC_AdBox, Result::STORE_ETC_GACHA_FAIL);
    // Tested before WatchAd, so that no ad or ticket is used on a box that is not ready.
    Require(user.now >= FreeTime(user, box.ID), Result::STORE_BOX_NOT_FREE_TIME);
    user.WatchAd(request.isticket(), Result::STORE_REWARD_FAIL_TO_SUB_ADCOUNT);
    FreeTime(user, box.ID) = user.now + user.data.Constant(eConstantType::Shop_Free_Get_ADBox_Time) * kSecond;
    DrawPieces(user, box, *reply.mutable_viewitems());
    reply.set_nextfreetime(FreeTime(user, box.ID));
}

const Operations kOperations = {
    Serve<ProtocolType::Store_Get_BOX_List>(ListBoxes),
    Serve<ProtocolType::Store_Buy_ETC>(OpenBox),
    Serve<ProtocolType::Store_Buy_ETC_AD>(OpenAdBox),
};

}  // namespace
}  // namespace Server
