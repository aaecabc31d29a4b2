#include <gmock/gmock.h>

#include "server/local_server.h"
#include "server/model/user.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr int kFirstZone = 102;
constexpr int kShoalChart = 101;

const CommonLib::Protocol::Expedition_Map* ZoneProgress(const Server::Save& save, int zoneID) {
    for (const auto& zone : save.zones()) {
        if (zone.expeditionid() == zoneID) return &zone;
    }
    return nullptr;
}

// Opens the world map from the field through its cut-scene.
void OpenTheWorldMap(Player& player) {
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Expedition"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_Expedition");
    player.WaitUntil("the map", [&] { return player.CanTap("UIWorldMapWindow/Zone102/Picture"); }, 20s);
}

void OpenTheZone(Player& player, int zoneID) {
    player.Tap("UIWorldMapWindow/Zone" + std::to_string(zoneID) + "/Picture");
    player.WaitUntil("the zone's panel", [&] {
        return player.CanTap("UIExpeditionHudWindow/Buttons/Send") ||
               player.CanTap("UIExpeditionHudWindow/Buttons/Complete");
    });
}

void SendTheFirstFish(Player& player, int zoneID) {
    OpenTheZone(player, zoneID);
    player.Tap("UIExpeditionHudWindow/Buttons/Send");
    player.WaitFor("UIExpeditionHudWindow/Fish/List/Cell");
    player.Tap("UIExpeditionHudWindow/Fish/List/Cell");
    player.WaitFor("UIExpeditionSystemWindow/SendButton");
    player.Tap("UIExpeditionSystemWindow/SendButton");
    player.WaitUntil("the start", [&] { return player.server().Read(player.uid()).expeditions_size() == 1; });
}

TEST(PlayEnvironment, AFishSentFromTheWorldMapComesHomeWithItsFindsAndAStar) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 2));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    SendTheFirstFish(player, kFirstZone);
    EXPECT_EQ(player.server().Read(player.uid()).items().at(kShoalChart), 1);
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Tour");

    player.SkipTime(11min);
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Collect");
    player.Tap("UIWorldMapWindow/Zone102/Picture");
    player.WaitFor("UIItemresultWindow/Next", 20s);
    while (player.IsShown("UIItemresultWindow/Next")) {
        player.Tap("UIItemresultWindow/Next");
        player.Wait(0.5s);
    }
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.expeditions_size(), 0);
    ASSERT_TRUE(ZoneProgress(save, kFirstZone));
    EXPECT_EQ(ZoneProgress(save, kFirstZone)->queststar(), 1);
    EXPECT_EQ(save.fishes(0).status(), CommonLib::Protocol::Fish::WORLD);
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntilGone("UIWorldMapWindow/Home");
}

}  // namespace
}  // namespace Testing
