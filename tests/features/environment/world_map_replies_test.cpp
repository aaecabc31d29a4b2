/*
 * Checks how the world map window follows replies about voyages and how it keeps its panels and
 * canvases. The reply tests put a voyage into the account, open the map and deliver a packet built
 * by hand, then read both the account and the window. The panel tests deliver nothing and look at
 * what the open map holds. The map level is set before the map is shown in each test.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "features/environment/expedition/fish_info/ui_expedition_fish_info_window.h"
#include "features/environment/expedition/world_map/expedition_path.h"
#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "features/environment/models/expedition_data.h"
#include "field/entities/models/environment_model.h"
#include "packets/expedition_packets.h"
#include "platform/canvas/canvas.h"
#include "tests/support/replies.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

constexpr int kFirstZone = 102;

class WorldMapReplies : public WindowFixture {
protected:
    // A voyage to the first zone that has come back and waits for its reward.
    Handle<UIWorldMapWindow> OpenWithAReturnedVoyage() {
        UserAccount()->ExpeditionMapLevel = 1;
        // The end time is left unset, which protobuf reads as 0, so the voyage is long over.
        const auto record = MakeRef<ExpeditionData>();
        record->expedition.set_expeditionid(kFirstZone);
        UserAccount()->expeditionDic.Set(kFirstZone, record);
        return ShowWindow<UIWorldMapWindow>();
    }

    // Added while the fixture is constructed, so the network system is there before a test opens
    // the map or delivers a reply.
    Handle<GameNetworkSystem> network = AddSystem<GameNetworkSystem, NetworkSystem>();

    // The reward reply, with every total as it stands.
    Ref<ExpeditionRewardRecvPacket> RewardWithoutGain(int stars) {
        const auto account = UserAccount();
        const auto packet = MakeRef<ExpeditionRewardRecvPacket>();
        packet->netResponse = MakeRef<CommonLib::Protocol::Expedition_Reward_Response>();
        auto& reply = *packet->netResponse;
        reply.set_expeditionid(kFirstZone);
        // The reply carries new totals, not gains. Sending back what the account already holds
        // makes each gain zero, which leaves the star as the one thing earned.
        reply.set_updatedlife(account->userLife);
        reply.set_updatednerovacash(account->userCash);
        reply.set_updatedcoral(account->userCoral);
        reply.set_updatedseaweed(account->userSeaweeds);
        reply.set_queststar(stars);
        reply.set_questcount(0);
        return packet;
    }
};

TEST_F(WorldMapReplies, ARewardThatBringsNothingStillEarnsItsStarWithoutAPopup) {
    const auto map = OpenWithAReturnedVoyage();
    Deliver(RewardWithoutGain(1));
    EXPECT_FALSE(UserAccount()->GetExpeditionData(kFirstZone));
    EXPECT_EQ(UserAccount()->GetExpeditionMap(kFirstZone)->QuestStar, 1);
    EXPECT_FALSE(screen.IsShown("UIItemresultWindow"));
}

// The time cut names the voyage by its zone; the fish that travels is the one the voyage holds.
TEST_F(WorldMapReplies, ATimeCutMovesTheVoyagesFishOnTheMapWhateverFishTheReplyNames) {
    UserAccount()->ExpeditionMapLevel = 1;
    const auto record = MakeRef<ExpeditionData>();
    record->expedition.set_fishuid(7);
    record->expedition.set_expeditionid(kFirstZone);
    record->expedition.set_endtimetick(ServerNow() + 3'600 * ExpeditionFishObject::kTicksPerSecond);
    UserAccount()->expeditionDic.Set(kFirstZone, record);
    const auto map = ShowWindow<UIWorldMapWindow>();
    screen.WaitFor("UIWorldMapWindow");
    // The map's fish for the voyage, as the map makes one for a fish of the player's.
    const auto traveller = Node::Create("Traveller")->AddComponent<ExpeditionFishObject>();
    traveller->FishUID = 7;
    map->fishObjectList.push_back(traveller);

    const auto packet = MakeRef<ExpeditionSubTimeRecvPacket>();
    packet->netResponse = MakeRef<CommonLib::Protocol::Expedition_Sub_Time_Response>();
    // No fish is named, so the reply's fishuid reads as 0 and a search by it would miss the
    // traveller. The zone leads to the voyage, and the voyage's own uid, 7, leads to the fish on
    // the map.
    auto& cut = *packet->netResponse->mutable_updatedexpedition();
    cut.set_expeditionid(kFirstZone);
    const int64_t sooner = ServerNow() + 60 * ExpeditionFishObject::kTicksPerSecond;
    cut.set_endtimetick(sooner);
    Deliver(packet);
    EXPECT_EQ(record->expedition.endtimetick(), sooner);
    // Just the end time may change; copying the whole reply over the record would turn the uid
    // into 0.
    EXPECT_EQ(record->expedition.fishuid(), 7);
    // The entry is read from the list again, so the test also fails if the reply empties it.
    ASSERT_TRUE(map->fishObjectList.front());
    EXPECT_EQ(map->fishObjectList.front()->expeditionEndTime, sooner);
}

using WorldMapPanels = WorldMapReplies;

TEST_F(WorldMapPanels, TheMapLetsGoOfTheZonePanelOnceItCloses) {
    UserAccount()->ExpeditionMapLevel = 1;
    const auto map = ShowWindow<UIWorldMapWindow>();
    screen.WaitFor("UIWorldMapWindow");
    map->OpenMainPopup(kFirstZone);
    screen.WaitFor("UIExpeditionHudWindow");
    ASSERT_TRUE(map->uiExpeditionHudWindow);
    // Force hides the panel at once, which is why the next line looks without waiting.
    map->HideExpeditionHUD(PopupUI::hideType::Force);
    EXPECT_FALSE(screen.IsShown("UIExpeditionHudWindow"));
    // Hiding the panel isn't enough: the map must also drop its handle and go back to -1, the
    // value for no selected zone.
    EXPECT_FALSE(map->uiExpeditionHudWindow);
    EXPECT_EQ(map->selectedZoneID, -1);
}

TEST_F(WorldMapPanels, TheSideListHoldsItsTicketHintAndLeavesItHidden) {
    UserAccount()->ExpeditionMapLevel = 1;
    const auto map = ShowWindow<UIWorldMapWindow>();
    // Nothing here asks for the side list; it comes up together with the map.
    screen.WaitFor("UIExpeditionFishInfoWindow");
    ASSERT_TRUE(map->uiExpeditionFishInfoPopup);
    const auto hint = map->uiExpeditionFishInfoPopup->adSkipToolTipObj;
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->IsActiveSelf());
}

TEST_F(WorldMapPanels, TheMapDrawsAtTheWindowsOrderAndItsTopBarTwoAbove) {
    UserAccount()->ExpeditionMapLevel = 1;
    const auto map = ShowWindow<UIWorldMapWindow>();
    screen.WaitFor("UIWorldMapWindow");
    ASSERT_TRUE(map->canvasBot && map->canvasTop && map->expeditionWater);
    const int order = map->canvas->SortingOrder();
    EXPECT_TRUE(map->canvasBot->OverridesSorting());
    EXPECT_EQ(map->canvasBot->SortingOrder(), order);
    EXPECT_EQ(map->canvasTop->SortingOrder(), order + 2);
    EXPECT_EQ(map->canvasTop->GetNode()->Name(), "TopBar");

    // Renumbered by the window manager, as when a window below it closes.
    map->SetCanvasOder(order + 30);
    screen.Step();
    EXPECT_EQ(map->canvasBot->SortingOrder(), order + 30);
    EXPECT_EQ(map->canvasTop->SortingOrder(), order + 32);
}

}  // namespace
}  // namespace Game
