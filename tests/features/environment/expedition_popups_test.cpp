/*
 * Opens the expedition's dispatch, fish info and question windows and checks what they offer and
 * which requests they put into the network queue. A test fills the account and the fish house,
 * gives the window its data, then taps buttons by path or calls the click handler. Requests are
 * counted in the queue by packet type. A sale waits until an input window has closed, while
 * sending a fish queues its request at once, so the two are checked at different moments.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/util/gui.h"
#include "features/environment/expedition/fish_info/ui_expedition_fish_info_window.h"
#include "features/environment/expedition/hud/ui_expedition_system_window.h"
#include "features/environment/expedition/popups/ui_expedition_popup_window.h"
#include "features/environment/models/expedition_data.h"
#include "features/fish/tables/fish_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "packets/expedition_packets.h"
#include "platform/canvas/image.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kFirstZone = 102;
constexpr int kClownfish = 101;
constexpr int kFishUID = 7;
// In ticks of 100 nanoseconds, ten million to the second.
constexpr int64_t kMinute = 60 * 10'000'000LL;
constexpr int kShell = 203;      // what the first zone's second mission asks to be brought home
constexpr int kMapTicket = 100;  // good for any zone
constexpr int kZoneTicket = 101;

// The dispatch windows that nothing in the game opens yet, as a caller would use them.
class ExpeditionPopups : public WindowFixture {
protected:
    // Puts the fish on a voyage in the first zone that ends at endTick, in server ticks; an end in
    // the past gives one that is already back. The zone has one record, so a second call replaces
    // the first voyage.
    Ref<ExpeditionData> Voyage(int64_t endTick) {
        UserAccount()->ExpeditionMapLevel = 1;
        UserHouse()->AddFish(kClownfish, kFishUID, Protocol::Fish::EXPEDITION, 0, 3, 0, 0, false, 1, false);
        const auto record = MakeRef<ExpeditionData>();
        record->expedition.set_expeditionid(kFirstZone);
        record->expedition.set_fishuid(kFishUID);
        record->expedition.set_endtimetick(endTick);
        UserAccount()->expeditionDic.Set(kFirstZone, record);
        return record;
    }

    UIItemTourFish::UIFishSelectData Entry(const Ref<ExpeditionData>& record) {
        return {.fishData = Framework::GetTable<FishTable>()->GetData(kClownfish), .expeditionData = record};
    }

    // The count decides which mission is open: the tests use 1 for the item to hand in and 2 for
    // the fish sale.
    void Stars(int count) {
        UserAccount()->ExpeditionMapLevel = 1;
        const auto progress = MakeRef<ExpeditionMapData>(kFirstZone);
        progress->QuestStar = count;
        UserAccount()->expeditionMapDic.Set(kFirstZone, progress);
    }

    template <class T>
    int Queued() const {
        // As gives null for a packet of another type. Counting takes nothing out of the queue, so
        // earlier requests that still wait are counted again.
        return static_cast<int>(std::ranges::count_if(
            network->packetQue, [](const auto& packet) { return packet.template As<T>() != nullptr; }));
    }

    // How many requests of the kind wait in the queue once the item-input window has closed by itself.
    template <class T>
    int QueuedOnceTheInputWindowCloses() {
        const auto input = FindWindow("UIWMItemInputWindow");
        // -1 stands for no open window, and also for one that did not close during the wait, so an
        // expected count of 1 proves both.
        if (!input || !input->GetNode()->IsActiveSelf()) return -1;
        int queued = -1;
        // The count is taken at the moment of closing, as the frames stepped until the two seconds
        // are over could change the queue. The action writes to a local, so the wait has to
        // outlast the window.
        input->AddHideAction({this, [this, &queued](Handle<PopupUI>) { queued = Queued<T>(); }});
        screen.Wait(2s);
        return queued;
    }

    // The dispatch window as its caller would open it: the map "scrolls" at once and the scroll is logged.
    Handle<UIExpeditionPopupWindow> Dispatch() {
        const auto window = ShowWindow<UIExpeditionPopupWindow>();
        window->SetData(kFirstZone, {}, {this, [this](int zoneID, Action<> then) {
                                             // The caller's next step is in then, so without that
                                             // call nothing would follow the scroll.
                                             log.push_back("scroll to " + std::to_string(zoneID));
                                             then();
                                         }});
        screen.WaitFor("UIExpeditionPopupWindow/Send/Go");
        return window;
    }

    // Added while the fixture is constructed, so the queue is there before a test opens its first
    // window.
    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();
};

// The send-or-sell question holds a mark of a first find on each of its two faces, hidden, as nothing shows them.
TEST_F(ExpeditionPopups, TheSendOrSellQuestionHoldsItsFirstFindMarksHidden) {
    const auto window = ShowWindow<UIExpeditionSystemWindow>();
    ASSERT_TRUE(window->expeditionDiscover && window->sellFishDiscover);
    // Without this, both fields could name one hidden node and still pass.
    EXPECT_NE(window->expeditionDiscover, window->sellFishDiscover);
    for (const auto& mark : {window->expeditionDiscover, window->sellFishDiscover}) {
        EXPECT_FALSE(mark->IsActiveInHierarchy()) << mark->Path();
    }
}

TEST_F(ExpeditionPopups, TheDispatchWindowOfAZoneUnderWayListsNoFishAndRefusesToSend) {
    // The end lies ten minutes ahead, so the only fish is away and the list stays empty.
    Voyage(ServerNow() + 10 * kMinute);
    const auto window = ShowWindow<UIExpeditionPopupWindow>();
    window->SetData(kFirstZone, {}, {});
    screen.WaitFor("UIExpeditionPopupWindow/Send/Go");
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Send/Empty"), "Send one fish of grade 1 (needs 1).");
    screen.Tap("UIExpeditionPopupWindow/Send/Go");
    screen.WaitFor("UISystemPopup");
    EXPECT_TRUE(screen.Sees("A voyage is already under way here."));
}

TEST_F(ExpeditionPopups, TheFishInfoPopupOffersTheEarlyFinishUnderWayAndTheRewardOnceBack) {
    const auto window = ShowWindow<ExpeditionFishInfoPopup>();
    window->SetData(Entry(Voyage(ServerNow() + 10 * kMinute)));
    screen.WaitFor("ExpeditionFishInfoPopup/Complete");
    EXPECT_FALSE(screen.IsShown("ExpeditionFishInfoPopup/Collect"));
    EXPECT_EQ(screen.Text("ExpeditionFishInfoPopup/Head/Fish"), "Clownfish");

    // One tick past the end is enough for the voyage to count as back, and the open window takes
    // the new data without being shown again.
    window->SetData(Entry(Voyage(ServerNow() - 1)));
    screen.WaitFor("ExpeditionFishInfoPopup/Collect");
    EXPECT_FALSE(screen.IsShown("ExpeditionFishInfoPopup/Complete"));
}

TEST_F(ExpeditionPopups, AnItemIsHandedInOnlyOnceTheInputWindowHasClosedAndOnlyWhileOneIsHeld) {
    Stars(1);
    const auto window = Dispatch();
    window->OnClickOpenSellItemPopup();
    screen.WaitFor("UIExpeditionPopupWindow/Sale/Item/Give");
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Sale/Item/Held"), "Held: 0");
    EXPECT_TRUE(screen.IsShown("UIExpeditionPopupWindow/Sale/Item/Give/Cover"));
    // The covered button must do nothing: no scroll is logged, so the hand-in was not begun.
    screen.Tap("UIExpeditionPopupWindow/Sale/Item/Give");
    EXPECT_TRUE(log.empty());

    UserHouse()->Set_Storage_Item_Count(kShell, 2);
    window->OnClickOpenSellItemPopup();
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Sale/Item/Held"), "Held: 2");
    // The gauge counts what was handed in, not what is held, so two shells still read 0 of 1.
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Sale/Item/Gauge/Label"), "0/1");
    screen.Screenshot("item page");
    screen.Tap("UIExpeditionPopupWindow/Sale/Item/Give");
    EXPECT_THAT(log, testing::ElementsAre("scroll to 102"));
    // The scroll is over at once, but the request has to wait for the input window to close.
    EXPECT_EQ(Queued<ExpeditionSellItemSendPacket>(), 0);
    EXPECT_EQ(QueuedOnceTheInputWindowCloses<ExpeditionSellItemSendPacket>(), 1);
    EXPECT_FALSE(screen.IsShown("UIExpeditionPopupWindow/Sale"));
}

TEST_F(ExpeditionPopups, TheFishSaleListsTheFamilyAtAnyLevelPaysByTheChosenFishsLevelAndAsksFirst) {
    Stars(2);
    const auto window = Dispatch();
    window->OnClickOpenSellFishPopup();
    screen.WaitFor("UIExpeditionPopupWindow/Sale/Fish/Sell");
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Send/Empty"), "You have no fish of the Anemone Folk to sell.");
    EXPECT_TRUE(screen.IsShown("UIExpeditionPopupWindow/Sale/Fish/Sell/Cover"));
    screen.Screenshot("no fish to sell");
    screen.Tap("UIExpeditionPopupWindow/Sale/Fish/Sell");
    EXPECT_TRUE(log.empty());

    // A young fish of the family is for sale too, and pays the first level's reward.
    UserHouse()->AddFish(kClownfish, kFishUID, Protocol::Fish::WORLD, 0, 1, 0, 0, false, 1, false);
    // Opened again so that the list takes in the new fish.
    window->OnClickOpenSellFishPopup();
    ASSERT_EQ(window->uiFishList.size(), 1u);
    EXPECT_EQ(window->uiFishList[0].netFishData->fishUID, kFishUID);
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Sale/Fish/RewardCount"), "Reward 1");
    // The level is changed on the stored fish, and UpdateExecutionUI must find the new reward, 4
    // in place of 1, without the page being opened again.
    UserHouse()->GetFishData(kFishUID)->GrowthLevel = 3;
    window->UpdateExecutionUI(false);
    EXPECT_EQ(screen.Text("UIExpeditionPopupWindow/Sale/Fish/RewardCount"), "Reward 4");
    screen.Screenshot("fish page");

    // Declined, nothing is sold; confirmed, the sale waits for the input window.
    screen.Tap("UIExpeditionPopupWindow/Sale/Fish/Sell");
    screen.WaitFor("UISystemPopup");
    EXPECT_TRUE(screen.Sees("A sold fish does not come back. Sell it?"));
    screen.Tap("UISystemPopup/Cancel");
    screen.WaitUntilGone("UISystemPopup");
    EXPECT_FALSE(FindWindow("UIWMItemInputWindow"));
    screen.Tap("UIExpeditionPopupWindow/Sale/Fish/Sell");
    screen.WaitFor("UISystemPopup");
    screen.Tap("UISystemPopup/Confirm");
    EXPECT_EQ(Queued<ExpeditionSellFishSendPacket>(), 0);
    EXPECT_EQ(QueuedOnceTheInputWindowCloses<ExpeditionSellFishSendPacket>(), 1);
    // One entry for each press of Sell that was not covered, the declined one included.
    EXPECT_THAT(log, testing::ElementsAre("scroll to 102", "scroll to 102"));
}

TEST_F(ExpeditionPopups, AChoiceBeyondAListThatShrankFallsBackToTheFirstFish) {
    constexpr int kOtherUID = kFishUID + 1;
    UserAccount()->ExpeditionMapLevel = 1;
    UserHouse()->Set_Storage_Item_Count(kZoneTicket, 1);
    UserHouse()->AddFish(kClownfish, kFishUID, Protocol::Fish::WORLD, 0, 3, 0, 0, false, 1, false);
    UserHouse()->AddFish(kClownfish, kOtherUID, Protocol::Fish::WORLD, 0, 3, 0, 0, false, 1, false);
    const auto window = Dispatch();
    ASSERT_EQ(window->uiFishList.size(), 2u);
    // Points at the second of two fish. Once the list has shrunk to one, 1 is past its end, and
    // the choice must be back at 0 by the time the send reads it.
    window->selectedFishIndex = 1;

    // The chosen fish leaves the list, as one sent from elsewhere would; the one left is the one that goes.
    UserHouse()->RemoveFishData(window->uiFishList[1].netFishData->fishUID);
    window->UpdateUI(true);
    ASSERT_EQ(window->uiFishList.size(), 1u);
    window->OnClickBtnSendFish();
    ASSERT_EQ(Queued<ExpeditionStartSendPacket>(), 1);
    // The count of 1 asserted above means that the search cannot run to the end of the queue.
    const auto sent = std::ranges::find_if(network->packetQue, [](const auto& packet) {
        return packet.template As<ExpeditionStartSendPacket>() != nullptr;
    });
    EXPECT_EQ(sent->template As<ExpeditionStartSendPacket>()->fishUID, window->uiFishList[0].netFishData->fishUID);
}

TEST_F(ExpeditionPopups, TheCompactDispatchSendsAChosenFishOnTheMapTicketWithoutAsking) {
    const auto window = ShowWindow<ExpeditionMainPopup>();
    window->SetData(kFirstZone, {});
    screen.WaitFor("ExpeditionMainPopup/Main/Send");
    screen.Wait(1s);
    // A fish and a ticket are both needed: nothing is sent without a fish, nor further down with a
    // fish but no ticket.
    window->OnClickBtnSendFish();
    EXPECT_EQ(Queued<ExpeditionStartSendPacket>(), 0);

    UserHouse()->AddFish(kClownfish, kFishUID, Protocol::Fish::WORLD, 0, 3, 0, 0, false, 1, false);
    window->SelectFish(UserHouse()->GetFishData(kFishUID));
    window->OnClickBtnSendFish();
    EXPECT_EQ(Queued<ExpeditionStartSendPacket>(), 0);

    UserHouse()->Set_Storage_Item_Count(kMapTicket, 1);
    // The ticket was added while the window was open, so it has to be told to look again.
    window->UpdateUI();
    EXPECT_EQ(window->costImage->GetSprite(), NN::GUI::GetIconSpriteByItemID(kMapTicket));
    screen.Screenshot("map ticket");
    window->OnClickBtnSendFish();
    EXPECT_FALSE(FindWindow("UISystemPopup"));
    EXPECT_EQ(Queued<ExpeditionStartSendPacket>(), 1);
    // If both tickets had the same icon, the check of costImage above could not tell which one is
    // charged.
    EXPECT_NE(NN::GUI::GetIconSpriteByItemID(kZoneTicket), NN::GUI::GetIconSpriteByItemID(kMapTicket));
}

}  // namespace
}  // namespace Game
