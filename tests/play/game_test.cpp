#include <gmock/gmock.h>

#include <stdexcept>

#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/windows/recipe/ui_recipe_select_window.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "platform/canvas/canvas.h"
#include "platform/render/camera.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/field_steps.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "tests/support/quest_steps.h"
#include "tests/support/screen_search.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kCoralField = 1001;
constexpr int kWildCoralGroup = 3001;
constexpr int kSeaweedField = 1002;
constexpr int kCoralTree = 8002;
constexpr int kLastChapter = 5;
constexpr int kLastArea = 6;

// The chapter of main quests that the server holds as open.
int OpenChapter(Player& player) {
    return player.server().Read(player.uid()).main_quests().id();
}

int QuestCount(Player& player, int quest) {
    const auto save = player.server().Read(player.uid());
    for (const auto& each : save.main_quests().quests()) {
        if (each.id() == quest) return each.count();
    }
    return 0;
}

bool IsChapterRewarded(Player& player) {
    return player.server().Read(player.uid()).main_quests().rewarded();
}

// Claims every quest that the field's menu offers, and plays the lesson that a claim starts, then the chapter's
// total, whose claim opens the next chapter, if there is one.
void ClaimTheChapter(Player& player) {
    const int chapter = OpenChapter(player);
    for (int claim = 0; claim < 6; ++claim) {
        SettleOnTheField(player);
        if (OpenChapter(player) != chapter || IsChapterRewarded(player)) break;
        ClaimOnTheField(player);
        player.Wait(2s);
        if (IsLessonShown()) PlayTheLessonThatOpens(player);
    }
    EXPECT_TRUE(OpenChapter(player) > chapter || IsChapterRewarded(player));
}

// Whether a person could tap the node now.
bool CanTapNode(const Handle<Node>& node) {
    return node && node->IsActiveInHierarchy() && FindTapSpot(node).point.has_value();
}

bool TapIfShown(Player& player, const Handle<Hud_PGUI>& hud) {
    if (!hud || !hud->IconBtn || !CanTapNode(hud->IconBtn->GetNode())) return false;
    try {
        player.Tap(hud->IconBtn->GetNode());
    } catch (const std::runtime_error&) {
        // A fish bot may gather a fish's AO while the finger is on its way, and the icon goes with it.
        if (hud->IconBtn && CanTapNode(hud->IconBtn->GetNode())) throw;
        return false;
    }
    player.Wait(1s);
    return true;
}

// Taps an icon that the reef shows: the stone's Life, or a fish's touch, level or AO. Whether there was one.
bool TendTheReef(Player& player) {
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<StoneEntity>();
    const auto stoneHud = stone ? stone->HudPart().As<StoneHudPart>() : nullptr;
    if (stoneHud && stoneHud->isOpenHeartHud && TapIfShown(player, stoneHud->GetHudPGUI())) return true;
    for (const auto& fish : FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish)) {
        const auto hud = fish->HudPart().As<FishHudPart>();
        if (hud && hud->currState != FishHudPart::eFishHudState::None && TapIfShown(player, hud->GetHudPGUI())) {
            return true;
        }
    }
    return false;
}

// Tends the reef, letting time pass while nothing asks for a tap, until the condition holds.
void TendTheReefUntil(Player& player, const std::string& what, const std::function<bool()>& isDone) {
    for (int round = 0; !isDone(); ++round) {
        if (round == 80) throw std::runtime_error("tending the reef never brought " + what);
        SettleOnTheField(player);
        if (!TendTheReef(player)) player.SkipTime(1min);
    }
}

// Orders the first recipe at the stone, waits for the fish and welcomes it.
void CallAFish(Player& player) {
    const int fish = player.server().Read(player.uid()).fishes_size();
    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    player.WaitFor("UIRecipeSelectWindow/Cards");
    player.Wait(1s);
    Handle<Node> card;
    for (const auto& cell : FindWindow<UIRecipeSelectWindow>()->loopHorizontalScrollRect->Cells()) {
        if (cell->GetComponent<UIRecipeCenterObject>()->recipeCenterContent.tID == 1) card = cell->Find("Body");
    }
    ASSERT_TRUE(card);
    player.Tap(card);
    player.WaitFor("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/Confirm");
    player.WaitUntil("the order", [&] { return player.server().Read(player.uid()).delivery().fishid() > 0; });
    SettleOnTheField(player);
    player.SkipTime(1h);
    player.WaitFor("UIFieldRootPageWindow/Btn_Recipe");
    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    player.WaitFor("UISummonWindow/Landscape/Close", 30s);
    player.Tap("UISummonWindow/Landscape/Close");
    player.WaitUntilGone("UISummonWindow");
    // The camera stays on the newcomer until the player leaves the watch.
    player.Tap("UIWatchModeWindow/Close");
    player.WaitUntilGone("UIWatchModeWindow");
    EXPECT_EQ(player.server().Read(player.uid()).fishes_size(), fish + 1);
}

// Raises the stone by a level from its action bar.
void UpgradeTheStone(Player& player) {
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone);
    const int level = player.server().Read(player.uid()).buildings(0).level();
    // A tap on a stone full of Life collects it first.
    for (int tap = 0; tap < 3 && !player.IsShown("UIStoneHudWindow/Slot_Upgrade"); ++tap) {
        player.TapInTheField(stone->GetNode(), Vector2(0, 15));
        player.Wait(2s);
    }
    player.Tap("UIStoneHudWindow/Slot_Upgrade");
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Wait(1s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil(
        "the stone's level", [&] { return player.server().Read(player.uid()).buildings(0).level() == level + 1; }, 20s);
    SettleOnTheField(player);
}

// Drags the first decoration out of the object shop and buys it where it lands.
void BuyADecoration(Player& player) {
    const int buildings = player.server().Read(player.uid()).buildings_size();
    player.Tap("UIFieldRootPageWindow/BottomRightBtns/Btn_Shop");
    player.WaitFor("UIObjectShopWindow/Tap_ObjLive");
    player.Wait(1s);
    DragOutOfTheShop(player, ShopCellNamed(player));
    player.WaitFor("UIEditPanelWindow/Confirm", 10s);
    player.Tap("UIEditPanelWindow/Confirm");
    player.WaitUntil(
        "the purchase", [&] { return player.server().Read(player.uid()).buildings_size() == buildings + 1; }, 10s);
    LeaveTheShop(player);
    SettleOnTheField(player);
}

// The first building of that kind on the field.
Handle<StructureEntity> Structure(int typeID) {
    for (const auto& structure : FieldEntities()->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        const auto model = structure->GetModel<BuildingModel>();
        if (model && model->buildingData && model->buildingData->typeID == typeID) return structure;
    }
    return nullptr;
}

int SavedLevel(Player& player, int typeID) {
    const auto save = player.server().Read(player.uid());
    const auto found = std::ranges::find(save.buildings(), typeID, &CommonLib::Protocol::Building2::buildingid);
    // A building that has never been opened stands at level 0 without a record.
    return found == save.buildings().end() ? 0 : found->level();
}

// Taps the building and waits for its action bar, or for the window that a closed one opens at once.
void OpenTheBuilding(Player& player, int typeID) {
    player.TapInTheField(Structure(typeID)->GetNode(), Vector2(0, -25));
    player.WaitUntil("the building's bar",
                     [&] { return player.IsShown("UIStoneHudWindow") || player.IsShown("UIBuildingWindow/Upgrade"); });
    player.Wait(1s);
}

// Raises the building by a level through its window.
void UpgradeTheBuilding(Player& player, int typeID) {
    const int level = SavedLevel(player, typeID);
    const auto structure = Structure(typeID);
    if (structure->ActiveState() == Actor::eState::FarmLandNotopen) {
        // A sleeping crop field is woken by a tap on its sign.
        player.BringIntoView(structure->GetNode());
        player.Tap(structure->HudPart()->hud->IconActivatePointBtn->GetNode());
        player.WaitFor("UIBuildingWindow/Upgrade", 10s);
        player.Wait(1s);
    } else {
        OpenTheBuilding(player, typeID);
    }
    if (!player.IsShown("UIBuildingWindow/Upgrade")) {
        player.Tap("UIStoneHudWindow/Slot_Upgrade");
        player.WaitFor("UIBuildingWindow/Upgrade", 10s);
        player.Wait(1s);
    }
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the building's level", [&] { return SavedLevel(player, typeID) == level + 1; }, 20s);
    // Taps wait while the experience flies, so the window may take a second tap to close.
    for (int tap = 0; tap < 10 && player.IsShown("UIBuildingWindow"); ++tap) {
        if (player.CanTap("UIBuildingWindow/Close")) player.Tap("UIBuildingWindow/Close");
        player.Wait(2s);
    }
    player.WaitUntilGone("UIBuildingWindow", 10s);
    SettleOnTheField(player);
}

// Plants the crop field by dragging its seed from the action bar unless it grows already, lets it ripen and
// harvests it.
void GrowACrop(Player& player, int typeID) {
    const auto field = Structure(typeID);
    if (field->ActiveState() == Actor::eState::FarmLandIdle) {
        OpenTheBuilding(player, typeID);
        player.DragBetween(player.PositionOf("UIStoneHudWindow/Hand"), ScreenCentre());
        player.WaitUntil("the planting", [&] { return field->ActiveState() == Actor::eState::FarmLandContruct; }, 20s);
        player.WaitUntilGone("UIStoneHudWindow", 10s);
    }
    player.SkipTime(2h);
    player.WaitUntil("the ripe crop", [&] { return field->ActiveState() == Actor::eState::FarmLandHarvest; }, 20s);
    const auto hud = field->HudPart();
    player.WaitUntil("the harvest icon", [&] { return hud && hud->hud; }, 20s);
    SettleOnTheField(player);
    player.BringIntoView(field->GetNode());
    player.Tap(hud->hud->IconBtn->GetNode());
    player.WaitUntil("the harvest", [&] { return field->ActiveState() == Actor::eState::FarmLandIdle; }, 20s);
    SettleOnTheField(player);
}

// Comes back the next day, when the calendar has that day's reward.
void ComeBackTomorrow(Player& player) {
    player.SkipTime(24h);
    player.Restart();
    ComeBackToTheField(player);
}

// Finds a neighbour by name in the friends window and adds them.
void MakeAFriend(Player& player) {
    const int friends = player.server().Read(player.uid()).social().friends_size();
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitUntil("the friends window", [&] { return player.CanTap("UICommunityWindow/Tab_Search"); });
    player.Tap("UICommunityWindow/Tab_Search");
    player.Type("UICommunityWindow/SearchInput", "kelp");
    player.Tap("UICommunityWindow/Search");
    player.WaitUntil("the result", [&] { return player.Sees("Kelp Hollow"); });
    player.Tap("UICommunityWindow/AddPage/FriendCell/Add");
    player.WaitUntil("the new friend",
                     [&] { return player.server().Read(player.uid()).social().friends_size() == friends + 1; });
    player.Tap("UICommunityWindow/Close");
    player.WaitUntilGone("UICommunityWindow");
    SettleOnTheField(player);
}

// A pollutant that stands idle on the field, not the gift box.
Handle<PollutionEntity> APollutant() {
    for (const auto& pollutant : FieldEntities()->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
        if (pollutant && pollutant->ActiveState() == Actor::eState::Idle &&
            pollutant != PollutionSystem::Get()->FindGiftboxEntity()) {
            return pollutant;
        }
    }
    return nullptr;
}

// Cleans a pollutant from its action bar, waits for the work and collects its reward.
void CleanAPollutant(Player& player) {
    player.WaitUntil("a pollutant", [] { return bool(APollutant()); }, 20s);
    const auto pollutant = APollutant();
    TapTheFieldObject(player, pollutant->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Delete", 10s);
    player.Tap("UIStoneHudWindow/Slot_Delete");
    player.WaitUntil("the cleaning", [&] { return player.server().Read(player.uid()).cleaning().job_node() > 0; });
    SettleOnTheField(player);
    // Each pollutant takes its own minutes.
    const int64_t remaining = PollutionSystem::Get()->NetCleanInfo()->cleanendtime() - ServerNow();
    player.SkipTime(std::chrono::seconds(remaining / 10'000'000 + 1));
    const auto hud = pollutant->HudPart();
    player.WaitUntil(
        "the reward icon", [&] { return hud->hud && hud->hud->FixedActive_Layer->IsActiveInHierarchy(); }, 20s);
    player.BringIntoView(pollutant->GetNode());
    player.Tap(hud->hud->FCIconBtn->GetNode());
    player.WaitUntil("the pollutant's going", [&] { return !pollutant; }, 20s);
    SettleOnTheField(player);
}

// Sends a fish to the first sea from the world map, and collects its finds when it is back.
void SendAVoyage(Player& player) {
    player.Tap("UIFieldRootPageWindow/Btn_Expedition");
    player.WaitUntil("the map", [&] { return player.CanTap("UIWorldMapWindow/Zone102/Picture"); }, 20s);
    player.Tap("UIWorldMapWindow/Zone102/Picture");
    player.WaitUntil("the zone's panel", [&] { return player.CanTap("UIExpeditionHudWindow/Buttons/Send"); });
    SendTheFirstFishOfThePanel(player);
    player.SkipTime(11min);
    player.WaitFor("UIWorldMapWindow/Markers/Marker102/Collect", 20s);
    player.Tap("UIWorldMapWindow/Zone102/Picture");
    TakeTheRewards(player);
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntilGone("UIWorldMapWindow/Home");
    SettleOnTheField(player);
}

constexpr int kLife = 1;
constexpr int kCoral = 5;
constexpr int kCoin = 1011;
constexpr int kCash = 2;
constexpr int kSeaweed = 6;
constexpr int kClam = 8003;
constexpr int kLighthouse = 8004;
constexpr int kVolcano = 8005;
constexpr int kIceCrystal = 8006;

int Stored(Player& player, int item) {
    const auto save = player.server().Read(player.uid());
    const auto found = save.items().find(item);
    return found == save.items().end() ? 0 : found->second;
}

// Lets the stone fill while the clock jumps, and collects its Life and the fish's AO, until the player holds that
// much Life.
void GatherLife(Player& player, int total) {
    for (int round = 0; Stored(player, kLife) < total; ++round) {
        if (round == 60) throw std::runtime_error("the stone never gave " + std::to_string(total) + " Life");
        player.SkipTime(5min);
        SettleOnTheField(player);
        player.BringIntoView(FieldEntities()->FindEntityByType(eEntityType::Stone)->GetNode());
        for (int tap = 0; tap < 8 && TendTheReef(player); ++tap) SettleOnTheField(player);
    }
}

// Cleans the pollutants that stand on the field, at most that many.
void CleanThePollutants(Player& player, int most) {
    for (int pollutant = 0; pollutant < most && APollutant(); ++pollutant) {
        // The dearest cleaning takes 500 Life.
        GatherLife(player, 500);
        CleanAPollutant(player);
    }
}

Vector2 OnScreen(const Handle<Node>& node) {
    return Vector2(Platform::Camera::Main()->WorldToScreenPoint(node->Position()));
}

// Opens the gift boxes that have piled up, each for an advert, while adverts are left.
void OpenTheGiftBoxes(Player& player) {
    for (int box = 0; box < 5; ++box) {
        const auto save = player.server().Read(player.uid());
        if (save.cleaning().gifts() == 0 || save.ad_count() == 0) return;
        const auto gift = PollutionSystem::Get()->FindGiftboxEntity();
        player.WaitUntil(
            "the idle gift box", [&] { return gift && gift->ActiveState() == Actor::eState::GiftBox_Idle; }, 20s);
        TapTheFieldObject(player, gift->GetNode());
        player.WaitFor("UIStoneHudWindow/Slot_Ad", 20s);
        player.Tap("UIStoneHudWindow/Slot_Ad");
        player.WaitUntil(
            "the opened box",
            [&] { return player.server().Read(player.uid()).cleaning().gifts() == save.cleaning().gifts() - 1; }, 20s);
        TakeTheRewards(player);
        SettleOnTheField(player);
    }
}

// The first coral of the tree and the first draw of the clam ask for a rating in the store, once each.
void DeclineTheRating(Player& player) {
    player.Wait(2s);
    if (player.Sees("Would you rate the game in the store?")) {
        player.Tap("UISystemPopup/Cancel");
        player.WaitUntilGone("UISystemPopup");
    }
}

Handle<ActorEntity> Landmark(int typeID) {
    return FieldEntities()->landMarkList.Get(typeID);
}

// Taps the landmark and waits for its window.
void OpenTheLandmark(Player& player, int typeID, const std::string& window) {
    player.TapInTheField(Landmark(typeID)->GetNode());
    player.WaitFor(window, 20s);
    player.Wait(1s);
}

// Rubs the ready coral tree until it pays its coral.
void RubTheCoralTree(Player& player) {
    const auto tree = Landmark(kCoralTree);
    player.WaitUntil("the ready tree", [&] { return tree->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    const int coral = Stored(player, kCoral);
    OpenTheLandmark(player, kCoralTree, "UILandmarkHudWindow/Touch");
    for (int stroke = 0; stroke < 8 && player.IsShown("UILandmarkHudWindow/Touch"); ++stroke) {
        const Vector2 middle = player.PositionOf("UILandmarkHudWindow/Touch");
        player.DragBetween(middle - Vector2(300, 0), middle + Vector2(300, 0), 0.2s);
    }
    player.WaitUntil("the coral", [&] { return Stored(player, kCoral) > coral; }, 20s);
    player.WaitUntilGone("UILandmarkHudWindow/Touch", 10s);
    player.WaitUntil("the cool time", [&] { return tree->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
    DeclineTheRating(player);
    SettleOnTheField(player);
}

// Puts the coins that the player holds into the clam, or one cash pull without a coin, and lets the reels turn.
void SpinTheClam(Player& player) {
    OpenTheLandmark(player, kClam, "UILandmarkClamHudWindow/Start");
    const int coins = std::min(Stored(player, kCoin), 10);
    for (int coin = 0; coin < coins; ++coin) player.Tap("UILandmarkClamHudWindow/InsertCoin");
    if (coins == 0) player.Tap("UILandmarkClamHudWindow/InsertCash");
    player.Tap("UILandmarkClamHudWindow/Start");
    player.WaitFor("UILandmarkClamHudWindow/Skip", 20s);
    player.WaitUntil(
        "the last pull",
        [&] {
            // A first draw asks for a store rating.
            if (player.CanTap("UISystemPopup/Cancel")) player.Tap("UISystemPopup/Cancel");
            return player.CanTap("UILandmarkClamHudWindow/Close") && !player.IsShown("UISystemPopup");
        },
        90s);
    player.Tap("UILandmarkClamHudWindow/Close");
    player.WaitUntilGone("UILandmarkClamHudWindow/Start", 10s);
    SettleOnTheField(player);
}

// Opens the ready lighthouse and the first of its boxes, and leaves without the advert's second box.
void OpenTheLighthouse(Player& player) {
    const auto lighthouse = Landmark(kLighthouse);
    player.WaitUntil(
        "the ready lighthouse", [&] { return lighthouse->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    const int cash = Stored(player, kCash);
    OpenTheLandmark(player, kLighthouse, "UILandmarkLightTowerHudWindow/Box1");
    player.Tap("UILandmarkLightTowerHudWindow/Box1");
    player.WaitUntil("the box's cash", [&] { return Stored(player, kCash) > cash; }, 20s);
    player.WaitFor("UILandmarkLightTowerHudWindow/Advert/Watch", 20s);
    player.Tap("UILandmarkLightTowerHudWindow/Close");
    player.WaitUntilGone("UILandmarkLightTowerHudWindow/Box1", 10s);
    player.WaitUntil(
        "the lighthouse's cool time", [&] { return lighthouse->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
    SettleOnTheField(player);
}

// The volcano rumbles when its time has come, and has nothing yet to give.
void VisitTheVolcano(Player& player) {
    const auto volcano = Landmark(kVolcano);
    player.WaitUntil(
        "the rumbling volcano", [&] { return volcano->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    player.TapInTheField(volcano->GetNode());
    player.WaitUntil("the notice", [&] { return player.Sees("Coming in a future update."); }, 10s);
    SettleOnTheField(player);
}

// Hands the ice crystal its three items, dragged onto it one by one, and welcomes the fish that it gives.
void ThawTheIceCrystal(Player& player) {
    const auto crystal = Landmark(kIceCrystal);
    const int fish = player.server().Read(player.uid()).fishes_size();
    OpenTheLandmark(player, kIceCrystal, "UILandmarkIcebergHudWindow/Item");
    for (int step = 1; step <= 3; ++step) {
        player.DragOnto("UILandmarkIcebergHudWindow/Item/Drag", OnScreen(crystal->GetNode()));
        player.WaitUntil(
            "the hand-in", [&] { return player.server().Read(player.uid()).landmarks().ice_step() == step; }, 20s);
    }
    player.WaitFor("UILandmarkIcebergHudWindow/Reward", 10s);
    player.Tap("UILandmarkIcebergHudWindow/Reward");
    player.WaitUntil("the fish", [&] { return player.server().Read(player.uid()).fishes_size() > fish; }, 20s);
    player.WaitUntil(
        "the field again",
        [&] {
            for (const char* close : {"UISummonWindow/Landscape/Close", "UIWatchModeWindow/Close"}) {
                if (player.CanTap(close)) player.Tap(close);
            }
            return player.CanTap(kTouchLock);
        },
        60s);
    SettleOnTheField(player);
}

// Grows the crop field's yield until the player holds that much of what it yields.
void Harvest(Player& player, int typeID, int item, int total) {
    for (int crop = 0; Stored(player, item) < total; ++crop) {
        if (crop == 20) throw std::runtime_error("the crop field never gave " + std::to_string(total));
        GrowACrop(player, typeID);
    }
}

// Opens the next area from its landmark, and answers the windows of the opening.
void OpenTheArea(Player& player, int landmark) {
    const int area = player.server().Read(player.uid()).open_area();
    TapTheFieldObject(player, FieldEntities()->landMarkList.Get(landmark)->GetNode());
    player.WaitFor("UIAreaExpandWindow/Open/Button", 10s);
    player.Tap("UIAreaExpandWindow/Open/Button");
    player.WaitUntil(
        "the opening's windows",
        [&] {
            if (player.CanTap("UIPollutionPopup/OK")) player.Tap("UIPollutionPopup/OK");
            return player.server().Read(player.uid()).open_area() == area + 1;
        },
        20s);
    SettleOnTheField(player);
}

// A new guest plays from the title through the tutorial, its lessons and every main quest, then opens every other
// area and wakes its landmark, only through the screen: the server grants nothing, the clock is jumped where a person
// would wait, and the game starts again now and then.
TEST(PlayGame, ANewGuestPlaysFromTheTitleThroughTheMainQuestsToTheLastArea) {
    Player player(Player::FreshDevice{});
    StartAsANewPlayer(player);
    WakeTheStone(player);
    MoveTheCamera(player);
    OpenTheFirstChapter(player);
    // Half-way through the tutorial the game starts again, at the chapter that it had reached.
    player.Restart();
    player.EnterTheGame();
    player.WaitUntil("the lesson again", [] { return IsLessonShown() && LessonMessage() > 0; }, 60s);
    RaiseTheFirstFish(player);
    player.WaitUntil("the main screen's buttons", [&] { return player.CanTap(kMainQuestButton); }, 20s);
    player.ExpectInStep();

    // The prologue's fish quests were done in the tutorial.
    player.Restart();
    ComeBackToTheField(player);
    ClaimTheChapter(player);
    EXPECT_TRUE(player.Sees("Chapter 1: The Reef Wakes"));

    // Chapter 1: AO, a second fish, the stone's second level and a decoration.
    TendTheReefUntil(player, "30 AO", [&] { return QuestCount(player, 201) >= 30; });
    CallAFish(player);
    UpgradeTheStone(player);
    BuyADecoration(player);
    ClaimTheChapter(player);
    player.ExpectInStep();

    // Chapter 2: a coral group grows, the crop field yields coral, and the calendar seaweed; the claims bring the
    // decoration lessons.
    player.Restart();
    ComeBackToTheField(player);
    // Opening the closed coral group does not count as its upgrade; the next level does.
    while (QuestCount(player, 301) < 1) UpgradeTheBuilding(player, kWildCoralGroup);
    while (QuestCount(player, 302) < 30) GrowACrop(player, kCoralField);
    // The seaweed comes with the calendar of the days that follow.
    for (int day = 0; day < 10 && QuestCount(player, 303) < 30; ++day) ComeBackTomorrow(player);
    ClaimTheChapter(player);
    player.ExpectInStep();

    // Chapter 3: a friend, a cleaned pollutant and a voyage; the last claim brings the second area's lesson.
    MakeAFriend(player);
    CleanAPollutant(player);
    SendAVoyage(player);
    ClaimTheChapter(player);
    player.ExpectInStep();

    // Chapter 4: the second area opens from its landmark.
    player.Restart();
    ComeBackToTheField(player);
    OpenTheArea(player, kCoralTree);
    ClaimTheChapter(player);
    // The last chapter's total is taken, and the main quests are done.
    EXPECT_EQ(OpenChapter(player), kLastChapter);
    EXPECT_TRUE(IsChapterRewarded(player));
    player.Restart();
    ComeBackToTheField(player);

    // The third area: the pollutants and the gift boxes give its shells, the stone its Life, and the clam wakes.
    RubTheCoralTree(player);
    CleanThePollutants(player, 12);
    OpenTheGiftBoxes(player);
    GatherLife(player, 1200);
    OpenTheArea(player, kClam);
    SpinTheClam(player);
    player.ExpectInStep();

    // The fourth: the lighthouse opens a box of cash.
    player.Restart();
    ComeBackToTheField(player);
    GatherLife(player, 2500);
    OpenTheArea(player, kLighthouse);
    OpenTheLighthouse(player);
    player.ExpectInStep();

    // The fifth: the new pollutants and a voyage give driftwood, the coral tree its coral twice, and the volcano
    // rumbles.
    player.Restart();
    ComeBackToTheField(player);
    CleanThePollutants(player, 6);
    SendAVoyage(player);
    RubTheCoralTree(player);
    player.SkipTime(10min);
    RubTheCoralTree(player);
    GatherLife(player, 5100);
    OpenTheArea(player, kVolcano);
    VisitTheVolcano(player);
    player.ExpectInStep();

    // The last: the seaweed field wakes and yields, pollutants and a voyage give starfish, and the ice crystal
    // thaws a fish.
    player.Restart();
    ComeBackToTheField(player);
    UpgradeTheBuilding(player, kSeaweedField);
    GatherLife(player, 400);
    UpgradeTheBuilding(player, kSeaweedField);
    Harvest(player, kSeaweedField, kSeaweed, 300);
    CleanThePollutants(player, 6);
    SendAVoyage(player);
    GatherLife(player, 9100);
    OpenTheArea(player, kIceCrystal);
    ThawTheIceCrystal(player);
    EXPECT_EQ(player.server().Read(player.uid()).open_area(), kLastArea);
    player.Restart();
    ComeBackToTheField(player);
}

}  // namespace
}  // namespace Testing
