#include <array>

#include <gmock/gmock.h>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/util/gui.h"
#include "features/environment/landmarks/landmark_entity.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/parts/body_parts.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/field_picking_controller.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "platform/audio/sound_source.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_view.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/field_steps.h"
#include "tests/support/player.h"
#include "tests/support/screen_search.h"
#include "ui/fx/rewards/animated_ui_object.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Testing {
namespace {

using namespace Game;

// The barrel of the first area, in view from the start.
constexpr int kFirstAreaNode = 9102;
constexpr int kCoralTree = 8002;
constexpr int kClam = 8003;
constexpr int kLighthouse = 8004;
constexpr int kCoin = 1011;
constexpr int kIceCrystal = 8006;

Handle<PollutionEntity> PollutantOn(int node) {
    for (const auto& pollutant : FieldEntities()->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
        if (pollutant && pollutant->pollutionModel()->NodeID() == node) return pollutant;
    }
    return nullptr;
}

Vector2 OnScreen(const Handle<Platform::Node>& node) {
    return Vector2(Platform::Camera::Main()->WorldToScreenPoint(node->Position()));
}

Handle<ActorEntity> Landmark(int typeID) {
    return FieldEntities()->landMarkList.Get(typeID);
}

bool ServerCleans(Player& player, int node) {
    return player.server().Read(player.uid()).cleaning().job_node() == node;
}

// The first area's pollutant, once the field has put it there.
Handle<PollutionEntity> FirstAreasPollutant(Player& player) {
    player.WaitUntil("the pollutants", [] { return bool(PollutantOn(kFirstAreaNode)); }, 20s);
    return PollutantOn(kFirstAreaNode);
}

// Starts cleaning the pollutant on the node from its window, as a player does, and waits for the server to take it.
void StartCleaning(Player& player, const Handle<PollutionEntity>& pollutant, int node) {
    player.WaitUntil("the pollutant's idle", [&] { return pollutant->ActiveState() == Actor::eState::Idle; });
    TapTheFieldObject(player, pollutant->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Delete", 10s);
    player.Tap("UIStoneHudWindow/Slot_Delete");
    player.WaitUntil("the cleaning", [&] { return ServerCleans(player, node); }, 20s);
}

// Starts cleaning the first area's pollutant from the field; its window comes back with the advert that shortens it.
Handle<PollutionEntity> CleanTheFirstAreasPollutantUntilItsAdvertShows(Player& player) {
    player.EnterTheField();
    const auto pollutant = FirstAreasPollutant(player);
    StartCleaning(player, pollutant, kFirstAreaNode);
    player.WaitFor("UIStoneHudWindow/Slot_Ad", 10s);
    player.Wait(1s);
    return pollutant;
}

TEST(PlayEnvironment, APollutantIsCleanedHurriedByAnAdvertAndClaimed) {
    Player player(Account().Level(5).TutorialsDone().Life(500).AdViews(5));
    const auto pollutant = CleanTheFirstAreasPollutantUntilItsAdvertShows(player);
    player.Screenshot("cleaning");
    const auto hud = pollutant->HudPart();
    ASSERT_TRUE(hud->hud);
    const int64_t before = PollutionSystem::Get()->NetCleanInfo()->cleanendtime();
    player.Tap("UIStoneHudWindow/Slot_Ad");
    player.WaitUntil(
        "the shorter cleaning", [&] { return PollutionSystem::Get()->NetCleanInfo()->cleanendtime() < before; }, 20s);
    // The advert took five of the barrel's fifteen minutes, and one of the day's views, which the window shows.
    EXPECT_EQ(before - PollutionSystem::Get()->NetCleanInfo()->cleanendtime(), 5 * 60 * 10'000'000LL);
    EXPECT_EQ(player.server().Read(player.uid()).ad_count(), 4);
    player.Step(2);
    EXPECT_EQ(player.Text("UIStoneHudWindow/Slot_Ad/Views"), "4/10");

    player.SkipTime(11min);
    player.WaitUntil(
        "the reward icon", [&] { return hud->hud && hud->hud->FixedActive_Layer->IsActiveInHierarchy(); }, 20s);
    player.Tap(hud->hud->FCIconBtn->GetNode());
    // The server has let the node go; the client lets it go as the pollutant's disappearing ends.
    player.WaitUntil(
        "the disappearing", [&] { return pollutant->ActiveState() == Actor::eState::Pollution_Disappear; }, 20s);
    player.ExpectInStep();
    player.WaitUntil("the pollutant's going", [&] { return !PollutantOn(kFirstAreaNode); }, 20s);
    const auto save = player.server().Read(player.uid());
    const auto& cleaning = save.cleaning();
    EXPECT_EQ(cleaning.job_node(), 0);
    EXPECT_THAT(cleaning.area_nodes(), testing::Not(testing::Contains(kFirstAreaNode)));
    EXPECT_GT(cleaning.points(), 0);
}

// Adverts can bring a cleaning's end to now while its gauge still counts to the end it had: the cleaning is over there
// and then, so the pollutant stops glowing under its reward icon and says it is clean.
TEST(PlayEnvironment, AdvertsThatFinishACleaningEndItsGlowAtOnce) {
    Player player(Account().Level(5).TutorialsDone().Life(500).AdViews(5));
    const auto pollutant = CleanTheFirstAreasPollutantUntilItsAdvertShows(player);
    const auto shader = pollutant->GetPart<ActorShaderPart>();
    ASSERT_TRUE(shader && !shader->shaderRendererList.empty());
    const auto renderer = shader->shaderRendererList.front();
    EXPECT_TRUE(renderer->PropertyBlock().HasProperty("_ColorBoost"));

    // Three adverts of five minutes each take the whole of the barrel's fifteen.
    for (int advert = 0; advert < 3; ++advert) {
        const int64_t before = PollutionSystem::Get()->NetCleanInfo()->cleanendtime();
        player.WaitFor("UIStoneHudWindow/Slot_Ad", 10s);
        player.Tap("UIStoneHudWindow/Slot_Ad");
        player.WaitUntil(
            "the shorter cleaning", [&] { return PollutionSystem::Get()->NetCleanInfo()->cleanendtime() < before; },
            20s);
        player.Step(2);
    }
    const auto hud = pollutant->HudPart();
    player.WaitUntil(
        "the reward icon", [&] { return hud->hud && hud->hud->FixedActive_Layer->IsActiveInHierarchy(); }, 20s);
    player.Wait(1s);
    EXPECT_FALSE(renderer->PropertyBlock().HasProperty("_ColorBoost"));
    EXPECT_TRUE(player.Sees(
        LocalString::Get("AlertDescPurifiedPollutant",
                         LocalString::Get(pollutant->pollutionModel()->pollutionData->tableData.Pollutant_Name))));
    // The icon stays, and nothing counts on to the end the cleaning had before.
    player.Wait(6min);
    EXPECT_TRUE(hud->hud && hud->hud->FixedActive_Layer->IsActiveInHierarchy());
    EXPECT_FALSE(renderer->PropertyBlock().HasProperty("_ColorBoost"));
    player.ExpectInStep();
}

// Notes whether the windows stopped taking input at any frame.
class InputHoldWatch : public Platform::Component {
public:
    void Update() override { held = held || !InputHub()->IsInteractableUI(); }
    bool held = false;
};

// Only a pollutant that offers its cleaning holds the screen while the camera flies to it.
TEST(PlayEnvironment, APollutantBeingCleanedOpensItsWindowAgainWithoutHoldingTheScreen) {
    Player player(Account().Level(5).TutorialsDone().Life(500));
    player.EnterTheField();
    const auto pollutant = FirstAreasPollutant(player);
    StartCleaning(player, pollutant, kFirstAreaNode);
    player.WaitFor("UIStoneHudWindow/Slot_Ad", 10s);
    player.Tap("UIStoneHudWindow/CloseButton");
    player.WaitUntilGone("UIStoneHudWindow");
    player.Wait(2s);

    ASSERT_NE(FieldCamera()->FollowTarget(), pollutant->GetNode()) << "the camera would not fly";
    const auto watch = Platform::Node::Create("Watch")->AddComponent<InputHoldWatch>();
    TapTheFieldObject(player, pollutant->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Ad", 10s);
    EXPECT_FALSE(watch->held);
}

TEST(PlayEnvironment, APollutantAFriendCleanedMeanwhileIsRefreshedAndThenClaimedWithoutAStart) {
    constexpr int kLitterNode = 9103;
    Player player(Account().Level(5).TutorialsDone().Life(500).With([](Server::User& user) {
        auto& litter = *user.save.mutable_cleaning()->add_random_nodes();
        litter.set_nodeid(kLitterNode);
        litter.set_pollutantid(6);
    }));
    player.EnterTheField();
    player.WaitUntil("the litter", [] { return bool(PollutantOn(kLitterNode)); }, 20s);
    const auto litter = PollutantOn(kLitterNode);
    player.WaitUntil("the litter's idle", [&] { return litter->ActiveState() == Actor::eState::Idle; });
    // A friend cleans it while the player looks at the field.
    player.server().WithUser(player.uid(), [](Server::User& user) {
        user.save.mutable_cleaning()->mutable_random_nodes(0)->set_frienduid(777);
    });
    TapTheFieldObject(player, litter->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Delete", 10s);
    player.Tap("UIStoneHudWindow/Slot_Delete");
    player.WaitUntil("the refresh", [&] { return player.Sees("A friend has already cleaned that up for you."); }, 20s);
    EXPECT_EQ(player.server().Read(player.uid()).cleaning().job_node(), 0);
    player.Tap("UISystemPopup/Confirm");
    player.WaitUntilGone("UISystemPopup");
    // The friend's work is the player's to collect, without a cleaning of their own.
    player.WaitUntilGone("UIStoneHudWindow", 10s);
    // The camera comes back from the closed window first.
    player.Wait(2s);
    TapTheFieldObject(player, litter->GetNode());
    player.WaitUntil("the litter's going", [] { return !PollutantOn(kLitterNode); }, 20s);
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.cleaning().random_nodes_size(), 0);
    EXPECT_EQ(save.items().at(1), 500);
}

// Taps the field object where it stands now, without moving the view; whether some uncovered point of it picks it.
bool TapItWhereItStands(Player& player, const Handle<Platform::Node>& node) {
    const auto picking = Platform::Node::FindComponent<FieldPickingController>();
    if (!picking || !node) return false;
    return player.TapWhere(OnScreen(node), [&](Vector2 screen) {
        const auto picked = picking->PickAt(screen);
        return picked && picked->GetNode()->IsChildOf(node);
    });
}

constexpr int kFriendsLitterNode = 9103;

// An account whose reef holds a litter that a friend has cleaned for the player.
Account WithALitterAFriendCleaned() {
    return Account().Level(5).TutorialsDone().With([](Server::User& user) {
        auto& litter = *user.save.mutable_cleaning()->add_random_nodes();
        litter.set_nodeid(kFriendsLitterNode);
        litter.set_pollutantid(6);
        litter.set_frienduid(777);
    });
}

// Enters the field and taps the friend-cleaned litter once it lies idle.
Handle<PollutionEntity> TapTheLitterAFriendCleaned(Player& player) {
    player.EnterTheField();
    player.WaitUntil("the litter", [] { return bool(PollutantOn(kFriendsLitterNode)); }, 20s);
    const auto litter = PollutantOn(kFriendsLitterNode);
    player.WaitUntil("the litter's idle", [&] { return litter->ActiveState() == Actor::eState::Idle; });
    TapTheFieldObject(player, litter->GetNode());
    return litter;
}

// Litter that a friend cleaned for the player is collected with one tap, and fades away under its reward, which covers
// the field. A quick player takes the reward and taps the litter again, and again, while it still fades: it is gone
// already as far as the server knows, so nothing more is asked and nothing goes wrong on the screen.
void TapAFriendsCleanedLitterAgainAsItFades(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(WithALitterAFriendCleaned());
    const auto litter = TapTheLitterAFriendCleaned(player);
    player.WaitUntil(
        "the fading", [&] { return litter && litter->ActiveState() == Actor::eState::Pollution_Disappear; }, 20s);
    ASSERT_TRUE(player.IsShown("UIItemresultWindow"));
    EXPECT_FALSE(TapItWhereItStands(player, litter->GetNode())) << "the reward leaves the fading litter uncovered";
    player.Screenshot("the collected litter fading under its reward");
    while (player.IsShown("UIItemresultWindow")) {
        if (player.CanTap("UIItemresultWindow/Next")) {
            player.Tap("UIItemresultWindow/Next");
        } else {
            player.Step();
        }
    }
    int taps = 0;
    while (litter && taps < 2) {
        if (TapItWhereItStands(player, litter->GetNode())) {
            ++taps;
        } else {
            player.Step();
        }
    }
    ASSERT_GE(taps, 1) << "the litter was gone before it could be tapped again";
    player.WaitUntil("the litter's going", [] { return !PollutantOn(kFriendsLitterNode); }, 20s);
    player.Wait(2s);
    EXPECT_FALSE(player.Sees("(Error"));
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow"));
    EXPECT_EQ(std::ranges::count(player.server().Requests(), CommonLib::Protocol::ProtocolType::Clean_Random_Reward),
              1);
    EXPECT_EQ(player.server().Read(player.uid()).cleaning().random_nodes_size(), 0);
    player.ExpectInStep();
}

TEST(PlayEnvironment, LitterAFriendCleanedIsCollectedOnceThoughTappedAgainAsItFades) {
    TapAFriendsCleanedLitterAgainAsItFades(1280, 720);
}

TEST(PlayEnvironment, LitterAFriendCleanedIsCollectedOnceThoughTappedAgainAsItFadesOnAPhonesScreen) {
    TapAFriendsCleanedLitterAgainAsItFades(2340, 1080);
}

// The sleeping coral groups' calls to life in sight, "Tap to bring it to life", as they lie under the cleaning rewards:
// the window's dimming is drawn over them, as over the rest of the field, so that the window holds the eye and takes
// the taps; and the screen's own buttons are drawn over them too, wherever the two meet.
void SeeTheCallsToLifeUnderTheCleaningRewards(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(WithALitterAFriendCleaned());
    const auto litter = TapTheLitterAFriendCleaned(player);
    player.WaitUntil("the cleaning rewards", [&] { return player.CanTap("UIItemresultWindow/Next"); }, 20s);
    EXPECT_TRUE(player.Sees("Cleaning rewards"));

    const Platform::CanvasView view;
    const auto drawnAt = [&](const Handle<Node>& node) {
        const auto* item = view.Find(node);
        return item ? item - view.Items().data() : -1;
    };
    const Handle<Node> dimming = player.Find("UIItemresultWindow/Backdrop");
    const auto* dim = view.Find(dimming);
    ASSERT_TRUE(dim && IsVisible(*dim));
    const long buttons = drawnAt(player.Find("UIFieldRootPageWindow"));
    ASSERT_GE(buttons, 0);
    int calls = 0;
    for (const auto& actor : FieldEntities()->EntitiesOf<ActorEntity>(eEntityType::Building)) {
        const auto widget = actor->HudPart() ? actor->HudPart()->hud : nullptr;
        if (!widget || !widget->ActiveTextU) continue;
        const Handle<Node> words = widget->ActiveTextU->GetNode();
        const auto* item = view.Find(words);
        if (!item || !IsVisible(*item)) continue;
        ++calls;
        const Platform::Rect said = item->VisibleBounds();
        EXPECT_LT(drawnAt(words), drawnAt(dimming)) << words->Path() << " is drawn over the window's dimming";
        EXPECT_TRUE(dim->VisibleBounds().Contains(said.Min()) && dim->VisibleBounds().Contains(said.Max()));
        EXPECT_LT(drawnAt(words), buttons) << words->Path() << " is drawn over the screen's buttons";
        const Handle<Node> hit = view.HitTest(said.Center());
        EXPECT_TRUE(hit && hit->IsChildOf(player.Find("UIItemresultWindow"))) << "a tap on the words passes the window";
    }
    EXPECT_GT(calls, 0) << "no call to life in sight under the cleaning rewards";
    player.Screenshot("calls to life under the cleaning rewards at " + std::to_string(width));
    while (player.IsShown("UIItemresultWindow")) {
        if (player.CanTap("UIItemresultWindow/Next")) {
            player.Tap("UIItemresultWindow/Next");
        } else {
            player.Step();
        }
    }
    player.WaitUntil("the litter's going", [] { return !PollutantOn(kFriendsLitterNode); }, 20s);
    player.ExpectInStep();
}

TEST(PlayEnvironment, TheCallsToLifeLieUnderTheCleaningRewardsDimming) {
    SeeTheCallsToLifeUnderTheCleaningRewards(1280, 720);
}

TEST(PlayEnvironment, TheCallsToLifeLieUnderTheCleaningRewardsDimmingOnAPhonesScreen) {
    SeeTheCallsToLifeUnderTheCleaningRewards(2340, 1080);
}

TEST(PlayEnvironment, RubbingTheCoralTreePaysCoralAndStartsItsCoolTime) {
    Player player(Account().Level(8).TutorialsDone().Areas(2).Coral(100));
    player.EnterTheField();
    const auto tree = Landmark(kCoralTree);
    ASSERT_TRUE(tree);
    player.WaitUntil("the ready tree", [&] { return tree->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    player.BringIntoView(tree->GetNode());
    player.TapAt(OnScreen(tree->GetNode()) + Vector2(0, 60));
    player.WaitFor("UILandmarkHudWindow/Touch", 20s);
    player.Wait(1s);
    for (int stroke = 0; stroke < 8 && player.IsShown("UILandmarkHudWindow/Touch"); ++stroke) {
        const Vector2 middle = player.PositionOf("UILandmarkHudWindow/Touch");
        player.DragBetween(middle - Vector2(300, 0), middle + Vector2(300, 0), 0.2s);
    }
    player.WaitUntil("the coral", [&] { return player.server().Read(player.uid()).items().at(5) > 100; }, 20s);
    player.WaitUntilGone("UILandmarkHudWindow/Touch", 10s);
    player.WaitUntil("the cool time", [&] { return tree->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
}

// Whether the landmark's main widget stands on the screen with that icon.
bool ShowsTheIcon(const Handle<ActorEntity>& landmark, int iconID) {
    const auto widget = landmark->HudPart()->Gethud_inhudpart();
    return widget && widget->ActiveImage && widget->ActiveImage->GetNode()->IsActiveInHierarchy() &&
           widget->ActiveImage->GetSprite() == GUI::GetIconSprite(iconID) &&
           Platform::Canvas::ScreenBounds(widget->ActiveImage->GetNode()).width > 0;
}

// The ready coral tree's notice shows the tree, and the clam of the next area to open shows the clam that opening
// the area wakes.
TEST(PlayEnvironment, ALandmarksWidgetShowsItsOwnIcon) {
    constexpr int kCoralTreeIcon = 28002;
    constexpr int kClamIcon = 28003;
    Player player(Account().Level(8).TutorialsDone().Areas(2));
    player.EnterTheField();
    const auto tree = Landmark(kCoralTree);
    const auto clam = Landmark(kClam);
    ASSERT_TRUE(tree && clam);
    player.WaitUntil("the ready tree", [&] { return tree->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    player.BringIntoView(tree->GetNode());
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("The coral tree is ready. Rub it!"));
    EXPECT_TRUE(ShowsTheIcon(tree, kCoralTreeIcon)) << "the ready notice has no picture of the tree";
    player.BringIntoView(clam->GetNode());
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("Open the next area to wake this landmark."));
    EXPECT_TRUE(ShowsTheIcon(clam, kClamIcon)) << "the sleeping clam's point has no picture of the clam";
    player.Screenshot("the sleeping clam");
    player.ExpectInStep();
}

// Brings the landmark into view, taps it and waits for its window.
void OpenLandmark(Player& player, const Handle<ActorEntity>& landmark, const std::string& window) {
    player.TapInTheField(landmark->GetNode());
    player.WaitFor(window, 20s);
    player.Wait(1s);
}

// Enters the field and opens the coral tree's window while it cools down, with no rubbing area shown; gives the tree.
Handle<ActorEntity> OpenTheCoolingCoralTree(Player& player) {
    player.EnterTheField();
    const auto tree = Landmark(kCoralTree);
    if (!tree) return tree;
    player.WaitUntil("the cooling tree", [&] { return tree->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
    OpenLandmark(player, tree, "UILandmarkHudWindow/Timer");
    EXPECT_FALSE(player.IsShown("UILandmarkHudWindow/Touch"));
    return tree;
}

TEST(PlayEnvironment, ACoolingCoralTreeCountsDownAndClosesBackToItsCoolTime) {
    // A whole cool time ahead: the window shows an empty gauge and the time, and does not open itself again.
    Player player(Account().Level(8).TutorialsDone().Areas(2).With([](Server::User& user) {
        (*user.save.mutable_landmarks()->mutable_ready_times())[1] = user.now + 600 * Server::kSecond;
    }));
    const auto tree = OpenTheCoolingCoralTree(player);
    ASSERT_TRUE(tree);
    const std::string before = player.Text("UILandmarkHudWindow/Timer");
    player.Wait(3s);
    EXPECT_NE(player.Text("UILandmarkHudWindow/Timer"), before);
    player.Tap("UILandmarkHudWindow/Close");
    player.WaitUntilGone("UILandmarkHudWindow/Timer", 10s);
    player.WaitUntil("the cool time again", [&] { return tree->ActiveState() == Actor::eState::LandmarkIdle; }, 10s);
}

// The cool time ends while the window is open: the window turns into the rubbing game on its own.
TEST(PlayEnvironment, ACoralTreeWindowTurnsToRubbingWhenTheCoolTimeEndsWhileItIsOpen) {
    Player player(Account().Level(8).TutorialsDone().Areas(2).With([](Server::User& user) {
        (*user.save.mutable_landmarks()->mutable_ready_times())[1] = user.now + 60 * Server::kSecond;
    }));
    const auto tree = OpenTheCoolingCoralTree(player);
    ASSERT_TRUE(tree);
    player.WaitUntil("the rubbing area", [&] { return player.IsShown("UILandmarkHudWindow/Touch"); }, 90s);
}

// Opens the ready lighthouse and picks the first box, after which an advert offers another.
Handle<ActorEntity> FirstBox(Player& player) {
    const auto lighthouse = Landmark(kLighthouse);
    player.WaitUntil(
        "the ready lighthouse",
        [&] { return lighthouse && lighthouse->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    OpenLandmark(player, lighthouse, "UILandmarkLightTowerHudWindow/Box1");
    player.Tap("UILandmarkLightTowerHudWindow/Box1");
    player.WaitFor("UILandmarkLightTowerHudWindow/Advert/Watch", 20s);
    return lighthouse;
}

// Opens the ready lighthouse, picks the first box and watches the advert that offers another.
Handle<ActorEntity> FirstBoxAndAdvert(Player& player, int& cashAfterFirst) {
    const auto lighthouse = FirstBox(player);
    cashAfterFirst = player.server().Read(player.uid()).items().at(2);
    player.Tap("UILandmarkLightTowerHudWindow/Advert/Watch");
    player.WaitUntilGone("UILandmarkLightTowerHudWindow/Advert/Watch", 20s);
    return lighthouse;
}

TEST(PlayEnvironment, TheLighthouseOpensOneBoxAndAnotherAfterAnAdvert) {
    Player player(Account().Level(8).TutorialsDone().Areas(4).Cash(50).AdViews(5));
    player.EnterTheField();
    int afterFirst = 0;
    const auto lighthouse = FirstBoxAndAdvert(player, afterFirst);
    EXPECT_GT(afterFirst, 50);
    player.Tap("UILandmarkLightTowerHudWindow/Box2");
    player.WaitUntil(
        "the second box", [&] { return player.server().Read(player.uid()).items().at(2) > afterFirst; }, 20s);
    player.Wait(2s);
    player.Tap("UILandmarkLightTowerHudWindow/Close");
    player.WaitUntil("the cool time", [&] { return lighthouse->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
}

// Taking the advert offer slides its panel back down before it goes.
TEST(PlayEnvironment, TheLighthousesAdvertOfferSlidesAwayWhenTaken) {
    Player player(Account().Level(8).TutorialsDone().Areas(4).Cash(50).AdViews(5));
    player.EnterTheField();
    const auto lighthouse = FirstBox(player);
    player.Tap("UILandmarkLightTowerHudWindow/Advert/Watch");
    player.Step(2);
    EXPECT_TRUE(player.IsShown("UILandmarkLightTowerHudWindow/Advert")) << "the offer vanished at once";
    player.WaitUntilGone("UILandmarkLightTowerHudWindow/Advert", 5s);
    player.Tap("UILandmarkLightTowerHudWindow/Box2");
    player.Wait(3s);
    player.Tap("UILandmarkLightTowerHudWindow/Close");
    player.WaitUntil("the cool time", [&] { return lighthouse->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
}

// The lighthouse's window sounds its closing as it hides, whatever became of its boxes.
TEST(PlayEnvironment, TheLighthousesWindowSoundsAsItCloses) {
    Player player(Account().Level(8).TutorialsDone().Areas(4).Cash(50).AdViews(5));
    player.EnterTheField();
    const auto lighthouse = FirstBox(player);
    player.Wait(2s);
    const auto effects = GameSound()->player->oneShotFXSource;
    ASSERT_FALSE(effects->IsPlaying());
    // The back key, which has no click of its own.
    player.Back();
    bool heard = false;
    for (int frame = 0; frame < 10 && !heard; ++frame) {
        heard = effects->IsPlaying();
        player.Step(1);
    }
    EXPECT_TRUE(heard) << "the window hid without its sound";
    player.WaitUntil("the cool time", [&] { return lighthouse->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
    player.ExpectInStep();
}

// A window that the player opens from the main screen while the lighthouse's window is still on its way out stays
// open, and closing it brings the main screen back.
TEST(PlayEnvironment, AWindowOpenedAsTheLighthousesWindowClosesStaysAndLeavesTheMainScreenToComeBack) {
    Player player(Account().Level(8).TutorialsDone().Areas(4));
    player.EnterTheField();
    const auto lighthouse = Landmark(kLighthouse);
    player.WaitUntil(
        "the ready lighthouse",
        [&] { return lighthouse && lighthouse->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    OpenLandmark(player, lighthouse, "UILandmarkLightTowerHudWindow/Box1");
    // A quick finger: the back key, and a tap on the daily quests' button as the window fades.
    Input::FeedKey(Key::Escape);
    player.Step(3);
    const Vector2 button = player.PositionOf("UIFieldRootPageWindow/Btn_DailyQuest");
    Input::FeedMouseButton(MouseButton::Left, true, button);
    player.Step(1);
    Input::FeedMouseButton(MouseButton::Left, false, button);
    player.Wait(2s);
    EXPECT_TRUE(player.IsShown("UIQuestManageWindow/DailyQuest"));
    player.Back();
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); }, 10s);
}

// The number that the money bar's cash counter shows, without its separators.
std::string CashShown(Player& player) {
    std::string shown = player.Text("UIUserDataWindow/Btn_Cash");
    std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
    return shown;
}

// The box's cash is the player's at the reply and flies to the money bar as the box opens; closing the window while
// it flies still leaves the bar at the total, counted once.
TEST(PlayEnvironment, TheLighthousesCashCountsOnceOnTheMoneyBar) {
    Player player(Account().Level(8).TutorialsDone().Areas(4).Cash(50).AdViews(5));
    player.EnterTheField();
    const auto lighthouse = FirstBox(player);
    const auto icons = NN::Framework::GetGameSystem<UIAnimatedObjectSystem>();
    ASSERT_TRUE(icons->isWorkAniObject());
    const std::string total = std::to_string(UserAccount()->userCash);
    player.Tap("UILandmarkLightTowerHudWindow/Close");
    player.WaitUntilGone("UILandmarkLightTowerHudWindow/Box1", 10s);
    player.WaitUntil("the cash has landed", [&] { return !icons->isWorkAniObject(); }, 10s);
    SettleOnTheField(player);
    EXPECT_EQ(CashShown(player), total);
}

// The cash that a box held rises out of that box on its way to the money bar.
TEST(PlayEnvironment, TheLighthousesCashFliesOutOfTheOpenedBox) {
    Player player(Account().Level(8).TutorialsDone().Areas(4).Cash(50).AdViews(5));
    player.EnterTheField();
    const auto lighthouse = Landmark(kLighthouse);
    player.WaitUntil(
        "the ready lighthouse",
        [&] { return lighthouse && lighthouse->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    OpenLandmark(player, lighthouse, "UILandmarkLightTowerHudWindow/Box2");
    player.Tap("UILandmarkLightTowerHudWindow/Box2");
    const auto icons = NN::Framework::GetGameSystem<UIAnimatedObjectSystem>();
    player.WaitUntil("the flying cash", [&] { return icons->isWorkAniObject(); }, 20s);
    const Platform::Rect box = Platform::Canvas::ScreenBounds(player.Find("UILandmarkLightTowerHudWindow/Box2"));
    int inTheBox = 0;
    for (const auto& icon : icons->animatedUIObjList) {
        if (!icon || !icon->GetNode()->IsActiveInHierarchy()) continue;
        const Vector2 at = Platform::Canvas::ScreenBounds(icon->GetNode()).Center();
        EXPECT_TRUE(box.Contains(at)) << "a gem set off at " << at.x << ", " << at.y;
        inTheBox += box.Contains(at) ? 1 : 0;
    }
    EXPECT_GT(inTheBox, 0);
    player.WaitUntil("the landed cash", [&] { return !icons->isWorkAniObject(); }, 10s);
    player.Tap("UILandmarkLightTowerHudWindow/Close");
    player.WaitUntilGone("UILandmarkLightTowerHudWindow/Box1", 10s);
    player.ExpectInStep();
}

TEST(PlayEnvironment, ALighthouseWhoseSecondBoxIsRefusedStillClosesAndCoolsDown) {
    Player player(Account().Level(8).TutorialsDone().Areas(4).Cash(50).AdViews(5));
    player.EnterTheField();
    int afterFirst = 0;
    const auto lighthouse = FirstBoxAndAdvert(player, afterFirst);
    player.server().Fail(CommonLib::Protocol::ProtocolType::Landmark_Reward_LightHouse_Retry,
                         CommonLib::Protocol::eNetworkResult::LANDMARK_REWARD_LIGHTHOUSE_INVALID_TIME);
    player.Tap("UILandmarkLightTowerHudWindow/Box2");
    player.WaitFor("UISystemPopup/Confirm", 20s);
    player.Tap("UISystemPopup/Confirm");
    player.WaitUntilGone("UISystemPopup");
    // The picked box has had its answer, if not its cash: the window lets the player go, and the first box's
    // reward starts the cool time.
    player.Tap("UILandmarkLightTowerHudWindow/Close");
    player.WaitUntilGone("UILandmarkLightTowerHudWindow/Box1", 10s);
    player.WaitUntil("the cool time", [&] { return lighthouse->ActiveState() == Actor::eState::LandmarkIdle; }, 20s);
    EXPECT_EQ(player.server().Read(player.uid()).items().at(2), afterFirst);
}

void ThawAFishWithThreeItems() {
    Player player(
        Account().Level(10).TutorialsDone().Areas(6).Item(201, 5).Item(202, 5).Item(203, 5).Cash(500).AdViews(5));
    player.EnterTheField();
    const auto crystal = Landmark(kIceCrystal);
    ASSERT_TRUE(crystal);
    OpenLandmark(player, crystal, "UILandmarkIcebergHudWindow/Item");
    const int fishBefore = player.server().Read(player.uid()).fishes_size();
    for (int step = 1; step <= 3; ++step) {
        // Onto the crystal, in the middle of the screen, whatever the words above it.
        player.DragOnto("UILandmarkIcebergHudWindow/Item/Drag", OnScreen(crystal->GetNode()));
        player.WaitUntil("the hand-in", [&] { return UserHouse()->iceLandmarkStep == step; }, 20s);
    }
    player.WaitFor("UILandmarkIcebergHudWindow/Reward", 10s);
    player.Tap("UILandmarkIcebergHudWindow/Reward");
    player.WaitUntil("the fish", [&] { return player.server().Read(player.uid()).fishes_size() > fishBefore; }, 20s);
    player.WaitUntilGone("UILandmarkIcebergHudWindow/Reward", 10s);
    // The new fish is shown being born before the field comes back.
    player.WaitUntil("the new fish", [&] { return player.Sees("A new fish has come out"); }, 60s);
    // The crystal freezes again for its cool time.
    EXPECT_EQ(crystal->ActiveState(), Actor::eState::LandmarkFinish);
    EXPECT_GT(player.server().Read(player.uid()).landmarks().ready_times().at(4), 0);
}

TEST(PlayEnvironment, ThreeItemsDraggedToTheIceCrystalThawAFish) {
    ThawAFishWithThreeItems();
}

// The drop area is a size in pixels around the middle of the screen, and the crystal still stands in it.
TEST(PlayEnvironment, ThreeItemsDraggedToTheIceCrystalThawAFishOnAPhonesScreen) {
    Platform::Screen::SetSize(2340, 1080);
    ThawAFishWithThreeItems();
}

// The ice crystal at its first step, frozen for another half hour.
void FreezeTheCrystalForHalfAnHour(Server::User& user) {
    (*user.save.mutable_landmarks()->mutable_ready_times())[4] = user.now + 1800 * Server::kSecond;
    user.save.mutable_landmarks()->set_ice_step(1);
}

// Opens the frozen ice crystal's window from the field; the crystal, or none if the field has none.
Handle<ActorEntity> OpenTheFrozenCrystal(Player& player) {
    player.EnterTheField();
    const auto crystal = Landmark(kIceCrystal);
    if (!crystal) return crystal;
    player.WaitUntil(
        "the frozen crystal", [&] { return crystal->ActiveState() == Actor::eState::LandmarkFinish; }, 20s);
    OpenLandmark(player, crystal, "UILandmarkIcebergHudWindow/Advert");
    return crystal;
}

TEST(PlayEnvironment, AnAdvertCutsTheIceCrystalsCoolTimeAndCashEndsItKeepingItsStep) {
    Player player(
        Account().Level(10).TutorialsDone().Areas(6).Cash(500).AdViews(5).With(FreezeTheCrystalForHalfAnHour));
    const auto crystal = OpenTheFrozenCrystal(player);
    ASSERT_TRUE(crystal);
    const auto readyAt = [&] { return player.server().Read(player.uid()).landmarks().ready_times().at(4); };
    const int64_t planned = readyAt();
    const std::string price = player.Text("UILandmarkIcebergHudWindow/Finish/Price/Count");
    player.Tap("UILandmarkIcebergHudWindow/Advert");
    player.WaitUntil("the shorter cool time", [&] { return readyAt() < planned; }, 20s);
    EXPECT_EQ(player.server().Read(player.uid()).ad_count(), 4);
    // Still frozen, now for less cash.
    player.WaitUntil("the lower price",
                     [&] { return player.Text("UILandmarkIcebergHudWindow/Finish/Price/Count") != price; });
    EXPECT_EQ(crystal->ActiveState(), Actor::eState::LandmarkFinish);

    player.Tap("UILandmarkIcebergHudWindow/Finish");
    player.WaitFor("UILandmarkIcebergHudWindow/Item", 20s);
    EXPECT_LT(player.server().Read(player.uid()).items().at(2), 500);
    EXPECT_EQ(UserHouse()->iceLandmarkStep, 1);
    EXPECT_EQ(crystal->ActiveState(), Actor::eState::LandmarkIdle);
}

// The frozen crystal keeps the line at the foot of its window that the hand-in shows, under its cool time's buttons.
TEST(PlayEnvironment, TheFrozenIceCrystalKeepsTheLineAtTheFootOfItsWindow) {
    Player player(
        Account().Level(10).TutorialsDone().Areas(6).Cash(500).AdViews(5).With(FreezeTheCrystalForHalfAnHour));
    const auto crystal = OpenTheFrozenCrystal(player);
    ASSERT_TRUE(crystal);
    EXPECT_TRUE(player.IsShown("UILandmarkIcebergHudWindow/Bottom"));
    EXPECT_TRUE(player.Sees("Three gifts thaw the ice crystal, and after each fish it freezes over for a while."));
    EXPECT_FALSE(player.IsShown("UILandmarkIcebergHudWindow/Item"));
    player.ExpectInStep();
}

// The cool time runs out while the frozen crystal's window stays open: the window turns to the next item to hand in.
TEST(PlayEnvironment, TheIceCrystalsWindowAsksForTheNextItemWhenItsCoolTimeRunsOutWhileOpen) {
    const auto freezeForAMinute = [](Server::User& user) {
        (*user.save.mutable_landmarks()->mutable_ready_times())[4] = user.now + 60 * Server::kSecond;
        user.save.mutable_landmarks()->set_ice_step(1);
    };
    Player player(Account().Level(10).TutorialsDone().Areas(6).Cash(500).AdViews(5).With(freezeForAMinute));
    const auto crystal = OpenTheFrozenCrystal(player);
    ASSERT_TRUE(crystal);
    EXPECT_FALSE(player.IsShown("UILandmarkIcebergHudWindow/Item"));
    player.SkipTime(2min);
    player.WaitFor("UILandmarkIcebergHudWindow/Item", 10s);
    EXPECT_FALSE(player.IsShown("UILandmarkIcebergHudWindow/Advert"));
    EXPECT_EQ(crystal->ActiveState(), Actor::eState::LandmarkIdle);
    player.ExpectInStep();
}

// The ticket count beside the advert button follows the reply that spent one, while the window stays open.
TEST(PlayEnvironment, ATicketSpentOnTheIceCrystalLowersTheCountBesideItsAdvertButton) {
    constexpr int kAdTicket = 301;
    Player player(
        Account().Level(10).TutorialsDone().Areas(6).AdViews(5).Item(kAdTicket, 2).With(FreezeTheCrystalForHalfAnHour));
    const auto crystal = OpenTheFrozenCrystal(player);
    ASSERT_TRUE(crystal);
    EXPECT_TRUE(player.IsShown("UILandmarkIcebergHudWindow/Advert/AdTicket/Count"));
    EXPECT_EQ(player.Text("UILandmarkIcebergHudWindow/Advert/AdTicket/Count"), "×2");
    player.Tap("UILandmarkIcebergHudWindow/Advert");
    player.WaitUntil("the spent ticket",
                     [&] { return player.Text("UILandmarkIcebergHudWindow/Advert/AdTicket/Count") == "×1"; });
    EXPECT_TRUE(player.IsShown("UILandmarkIcebergHudWindow/Advert/AdTicket/Count"));
    EXPECT_EQ(player.server().Read(player.uid()).items().at(kAdTicket), 1);
}

TEST(PlayEnvironment, TheClamsReelsLandOnEveryPullAndPayItsPrizes) {
    // Exactly the price of one cash pull is enough for it.
    Player player(Account().Level(8).TutorialsDone().Areas(3).Cash(1).Item(kCoin, 3));
    player.EnterTheField();
    const auto clam = Landmark(kClam);
    ASSERT_TRUE(clam);
    player.WaitUntil("the ready clam", [&] { return clam->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    OpenLandmark(player, clam, "UILandmarkClamHudWindow/Start");
    player.Tap("UILandmarkClamHudWindow/InsertCoin");
    player.Tap("UILandmarkClamHudWindow/InsertCoin");
    player.Tap("UILandmarkClamHudWindow/InsertCash");
    // The cash slot sparkles as the gems go in, as the coin slot does.
    EXPECT_TRUE(player.Get<Platform::ParticleSystem>("UILandmarkClamHudWindow/InsertCash/Fx")->IsPlaying());
    EXPECT_EQ(player.Text("UILandmarkClamHudWindow/InCoins"), "2");
    player.Tap("UILandmarkClamHudWindow/Start");
    player.WaitFor("UILandmarkClamHudWindow/Skip", 20s);
    const auto save = player.server().Read(player.uid());
    EXPECT_EQ(save.items().count(kCoin) ? save.items().at(kCoin) : 0, 1);
    EXPECT_EQ(save.items().count(2) ? save.items().at(2) : 0, 0);
    // AO that a fish bot gathers while the reels spin stays when the draw's balances are paid.
    player.server().WithUser(player.uid(), [](Server::User& user) { user.Give(Server::kAO, 15); });
    UserAccountSys()->AddToBalance(eBalance::AO, 15);
    // Three pulls, each landing both reels before the next.
    player.WaitFor("UILandmarkClamHudWindow/Start", 60s);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kCoin), 1);
    // The first draw of an installation asks for a store rating.
    player.WaitFor("UISystemPopup/Cancel");
    player.Tap("UISystemPopup/Cancel");
    player.WaitUntilGone("UISystemPopup");
    player.Tap("UILandmarkClamHudWindow/Close");
    player.WaitUntilGone("UILandmarkClamHudWindow/Start", 10s);
}

// Shells, sea glass and the other plain items that most pulls bring fly to a counter of their own, as the clams and
// coins fly to theirs; by the end it shows all the plain items that the draw paid.
TEST(PlayEnvironment, TheClamsPlainItemPrizesFlyToTheirOwnCounter) {
    constexpr std::array kPlainPrizes{201, 202, 203, 204, 205};
    Player player(Account().Level(8).TutorialsDone().Areas(3).Item(kCoin, 5));
    player.EnterTheField();
    const auto clam = Landmark(kClam);
    ASSERT_TRUE(clam);
    player.WaitUntil("the ready clam", [&] { return clam->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    OpenLandmark(player, clam, "UILandmarkClamHudWindow/Start");
    ASSERT_TRUE(player.IsShown("UILandmarkClamHudWindow/Items")) << "no counter for the plain items";
    EXPECT_EQ(player.Text("UILandmarkClamHudWindow/Items/Count"), "0");
    for (int pull = 0; pull < 5; ++pull) player.Tap("UILandmarkClamHudWindow/InsertCoin");
    player.Tap("UILandmarkClamHudWindow/Start");
    player.WaitFor("UILandmarkClamHudWindow/Skip", 20s);
    player.WaitFor("UILandmarkClamHudWindow/Start", 90s);
    const auto save = player.server().Read(player.uid());
    int paid = 0;
    for (const int item : kPlainPrizes) paid += save.items().count(item) ? save.items().at(item) : 0;
    ASSERT_GT(paid, 0) << "the draw brought no plain item";
    player.WaitUntil(
        "the counted items", [&] { return player.Text("UILandmarkClamHudWindow/Items/Count") == std::to_string(paid); },
        10s);
    // The next opening counts afresh.
    player.WaitFor("UISystemPopup/Cancel");
    player.Tap("UISystemPopup/Cancel");
    player.WaitUntilGone("UISystemPopup");
    player.Tap("UILandmarkClamHudWindow/Close");
    player.WaitUntilGone("UILandmarkClamHudWindow/Start", 10s);
    player.Wait(2s);
    OpenLandmark(player, clam, "UILandmarkClamHudWindow/Start");
    EXPECT_EQ(player.Text("UILandmarkClamHudWindow/Items/Count"), "0");
    player.ExpectInStep();
}

// A draw of ten pulls plays out for most of a minute, while the back key and Skip are pressed again and again; the
// window refuses to close until the last prize has landed, and then closes.
TEST(PlayEnvironment, ATenPullDrawRefusesTheBackKeyUntilItsLastPrizeHasLandedAndThenCloses) {
    Player player(Account().Level(8).TutorialsDone().Areas(3).Item(kCoin, 10));
    player.EnterTheField();
    const auto clam = Landmark(kClam);
    ASSERT_TRUE(clam);
    player.WaitUntil("the ready clam", [&] { return clam->ActiveState() == Actor::eState::LandmarkTimeDone; }, 20s);
    OpenLandmark(player, clam, "UILandmarkClamHudWindow/Start");
    for (int pull = 0; pull < 10; ++pull) player.Tap("UILandmarkClamHudWindow/InsertCoin");
    player.Tap("UILandmarkClamHudWindow/Start");
    player.WaitFor("UILandmarkClamHudWindow/Skip", 20s);
    int frames = 0;
    while (!player.IsShown("UILandmarkClamHudWindow/Start")) {
        ASSERT_LT(frames, 120 * 30) << "the draw never ended";
        player.Back();
        ASSERT_TRUE(player.IsShown("UILandmarkClamHudWindow/Pulls"));
        if (player.CanTap("UILandmarkClamHudWindow/Skip")) player.Tap("UILandmarkClamHudWindow/Skip");
        player.Step(15);
        frames += 20;
    }
    EXPECT_GT(frames, 30 * 30);
    EXPECT_EQ(UserHouse()->GetStoredProductCount(kCoin), 0);
    // The first draw of an installation asks for a store rating.
    player.WaitFor("UISystemPopup/Cancel");
    player.Tap("UISystemPopup/Cancel");
    player.WaitUntilGone("UISystemPopup");
    player.Wait(1s);
    player.Back();
    player.WaitUntilGone("UILandmarkClamHudWindow/Start", 10s);
}

TEST(PlayEnvironment, TheCleanAlertLeadsToACoralGroupsUpgrade) {
    // Litter on every free node of the first two areas clouds the water.
    Player player(
        Account().Level(8).TutorialsDone().Areas(2).Life(5000).AO(5000).Coral(5000).With([](Server::User& user) {
            for (const int node : {9103, 9104, 9105, 9203, 9204, 9205}) {
                auto& litter = *user.save.mutable_cleaning()->add_random_nodes();
                litter.set_nodeid(node);
                litter.set_pollutantid(5);
            }
        }));
    player.EnterTheField();
    player.WaitFor("UIUserDataWindow/CleanAlert", 20s);
    player.Tap("UIUserDataWindow/CleanAlert");
    player.WaitFor("UIPollutionPopup/Upgrade", 10s);
    EXPECT_THAT(player.Text("UIPollutionPopup/Title"), testing::Not(testing::IsEmpty()));
    player.Tap("UIPollutionPopup/Upgrade");
    player.WaitFor("UIBuildingWindow/Upgrade", 20s);
}

TEST(PlayEnvironment, GiftBoxesPileUpAndOpenForAnAdvert) {
    Player player(Account().Level(5).TutorialsDone().AdViews(5));
    player.EnterTheField();
    player.WaitUntil("the gift box", [] { return bool(PollutionSystem::Get()->FindGiftboxEntity()); }, 20s);
    const auto box = PollutionSystem::Get()->FindGiftboxEntity();
    player.WaitUntil("the idle box", [&] { return box->ActiveState() == Actor::eState::GiftBox_Idle; }, 20s);
    // One box appears for each interval, up to the pile's limit.
    player.SkipTime(11min);
    player.WaitUntil("two boxes", [] { return PollutionSystem::Get()->NetCleanInfo()->fixcount() == 2; }, 30s);
    player.WaitUntil("the idle pile", [&] { return box->ActiveState() == Actor::eState::GiftBox_Idle; }, 20s);
    TapTheFieldObject(player, box->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Ad", 20s);
    const int before = player.server().Read(player.uid()).cleaning().gifts();
    ASSERT_GE(before, 2);
    player.Tap("UIStoneHudWindow/Slot_Ad");
    player.WaitUntil(
        "the opened box", [&] { return player.server().Read(player.uid()).cleaning().gifts() == before - 1; }, 20s);
    player.WaitFor("UIItemresultWindow", 10s);
    player.WaitUntil(
        "the smaller pile",
        [&] {
            return box->ActiveState() == Actor::eState::GiftBox_Idle &&
                   PollutionSystem::Get()->NetCleanInfo()->fixcount() == before - 1;
        },
        20s);
}

TEST(PlayEnvironment, RandomPollutantsComeBackOnTheFreeNodesAndAreCleanedToo) {
    Player player(Account().Level(5).TutorialsDone().NoPollution().Life(500));
    player.EnterTheField();
    player.WaitUntil("the clean information", [] { return bool(PollutionSystem::Get()->NetCleanInfo()); }, 20s);
    ASSERT_EQ(FieldEntities()->EntitiesOf<PollutionEntity>(eEntityType::Pollution).size(), 0u);
    player.SkipTime(4min);
    player.WaitUntil(
        "a new pollutant", [] { return !FieldEntities()->EntitiesOf<PollutionEntity>(eEntityType::Pollution).empty(); },
        30s);
    const auto save = player.server().Read(player.uid());
    ASSERT_GT(save.cleaning().random_nodes_size(), 0);
    const int node = save.cleaning().random_nodes(0).nodeid();
    const auto pollutant = PollutantOn(node);
    ASSERT_TRUE(pollutant);

    // A random pollutant is cleaned like any other, with its own start and reward.
    StartCleaning(player, pollutant, node);
    EXPECT_LT(player.server().Read(player.uid()).items().at(1), 500);
    player.SkipTime(13min);
    const auto hud = pollutant->HudPart();
    player.WaitUntil(
        "the reward icon", [&] { return hud->hud && hud->hud->FixedActive_Layer->IsActiveInHierarchy(); }, 20s);
    player.Tap(hud->hud->FCIconBtn->GetNode());
    player.WaitUntil("the pollutant's going", [&] { return !PollutantOn(node); }, 20s);
    const auto cleaned = player.server().Read(player.uid()).cleaning();
    EXPECT_EQ(cleaned.job_node(), 0);
    for (const auto& random : cleaned.random_nodes()) EXPECT_NE(random.nodeid(), node);
    EXPECT_GT(cleaned.points(), 0);
}

// The server lets a cleaned pollutant's node go with the reward, and a regrowth that comes while the pollutant is still
// disappearing may put a new one on that node. The new one stays when the old one has gone.
TEST(PlayEnvironment, APollutantThatGrowsWhereACleanedOneIsDisappearingStays) {
    constexpr int kLitterNode = 9103;
    // Two areas hold six nodes for random pollutants and room for seven, so the field asks for more even when full.
    Player player(Account().Level(8).TutorialsDone().Areas(2).NoPollution().Life(500));
    player.EnterTheField();
    // Long enough for all six to grow at once.
    player.SkipTime(20min);
    player.WaitUntil(
        "the litter", [] { return FieldEntities()->EntitiesOf<PollutionEntity>(eEntityType::Pollution).size() == 6; },
        20s);
    const auto litter = PollutantOn(kLitterNode);
    StartCleaning(player, litter, kLitterNode);
    player.SkipTime(13min);
    const auto hud = litter->HudPart();
    player.WaitUntil(
        "the reward icon", [&] { return hud->hud && hud->hud->FixedActive_Layer->IsActiveInHierarchy(); }, 20s);
    player.Tap(hud->hud->FCIconBtn->GetNode());
    player.WaitUntil(
        "the disappearing", [&] { return litter->ActiveState() == Actor::eState::Pollution_Disappear; }, 20s);
    // Every other node is taken, so the regrowth can only come back where the litter was.
    player.SkipTime(4min);
    player.WaitUntil("the litter's going", [&] { return !litter; }, 20s);
    player.Wait(2s);

    const auto grown = PollutantOn(kLitterNode);
    ASSERT_TRUE(grown) << "the pollutant that grew back is missing";
    EXPECT_TRUE(grown->GetNode()->IsActiveInHierarchy());
    EXPECT_TRUE(PollutionSystem::Get()->GetMyRandomClean(kLitterNode));
    player.ExpectInStep();
}

}  // namespace
}  // namespace Testing
