#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "features/environment/expedition/timelines/expedition_timelines.h"
#include "features/environment/expedition/world_map/expedition_map_items.h"
#include "features/environment/expedition/world_map/ui_world_map_window.h"
#include "features/production/models/building_model.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "framework/core/framework.h"
#include "framework/entity/entity_body_mesh.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_view.h"
#include "platform/render/camera.h"
#include "server/local_server.h"
#include "server/model/user.h"
#include "tests/support/field_steps.h"
#include "tests/support/player.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr int kFirstZone = 102;
constexpr int kShoalChart = 101;
constexpr int kMoonJelly = 801;
constexpr int kLantern = 1021;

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

// Sells the first fish of the zone's sale list.
void SellTheFirstFishOf(Player& player, int zoneID) {
    OpenTheZone(player, zoneID);
    player.Tap("UIExpeditionHudWindow/Buttons/Sell/Button");
    player.WaitFor("UIExpeditionHudWindow/Fish/List/Cell");
    player.Tap("UIExpeditionHudWindow/Fish/List/Cell");
    player.WaitFor("UIExpeditionSystemWindow/SellButton");
    player.Tap("UIExpeditionSystemWindow/SellButton");
}

void SendTheFirstFish(Player& player, int zoneID) {
    OpenTheZone(player, zoneID);
    SendTheFirstFishOfThePanel(player);
}

TEST(PlayEnvironment, AFishSentFromTheWorldMapComesHomeWithItsFindsAndAStar) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 2));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    // The cut-scene opens the map on its way and then runs to its end, leaving the field camera off under the map.
    player.WaitUntil("the cut-scene's end",
                     [] { return Platform::Node::FindComponents<Game::ExpeditionStartTimeline>().empty(); });
    EXPECT_FALSE(Game::FieldCamera()->GetNode()->IsActiveSelf());
    SendTheFirstFish(player, kFirstZone);
    EXPECT_EQ(player.server().Read(player.uid()).items().at(kShoalChart), 1);
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Tour");
    player.Wait(3s);
    player.Screenshot("UIWorldMapWindow-voyage");

    player.SkipTime(11min);
    // The marker's Collect takes the tap, as the zone's picture does.
    player.Tap("UIWorldMapWindow/Markers/Marker102/Collect");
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
    // The lantern festival adds its lanterns to every voyage's finds.
    EXPECT_GE(save.items().at(kLantern), 1);
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntilGone("UIWorldMapWindow/Home");
    EXPECT_TRUE(Game::FieldCamera()->GetNode()->IsActiveSelf());
}

// The map can be left as soon as it shows, while the cut-scene that opened it still runs to its end.
TEST(PlayEnvironment, TheFieldKeepsItsCameraWhenTheWorldMapIsLeftBeforeItsCutSceneEnds) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3));
    player.LeaveTheTitle();
    const auto cutScenes = [] { return Platform::Node::FindComponents<Game::ExpeditionStartTimeline>().size(); };
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Expedition"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_Expedition");
    player.WaitUntil("the map's home button", [&] { return player.CanTap("UIWorldMapWindow/Home"); }, 20s);
    player.Tap("UIWorldMapWindow/Home");
    ASSERT_EQ(cutScenes(), 1u);
    player.WaitUntil("the cut-scene's end", [&] { return cutScenes() == 0; });
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIWorldMapWindow"));
    EXPECT_TRUE(Game::FieldCamera()->GetNode()->IsActiveSelf());
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); });
}

// The expedition button, tapped again as the main buttons come back while the first cut-scene still runs to its end,
// plays the cut-scene over: the map opens once more, and the buttons return as it is left.
TEST(PlayEnvironment, TheExpeditionButtonTappedAgainBeforeTheCutSceneEndsOpensTheMapOnceMore) {
    constexpr const char* kExpedition = "UIFieldRootPageWindow/Btn_Expedition";
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3));
    player.LeaveTheTitle();
    const auto cutScenes = [] { return Platform::Node::FindComponents<Game::ExpeditionStartTimeline>().size(); };
    player.WaitUntil("the main buttons are usable", [&] { return player.CanTap(kExpedition); }, 60s);
    player.Tap(kExpedition);
    player.WaitUntil("the map's home button", [&] { return player.CanTap("UIWorldMapWindow/Home"); }, 20s);
    player.Tap("UIWorldMapWindow/Home");
    // As soon as the button, sliding back in, stands wholly on the screen, where it is then.
    player.WaitUntil("the main buttons' return", [&] {
        return player.CanTap(kExpedition) && Platform::Canvas::ScreenBounds(player.Find(kExpedition)).y >= 0;
    });
    ASSERT_EQ(cutScenes(), 1u) << "the first cut-scene has ended already";
    player.TapAt(player.PositionOf(kExpedition));
    player.WaitUntil("the map's home button again", [&] { return player.CanTap("UIWorldMapWindow/Home"); }, 20s);
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); }, 20s);
    player.ExpectInStep();
}

void CloseTheResults(Player& player) {
    player.WaitFor("UIItemresultWindow/Next", 20s);
    while (player.IsShown("UIItemresultWindow/Next")) {
        player.Tap("UIItemresultWindow/Next");
        player.Wait(0.5s);
    }
}

int64_t ServerEnd(Player& player) {
    const auto save = player.server().Read(player.uid());
    return save.expeditions_size() == 0 ? 0 : save.expeditions(0).endtimetick();
}

TEST(PlayEnvironment, AVoyageIsHurriedByAnAdvertAndFinishedWithGems) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 1).AdViews(5).Cash(500));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    SendTheFirstFish(player, kFirstZone);
    const int64_t planned = ServerEnd(player);

    OpenTheZone(player, kFirstZone);
    player.Tap("UIExpeditionHudWindow/Buttons/Advert");
    player.WaitUntil("the shorter voyage", [&] { return ServerEnd(player) < planned; });
    // The reply closes the panel; the fish's side list shows the new time.
    player.WaitUntilGone("UIExpeditionHudWindow/Buttons/Advert");

    OpenTheZone(player, kFirstZone);
    const int cashBefore = player.server().Read(player.uid()).items().at(2);
    player.Tap("UIExpeditionHudWindow/Buttons/Complete");
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Collect");
    EXPECT_LT(player.server().Read(player.uid()).items().at(2), cashBefore);
    player.Tap("UIWorldMapWindow/Zone102/Picture");
    CloseTheResults(player);
    EXPECT_EQ(player.server().Read(player.uid()).expeditions_size(), 0);
}

TEST(PlayEnvironment, ASeaWithTwoStarsBuysFishAndTheThirdStarOpensTheNextGrade) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 2).Fish(kMoonJelly, 1).With([](Server::User& user) {
        auto& zone = *user.save.add_zones();
        zone.set_expeditionid(kFirstZone);
        zone.set_queststar(2);
    }));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    EXPECT_TRUE(player.IsShown("UIWorldMapWindow/Expand/AllOpen"));
    for (int sold = 1; sold <= 2; ++sold) {
        SellTheFirstFishOf(player, kFirstZone);
        player.WaitUntil("the sale", [&] { return player.server().Read(player.uid()).fishes_size() == 2 - sold; });
        CloseTheResults(player);
    }
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(ZoneProgress(save, kFirstZone)->queststar(), 3);
    EXPECT_GT(save.items().at(1000), 0);
    // The festival's fish comes first in the list, and sells for a lantern while the festival runs.
    EXPECT_EQ(save.items().at(kLantern), 1);

    // Three stars are enough for the second grade, whose clouds lift.
    player.WaitUntil("the swinging button", [&] { return !player.IsShown("UIWorldMapWindow/Expand/AllOpen"); });
    player.Tap("UIWorldMapWindow/Expand/Open");
    player.WaitFor("UIExpandResultWindow/Close");
    EXPECT_EQ(player.server().Read(player.uid()).map_level(), 2);
    player.Tap("UIExpandResultWindow/Close");
    player.WaitUntil("the second grade's markers",
                     [&] { return player.Find("UIWorldMapWindow/Markers/Marker201")->IsActiveInHierarchy(); });
    player.Drag("UIWorldMapWindow/Map", Vector2(-700, 0));
    player.Tap("UIWorldMapWindow/Zone201/Picture");
    player.WaitFor("UIExpeditionHudWindow/Buttons/Send");
}

// A sold fish no longer breathes the field's air, and the air counter says so.
TEST(PlayEnvironment, AFishSoldToASeaFreesItsAirOnTheCounter) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 2).With([](Server::User& user) {
        auto& zone = *user.save.add_zones();
        zone.set_expeditionid(kFirstZone);
        zone.set_queststar(2);
    }));
    player.LeaveTheTitle();
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Expedition"); }, 60s);
    const std::string before = player.Text("UIFieldRootPageWindow/Btn_Air/Count");
    OpenTheWorldMap(player);
    SellTheFirstFishOf(player, kFirstZone);
    player.WaitUntil("the sale", [&] { return player.server().Read(player.uid()).fishes_size() == 0; });
    CloseTheResults(player);
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntil(
        "the main buttons are back", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Expedition"); }, 20s);
    player.Wait(2s);
    const int air = Game::UserAccount()->fishAir;
    EXPECT_EQ(player.Text("UIFieldRootPageWindow/Btn_Air/Count"), std::to_string(air)) << "before the sale " << before;
    player.ExpectInStep();
}

TEST(PlayEnvironment, AFishUnderWayIsBroughtHomeFromTheListOfVoyages) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 1).Cash(500));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    SendTheFirstFish(player, kFirstZone);

    player.WaitFor("UIWorldMapWindow/Tours/Busy");
    player.Tap("UIWorldMapWindow/Tours/Busy");
    player.WaitFor("UIExpeditionFishInfoWindow/Tours/Cell");
    player.Tap("UIExpeditionFishInfoWindow/Tours/Cell");
    player.WaitFor("UIExpeditionFishInfoWindow/Detail/Complete");
    EXPECT_EQ(player.Text("UIExpeditionFishInfoWindow/Detail/Name"), "Clownfish");
    player.Tap("UIExpeditionFishInfoWindow/Detail/Complete");
    player.WaitFor("UISystemPopup/Cash");
    player.Tap("UISystemPopup/Cash");
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Collect");

    player.Tap("UIWorldMapWindow/Tours/Busy");
    // A trip that has ended is claimed as soon as its fish is chosen.
    player.WaitFor("UIExpeditionFishInfoWindow/Tours/Cell/Ready");
    player.Tap("UIExpeditionFishInfoWindow/Tours/Cell");
    CloseTheResults(player);
    EXPECT_EQ(player.server().Read(player.uid()).expeditions_size(), 0);
}

// The panel closed with its own button leaves the zone free, so the next tap on it opens the panel again.
TEST(PlayEnvironment, AZonesPanelClosedWithItsOwnButtonOpensAgainAtTheNextTap) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 1));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    OpenTheZone(player, kFirstZone);
    player.Tap("UIExpeditionHudWindow/Close");
    player.WaitUntilGone("UIExpeditionHudWindow/Buttons/Send");
    OpenTheZone(player, kFirstZone);
    EXPECT_TRUE(player.CanTap("UIExpeditionHudWindow/Buttons/Send"));
}

// Zoomed in, a tapped sea still comes to the middle of the map, where its panel leaves it in sight.
TEST(PlayEnvironment, ASeaTappedOnTheZoomedInMapComesToTheMiddle) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 1));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    const Platform::Vector2 middle = player.PositionOf("UIWorldMapWindow/Map");
    player.Pinch(middle, 2);
    player.Wait(2s);
    OpenTheZone(player, 101);
    player.Wait(2s);
    EXPECT_LT(glm::distance(player.PositionOf("UIWorldMapWindow/Zone101/Picture"), middle), 4.0f);
    EXPECT_TRUE(player.CanTap("UIWorldMapWindow/Zone101/Picture"));
}

// The list of voyages closes while a fish is being chosen, and opens again at a tap on the sea the fish went to:
// it lists that fish, chosen, and not the empty list it showed before the fish set off.
TEST(PlayEnvironment, TheListOfVoyagesOpenedFromASeaShowsTheFishThatWentThere) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 1));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    EXPECT_TRUE(player.Sees("No fish is on a voyage. Tap a sea on the map to send one."));
    SendTheFirstFish(player, kFirstZone);
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Tour");
    player.WaitUntilGone("UIExpeditionFishInfoWindow/Panel");
    OpenTheZone(player, kFirstZone);
    player.WaitFor("UIExpeditionFishInfoWindow/Detail/Name");
    EXPECT_TRUE(player.IsShown("UIExpeditionFishInfoWindow/Tours/Cell"));
    EXPECT_TRUE(player.IsShown("UIExpeditionFishInfoWindow/Tours/Cell/Selected"));
    EXPECT_FALSE(player.Sees("No fish is on a voyage. Tap a sea on the map to send one."));
}

// Whether the cloud over the zone is drawn: the map's own cloud for it is active and not see-through. The zone may
// lie beyond the edge of the screen, so only its shade counts.
bool CloudCovers(int zoneID) {
    const auto map = Game::FindWindow<Game::UIWorldMapWindow>();
    const auto cloud = map ? map->cloudItemDic[zoneID] : nullptr;
    if (!cloud || !cloud->GetNode()->IsActiveInHierarchy()) return false;
    const Platform::CanvasView view;
    const auto* puff = view.Find(cloud->GetNode()->FindDescendant("Puff"));
    return puff && puff->shade.alpha > 0.5f;
}

// The clouds that lifted off a newly opened grade go back to their pool; the map hands its clouds out in turn, so
// after some visits they come back over the seas that are still shut, and cover them as the others do.
TEST(PlayEnvironment, ACloudThatLiftedOffASeaCoversAShutSeaWhenItComesBack) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).With([](Server::User& user) {
        auto& zone = *user.save.add_zones();
        zone.set_expeditionid(kFirstZone);
        zone.set_queststar(3);
    }));
    player.LeaveTheTitle();
    OpenTheWorldMap(player);
    player.Tap("UIWorldMapWindow/Expand/Open");
    player.WaitFor("UIExpandResultWindow/Close");
    player.Tap("UIExpandResultWindow/Close");
    player.WaitUntil("the lifted clouds", [] { return !CloudCovers(201) && !CloudCovers(202); });
    for (int visit = 1; visit <= 8; ++visit) {
        player.Tap("UIWorldMapWindow/Home");
        player.WaitUntilGone("UIWorldMapWindow/Home");
        OpenTheWorldMap(player);
        // The map fades in as it opens.
        player.Wait(2s);
        for (const int shut : {301, 302, 401}) EXPECT_TRUE(CloudCovers(shut)) << "sea " << shut << ", visit " << visit;
    }
}

TEST(PlayEnvironment, AFishSetsOffFromItsOwnActionBarToTheFirstFreeSea) {
    Player player(Account().Level(10).TutorialsDone().Fish(101, 3).Item(kShoalChart, 1));
    player.LeaveTheTitle();
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    player.WaitUntil("the fish's action bar", [&] {
        if (!player.IsShown("UIStoneHudWindow")) player.TapAt(FishOnScreen() - Vector2(0, 40));
        player.Wait(0.5s);
        return player.CanTap("UIStoneHudWindow/Slot_Tour");
    });
    player.Tap("UIStoneHudWindow/Slot_Tour");
    player.WaitUntil("the start", [&] { return player.server().Read(player.uid()).expeditions_size() == 1; });
    const auto save = player.server().Read(player.uid());
    // The first open sea by number with a ticket at hand.
    const int zone = save.expeditions(0).expeditionid();
    EXPECT_EQ(zone, 101);
    EXPECT_EQ(save.fishes(0).status(), CommonLib::Protocol::Fish::EXPEDITION);
    EXPECT_EQ(save.items().count(kShoalChart) ? save.items().at(kShoalChart) : 0, 0);
    // The fish swims off the field, and the map shows it under way.
    player.WaitUntil(
        "the empty sea",
        [] {
            return NN::Framework::GetGameSystem<Game::GameEntitySystem>()
                       ->FindEntityGroup(Game::eEntityType::Fish)
                       .container.count() == 0;
        },
        60s);
    OpenTheWorldMap(player);
    player.WaitFor("UIWorldMapWindow/Markers/Marker" + std::to_string(zone) + "/Tour");
}

// The first coral group on the field.
Handle<Game::ActorEntity> CoralGroup() {
    const auto entities = NN::Framework::GetGameSystem<Game::GameEntitySystem>();
    for (const auto& [uid, entity] : entities->FindEntityGroup(Game::eEntityType::Building).container) {
        const auto actor = entity.As<Game::ActorEntity>();
        const auto model = actor ? actor->GetModel<Game::BuildingModel>() : nullptr;
        if (model && model->BuildingType() == Game::eBuildingType::Nature) return actor;
    }
    return nullptr;
}

std::string LookOf(const Handle<Game::ActorEntity>& building) {
    const auto body = building->BodyPart();
    return body && body->bodyGO ? body->bodyGO->Name() : "";
}

int WornSkin(Player& player) {
    const auto save = player.server().Read(player.uid());
    for (const auto& building : save.buildings()) {
        if (building.buildingid() == 3001) return building.skinid();
    }
    return -1;
}

void OpenTheLooks(Player& player) {
    const auto building = CoralGroup();
    const Platform::Vector3 point =
        Platform::Camera::Main()->WorldToScreenPoint(building->GetNode()->Position() + Platform::Vector3(0, 0.5f, 0));
    player.TapAt({point.x, point.y});
    player.WaitFor("UIStoneHudWindow/Slot_Skin");
    player.Tap("UIStoneHudWindow/Slot_Skin");
    player.WaitFor("UINatureManageWindow/Skins/Skin2");
}

TEST(PlayEnvironment, ACoralGroupTriesOnALookAndKeepsOnlyTheOneBought) {
    Player player(Account().Level(5).TutorialsDone().Building(3001, 1).Life(1000));
    player.LeaveTheTitle();
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    player.WaitUntil("the coral group", [] { return bool(CoralGroup()); });
    const std::string wild = LookOf(CoralGroup());

    OpenTheLooks(player);
    player.Tap("UINatureManageWindow/Skins/Skin2");
    EXPECT_NE(LookOf(CoralGroup()), wild);
    player.Tap("UINatureManageWindow/Close");
    player.WaitUntilGone("UINatureManageWindow/Skins");
    EXPECT_EQ(LookOf(CoralGroup()), wild);

    OpenTheLooks(player);
    player.Tap("UINatureManageWindow/Skins/Skin2");
    const std::string kelp = LookOf(CoralGroup());
    player.Tap("UINatureManageWindow/Buy");
    player.WaitUntil("the bought look", [&] { return WornSkin(player) == 12; });
    EXPECT_EQ(player.server().Read(player.uid()).items().at(1), 700);
    EXPECT_EQ(LookOf(CoralGroup()), kelp);

    // The lantern look comes from a voyage, so it cannot be bought yet.
    OpenTheLooks(player);
    player.Tap("UINatureManageWindow/Skins/Skin3");
    EXPECT_TRUE(player.Sees("Found on a voyage to grade 1: Kelp Forest."));
    player.Tap("UINatureManageWindow/Skins/Skin1");
    player.Tap("UINatureManageWindow/Buy");
    player.WaitUntil("the wild look again", [&] { return WornSkin(player) == 11; });
    EXPECT_EQ(player.server().Read(player.uid()).items().at(1), 700);
}

}  // namespace
}  // namespace Testing
