/*
 * Play tests that drive the client the way a player does, from entering the field through the main
 * screen's buttons, action bars and windows. A test typically builds an Account as the starting
 * save, hands it to a Player, and then taps by node path, or by screen point for things standing
 * on the field. Results are checked on the screen, in the client's models and in the save that the
 * server holds, which is read anew whenever it may have changed. The helpers for screen points
 * project through the camera at the moment of the call, so tests let the view come to rest before
 * using them. Longer journeys shared by several tests, such as the screen size checks and the crop
 * cutting, are helper functions that take the Player or the size.
 */
#include <gmock/gmock.h>
#include <algorithm>

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/tables/exp_level_table.h"
#include "data/tables/items_table.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/windows/recipe/ui_recipe_select_window.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/social/community/community_system.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "mainscreen/hud/ui_stone_hud_items.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "server/game_time.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/play/social_journey.h"
#include "tests/support/field_steps.h"
#include "tests/support/lessons.h"
#include "tests/support/player.h"
#include "ui/fx/particles/particle_controller.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

// Where the player sees the first field object of that kind.
Vector2 OnScreen(Game::eEntityType kind) {
    // The first entity is whichever the group's container yields first, so this suits kinds of
    // which the field holds one, as the stone or an account's single fish. The point lies one unit
    // above the node's origin, on the body and not at its foot. With nothing of the kind there it
    // throws, so that no tap goes to a meaningless point.
    const auto entities = NN::Framework::GetGameSystem<Game::GameEntitySystem>();
    for (const auto& [uid, entity] : entities->FindEntityGroup(kind).container) {
        const Platform::Vector3 point =
            Platform::Camera::Main()->WorldToScreenPoint(entity->GetNode()->Position() + Platform::Vector3(0, 1, 0));
        return {point.x, point.y};
    }
    throw std::runtime_error("nothing of that kind is on the field");
}

// Where the player sees the first placed building of that type, or the first that has been built.
std::optional<Vector2> BuildingOnScreen(Game::eBuildingType type, bool built = false) {
    // Unlike OnScreen, a miss is an empty result here, and the caller must assert on it before
    // using the point. With built left false, sleeping buildings count as well as built ones.
    const auto entities = NN::Framework::GetGameSystem<Game::GameEntitySystem>();
    for (const auto& [uid, entity] : entities->FindEntityGroup(Game::eEntityType::Building).container) {
        const auto actor = entity.As<Game::ActorEntity>();
        const auto model = actor ? actor->GetModel<Game::BuildingModel>() : nullptr;
        // The null check has to stay first, since the other tests read through the model. A
        // net_Uid of 0 marks a building that stands on the field but has not been built, so with
        // built set those are passed over.
        if (!model || model->BuildingType() != type || (built && model->net_Uid == 0)) continue;
        const Platform::Vector3 point =
            Platform::Camera::Main()->WorldToScreenPoint(entity->GetNode()->Position() + Platform::Vector3(0, 0.5f, 0));
        return Vector2{point.x, point.y};
    }
    return std::nullopt;
}

// The first sleeping field object that calls to be brought to life, with the words of its call shown.
Handle<Game::ActorEntity> ACallToLife() {
    // An object may have no hud part, a part without a widget, or a widget without words, so each
    // step is tested before the next. The words must be active in the hierarchy, because a hidden
    // parent hides them even when their own node is switched on.
    for (const auto& actor : Game::FieldEntities()->EntitiesOf<Game::ActorEntity>(Game::eEntityType::Building)) {
        const auto hudPart = actor->HudPart();
        const auto widget = hudPart ? hudPart->hud : nullptr;
        if (widget && widget->ActiveTextU && widget->ActiveTextU->GetNode()->IsActiveInHierarchy()) return actor;
    }
    // Callers have to test the handle: a null one means that no object is calling just now.
    return nullptr;
}

// The object's own origin on the screen, with the depth dropped. It is worked out anew at each
// call, so after a drag has moved the camera the same actor gives a new point.
Vector2 SeenAt(const Handle<Game::ActorEntity>& actor) {
    return Vector2(Platform::Camera::Main()->WorldToScreenPoint(actor->GetNode()->Position()));
}

// The player drags the field until the words of a sleeping coral group's call, where they would hang under it, lie
// under the quest tracker beside the quest button: the words then stand clear of it, and of every button, whole on the
// screen, where they can be read.
void PlayTheCallUnderTheQuestTracker(int width, int height) {
    // The size is set before the player exists, so that the client starts with it and is not
    // resized halfway.
    Platform::Screen::SetSize(width, height);
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    player.Wait(2s);
    const auto sleeping = ACallToLife();
    ASSERT_TRUE(sleeping) << "nothing on the field calls to be brought to life";
    player.BringIntoView(sleeping->GetNode());
    player.Wait(1s);
    // The tracker belongs to the page and not to the field, so one reading of its bounds serves as
    // the target for all the drags below, while the words move with their object.
    const Platform::Rect tracker = Platform::Canvas::ScreenBounds(player.Find("UIFieldRootPageWindow/SideInfo"));
    const Handle<Node> words = sleeping->HudPart()->hud->ActiveTextU->GetNode();
    // Where the words hang from the object, while they stand clear of everything.
    const Vector2 hang = Platform::Canvas::ScreenBounds(words).Center() - SeenAt(sleeping);
    // The point where the object must appear for its words, left at their usual offset, to fall on
    // the tracker's centre. With the tracker's centre at (200, 300) and a hang of (0, -60), the
    // object is wanted at (200, 360).
    const Vector2 wanted = tracker.Center() - hang;
    // The field need not follow one drag exactly, so the distance left is measured again before
    // each. The loop ends once the object is within 12 pixels of the wanted point, or after six
    // drags.
    for (int drag = 0; drag < 6 && glm::distance(SeenAt(sleeping), wanted) > 12; ++drag) {
        // Each drag starts from the centre again and covers what is left. On 1280 x 720, an object
        // seen at (700, 400) and wanted at (200, 360) is dragged from (640, 360) to (140, 320).
        const Vector2 from = ScreenCentre();
        player.DragBetween(from, from + wanted - SeenAt(sleeping), 0.6s);
        player.Wait(1.5s);
    }
    // The limit of 40 is wider than the 12 the loop aims for, so drags that end slightly off still
    // count. What matters is that the words would lie under the tracker if they did not move
    // aside.
    ASSERT_LE(glm::distance(SeenAt(sleeping), wanted), 40) << "the drags did not bring the call under the tracker";
    player.Wait(0.5s);
    // Measured only now, after the pause, since this is where the words have settled in answer to
    // the tracker and no longer where they would hang.
    const Platform::Rect said = Platform::Canvas::ScreenBounds(words);
    const Platform::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // The far corner is moved in by one pixel, so that words ending exactly at the screen's edge
    // still count as inside: a Max of (1280, 720) is tested as (1279, 719).
    EXPECT_TRUE(screen.Contains(said.Min()) && screen.Contains(said.Max() - Vector2(1)))
        << "the call's words run off the screen on " << width << " x " << height;
    EXPECT_TRUE(player.Sees("Tap to bring it to life"));
    ExpectTheFieldsWidgetsInSight(player, "with the call under the quest tracker");
    // Nor do other words over the field lie over them.
    for (const auto& other : Game::FieldEntities()->EntitiesOf<Game::ActorEntity>(Game::eEntityType::Building)) {
        const auto widget = other->HudPart() ? other->HudPart()->hud : nullptr;
        // The call itself would overlap its own bounds, so it is left out along with objects that
        // have no words.
        if (other == sleeping || !widget || !widget->ActiveTextU) continue;
        const Handle<Node> theirs = widget->ActiveTextU->GetNode();
        // Hidden words keep their bounds, and an overlap with those would be no overlap that a
        // player can see.
        if (!theirs->IsActiveInHierarchy()) continue;
        EXPECT_FALSE(Platform::Canvas::ScreenBounds(theirs).Overlaps(said))
            << "the words of " << theirs->Path() << " lie over the call's on " << width << " x " << height;
    }
    player.Screenshot("a call to life beside the quest tracker on " + std::to_string(width));
    player.ExpectInStep();
}

// On 1280 x 720, a screen of about 1.78 to 1.
TEST(PlayMainscreen, ACallToLifeStandsClearOfTheQuestTracker) {
    PlayTheCallUnderTheQuestTracker(1280, 720);
}

// The same journey on a screen of about 2.17 to 1, where the page's widgets have other distances
// between them and the words need another way to stand clear.
TEST(PlayMainscreen, ACallToLifeStandsClearOfTheQuestTrackerOnAPhonesScreen) {
    PlayTheCallUnderTheQuestTracker(2340, 1080);
}

// One button both locks and unlocks, so it is tapped twice and the two messages tell the states
// apart. The second tap also shows that the first did not leave the button itself locked.
TEST(PlayMainscreen, AfterTheIntroTheButtonsComeAndTheLocksWork) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/IntroDim"));
    player.Screenshot("main page");
    player.Tap("UIFieldRootPageWindow/Btn_Touchlock");
    EXPECT_TRUE(player.Sees("Decorations can no longer be tapped."));
    player.Tap("UIFieldRootPageWindow/Btn_Touchlock");
    EXPECT_TRUE(player.Sees("Decorations can be tapped again."));
}

TEST(PlayMainscreen, TappingTheStoneOpensItsActionBar) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    // The stone's screen point is taken once, for the tap below, so a camera still moving after
    // the entry would make that tap miss.
    player.Wait(2s);
    // Below its floating widget, on the stone itself.
    player.TapAt(OnScreen(Game::eEntityType::Stone));
    player.WaitFor("UIStoneHudWindow/Title", 5s);
    EXPECT_THAT(player.Text("UIStoneHudWindow/Title"), testing::HasSubstr("Living Stone"));
    EXPECT_TRUE(player.IsShown("UIStoneHudWindow/Slot_Fish"));
}

TEST(PlayMainscreen, MyReefListsTheFamiliesTheDecorationsAndTheHelpers) {
    constexpr int kBubbleBoiler = 7001;
    Player player(Account().Level(5).TutorialsDone().Building(kBubbleBoiler));
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Storage");
    player.WaitFor("UIObjectManageWindow/FishList");
    EXPECT_TRUE(player.Sees("Anemone Folk"));
    player.Tap("UIObjectManageWindow/Tap_Deco");
    EXPECT_TRUE(player.IsShown("UIObjectManageWindow/DecoList"));
    // Only the fixed words are looked for, since the numbers around them depend on the decorations
    // the account starts with.
    EXPECT_TRUE(player.Sees("stored of"));
    // The boiler stands on the field: one owned, none stored, which is no count of kinds found.
    player.Tap("UIObjectManageWindow/Tap_Build");
    EXPECT_TRUE(player.IsShown("UIObjectManageWindow/EtcList"));
    EXPECT_EQ(player.Text("UIObjectManageWindow/Subject"), "0 stored of 1");
    player.Screenshot("UIObjectManageWindow-helpers");
    player.Tap("UIObjectManageWindow/Close");
    player.WaitUntilGone("UIObjectManageWindow/FishList");
    player.Wait(1s);
    // CanTap asks for more than IsShown: the button must be free again, with nothing of the closed
    // window left in its way.
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_Storage"));
}

TEST(PlayMainscreen, CreatingAFishStartsWithTheRecipes) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    player.WaitFor("UIRecipeSelectWindow");
    EXPECT_TRUE(player.IsShown("UIRecipeSelectWindow"));
}

TEST(PlayMainscreen, AFishIconOpensItsInfoWhoseEntryLeadsBackToItsRecipe) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    player.WaitFor("UIRecipeSelectWindow/Makeable/Fish0");
    // The chosen recipe is read from the window object, as no text on the screen is checked for
    // it. The same handle is read again at the end, after the info popup has come and gone.
    const auto recipes = Game::FindWindow<Game::UIRecipeSelectWindow>();
    const int recipe = recipes->selectRecipe;
    // Without a real choice here, the comparison at the end would hold with 0 on both sides and
    // prove nothing.
    ASSERT_GT(recipe, 0);
    player.Tap("UIRecipeSelectWindow/Makeable/Fish0/Button");
    player.WaitFor("UIInfoPopupWindow/FishPage/Navigator/Cell", 10s);
    // The entry's cell can be found before the popup has finished opening, so the tap on it waits
    // a little longer.
    player.Wait(1s);
    player.Screenshot("UIInfoPopupWindow-fish");
    player.Tap("UIInfoPopupWindow/FishPage/Navigator/Cell");
    player.WaitUntilGone("UIInfoPopupWindow");
    EXPECT_TRUE(player.IsShown("UIRecipeSelectWindow"));
    // The way back must return to the recipe the player came from, and not open the list afresh
    // with another one chosen.
    EXPECT_EQ(recipes->selectRecipe, recipe);
}

TEST(PlayMainscreen, AOMadeWhileAwayIsShownAfterTheIntro) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3).Building(7002));
    player.EnterTheField();
    // The hours pass before the restart, so the AO made by the fish in that time is waiting when
    // the client comes up again.
    player.SkipTime(3h);
    player.Restart();
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    // The title is tapped step by step here, so that the test can catch the harvest window as the
    // first thing that follows it.
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitFor("UILogoutHarvestWindow", 30s);
    player.Tap("UILogoutHarvestWindow/Ok");
    player.WaitUntil("the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Recipe"); });
    // The second restart comes with no skipped time before it. If the harvest window came again
    // now, it would offer what the player has just confirmed.
    player.Restart();
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    // Waiting for the usable buttons gives the window its chance to appear. Looking for it
    // straight after the title would succeed merely because it was too early.
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Recipe"); }, 60s);
    EXPECT_FALSE(player.IsShown("UILogoutHarvestWindow"));
}

TEST(PlayMainscreen, ASleepingCropFieldOffersToBeBuilt) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    // The built argument stays false, because the account brings no crop field of its own and the
    // one wanted here is asleep.
    const auto field = BuildingOnScreen(Game::eBuildingType::Farmland);
    ASSERT_TRUE(field);
    player.TapAt(*field);
    player.WaitFor("UIBuildingWindow", 10s);
    EXPECT_TRUE(player.Sees("Coral Field"));
    // A tap on a built field with a growing crop opens this action bar, as CutTheGrowingCrop
    // relies on. A sleeping field must lead to the building window alone.
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow"));
}

TEST(PlayMainscreen, OnAFriendsFieldOnlyTheVisitButtonsAreShown) {
    Player player(Account().Level(5).TutorialsDone().Friend(1001));
    player.EnterTheField();
    // These buttons are checked at home first, so that their absence during the visit below is a
    // change and not the usual state.
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_Mail"));
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_EventQuest"));
    player.Tap("UIFieldRootPageWindow/Btn_Rank");
    player.WaitUntil("the ranking", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
    // The friend's place in the ranking is not fixed, so the lines are read from 0 upwards and
    // compared by name. The loop ends only at the match, so the name has to be on the list.
    for (int i = 0;; ++i) {
        const std::string line = "UIRankingWindow/DecoList/RankLine[" + std::to_string(i) + "]";
        if (player.Text(line + "/Name") == "Marina Bay") {
            player.Tap(line + "/Visit");
            break;
        }
    }
    player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_MyHome", 30s);
    // Both waits are needed, since the visit buttons can be found while the loading window still
    // covers the field.
    player.WaitUntilGone("UIFriendLoadingWindow", 30s);
    player.Wait(1s);
    player.Screenshot("visit");
    for (const char* button : {"Btn_Mail", "Btn_Touchlock", "Btn_EventQuest", "Btn_Rank", "Btn_Storage"}) {
        EXPECT_FALSE(player.IsShown(std::string("UIFieldRootPageWindow/") + button)) << button;
    }
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    // The way home loads a field again, hence the long limit. The lock button stands for the whole
    // set, and the checks after it confirm one more button and that the way home has gone.
    player.WaitUntil(
        "the own buttons are back", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 30s);
    EXPECT_TRUE(player.CanTap("UIFieldRootPageWindow/Btn_Rank"));
    EXPECT_FALSE(player.IsShown("UIFieldRootPageWindow/VisitButtons/Btn_MyHome"));
}

Game::SettingDataModel& Setting() {
    // The model is fetched from the configuration at each call, so a call after a restart reads
    // the settings as they were loaded then. Do not keep the reference across a restart.
    return *NN::Framework::GetConfiguration<Game::GameClientConfig>()->settingDataModel;
}

TEST(PlayMainscreen, TheOptionsSwitchesSurviveARestartAndThePushDetailOpensTheAlarms) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    // The switches toggle, so their starting values matter: a setting that began switched off
    // would be turned on by the taps below, and the final checks would then mean the opposite.
    ASSERT_TRUE(Setting().isBgmSoundOn);
    ASSERT_TRUE(Setting().isStoneTalkOn);
    ASSERT_TRUE(Setting().isGamePushOn);
    ASSERT_EQ(Setting().graphicLevel, 1);
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the profile", [&] { return player.CanTap("UIAccountProfileWindow/Setting"); });
    player.Tap("UIAccountProfileWindow/Setting");
    player.WaitUntil("its settings", [&] { return player.CanTap("UIAccountProfileWindow/Options"); });
    player.Tap("UIAccountProfileWindow/Options");
    player.WaitFor("UIOptionWindow/ShowSetting");
    player.Tap("UIOptionWindow/ShowSetting");
    const std::string board = "UIOptionWindow/SettingBoard/";
    player.WaitFor(board + "Music");
    // The reminders' details are offered while reminders are on.
    player.Tap(board + "PushDetail");
    player.WaitFor("UIAlarmPopupWindow/FullHeart");
    player.Wait(0.5s);
    player.Tap("UIAlarmPopupWindow/Close");
    player.WaitUntilGone("UIAlarmPopupWindow/FullHeart");
    player.Tap(board + "Music");
    // The music switch acts at the tap itself, so it is checked before the board is closed, while
    // the other settings are first checked after the restart.
    EXPECT_FALSE(Setting().isBgmSoundOn) << "at once";
    player.Tap(board + "StoneTalk");
    player.Tap(board + "GamePush");
    // This is why the details were opened earlier: with reminders off their button goes away. The
    // node's own flag is read, so the answer does not depend on whether the board around it is
    // shown.
    EXPECT_FALSE(player.Find(board + "PushDetail")->IsActiveSelf());
    // The low setting is graphic level 0, where the test started from 1.
    player.Tap(board + "Low");
    // The board stores the rest when it hides.
    player.Tap("UIOptionWindow/Close");
    // The restart must not come before the board has hidden, or the switches it stores at that
    // moment would be lost.
    player.WaitUntilGone("UIOptionWindow/SettingBoard");

    player.Restart();
    player.EnterTheField();
    EXPECT_FALSE(Setting().isBgmSoundOn);
    EXPECT_FALSE(Setting().isStoneTalkOn);
    EXPECT_FALSE(Setting().isGamePushOn);
    EXPECT_EQ(Setting().graphicLevel, 0);
}

// The options' music switch stops the field's music and starts it again, and stores nothing.
TEST(PlayMainscreen, TheOptionsMusicSwitchStopsAndStartsTheFieldsMusic) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    // A function and not a stored value, because the same question is asked as a wait, as a check
    // after the first tap, and as a wait again after the second.
    const auto playing = [] { return Game::GameSound()->player->isPlayBGM(); };
    player.WaitUntil("the field's music", playing);
    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the profile", [&] { return player.CanTap("UIAccountProfileWindow/Setting"); });
    player.Tap("UIAccountProfileWindow/Setting");
    player.WaitUntil("its settings", [&] { return player.CanTap("UIAccountProfileWindow/Options"); });
    player.Tap("UIAccountProfileWindow/Options");
    player.WaitFor("UIOptionWindow/Music");
    player.Tap("UIOptionWindow/Music");
    player.Wait(1s);
    EXPECT_FALSE(playing());
    player.Tap("UIOptionWindow/Music");
    player.WaitUntil("the field's music again", playing, 5s);
    EXPECT_TRUE(Setting().isBgmSoundOn);
}

TEST(PlayMainscreen, ALevelUpShowsItsPopupAndPaysItsRewardOnce) {
    // Three points short of level 3, with the prologue's first quest done, which pays five.
    Player player(Account().Level(2, 32).TutorialsDone().With(
        [](Server::User& user) { user.save.mutable_main_quests()->mutable_quests(0)->set_count(1); }));
    player.LeaveTheTitle();
    // The save already counts the quest as done, so the claim button is there without the quest
    // being played. Claiming its five points takes 32 past the three that are missing and on to
    // level 3.
    player.WaitFor("UIFieldRootPageWindow/SideInfo/Buttons/Claim", 30s);
    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");
    WaitForTheLevelUp(player, 30s);
    player.Tap("UILevelupPopup/Confirm");
    // The popup closing would only show that the client was content. The save's rewarded level
    // reaching 3 shows that the server took the confirmation and recorded the reward as paid.
    player.WaitUntil("the reward", [&] { return player.server().Read(player.uid()).rewarded_level() == 3; });
    player.WaitUntilGone("UILevelupPopup");
}

TEST(PlayMainscreen, MyReefPaysAFullFamilyOnceAndSendsEveryFishToTheShelter) {
    // Only two fish are owned while four kinds are known, so the family counts as full by the
    // kinds known and not by the fish held now.
    Player player(Account().Level(5).TutorialsDone().Fish(101).Fish(102).With([](Server::User& user) {
        for (const int kind : {101, 102, 103, 104}) {
            // The account's own fish may already have entered their kinds, so each is looked for
            // first and none is listed twice.
            if (!std::ranges::count(user.save.known_fish(), kind)) user.save.add_known_fish(kind);
        }
    }));
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Storage");
    player.WaitFor("UIObjectManageWindow/FishList/Cell[0]/Claim");
    EXPECT_EQ(player.Text("UIObjectManageWindow/FishList/Cell[0]/Header/Name"), "Anemone Folk");
    player.Tap("UIObjectManageWindow/FishList/Cell[0]/Claim");
    player.WaitUntil("the family's reward", [&] {
        // The count must be exactly one. Mere presence would also hold if the family had been
        // entered twice.
        return std::ranges::count(player.server().Read(player.uid()).rewarded_families(), 1) == 1;
    });
    player.WaitUntil("the reward's window", [&] { return player.CanTap("UIItemresultWindow/Next"); });
    EXPECT_TRUE(player.Sees("Sea Gem"));
    player.Tap("UIItemresultWindow/Next");
    player.WaitUntilGone("UIItemresultWindow");

    player.Tap("UIObjectManageWindow/OutAll");
    player.WaitUntil("every fish in the shelter", [&] {
        const auto fishes = player.server().Read(player.uid()).fishes();
        // Any status other than WORLD counts as off the field. The save is read anew on each poll,
        // since the server changes the fish only after the client's request reaches it.
        return std::ranges::all_of(fishes, [](const auto& fish) { return fish.status() != fish.WORLD; });
    });
    player.Tap("UIObjectManageWindow/Close");
    player.WaitUntilGone("UIObjectManageWindow/FishList");
}

TEST(PlayMainscreen, ARunningCreationIsFinishedForCash) {
    Player player(Account().Level(5).TutorialsDone().Cash(100).With([](Server::User& user) {
        // The running creation is written straight into the save, due an hour after the server's
        // current time, so the test need not start one through the recipes.
        auto& delivery = *user.save.mutable_delivery();
        delivery.set_recipeid(1);
        delivery.set_fishid(101);
        delivery.set_deliverytime(user.now + Server::kMinute * 60);
    }));
    player.EnterTheField();
    // Kept from before the tap, as the finished creation is recognised by how far its due time has
    // moved.
    const int64_t due = player.server().Read(player.uid()).delivery().deliverytime();
    player.Wait(2s);
    player.TapAt(OnScreen(Game::eEntityType::Stone));
    player.WaitUntil("the finishing button", [&] { return player.CanTap("UIStoneHudWindow/Slot_Immediate"); });
    player.Screenshot("UIStoneHudWindow-running");
    player.Tap("UIStoneHudWindow/Slot_Immediate");
    player.WaitUntil("the finished creation", [&] {
        // Finishing brings the due time from an hour ahead to about now. With now at minute 0 the
        // old time is 60, so the new one has to be below 10, which a small cut would not reach.
        return player.server().Read(player.uid()).delivery().deliverytime() < due - Server::kMinute * 50;
    });
    // Item 2 is the cash, which the account started at 100, so anything less shows that the
    // finishing was paid for.
    EXPECT_LT(player.server().Read(player.uid()).items().at(2), 100);
    // The action bar closed in the same tap, and its answer still reached it.
    player.WaitUntilGone("UIStoneHudWindow");
    player.WaitUntil("the answer on the client", [&] {
        return Game::UserHouse()->user_FishDeliveryData->deliveryTime ==
               player.server().Read(player.uid()).delivery().deliverytime();
    });
}

// Taps the field's only fish until its action bar offers the slot, and taps that.
void TapOnTheFishsActionBar(Player& player, const std::string& slot) {
    // The helper enters the field itself, so callers hand over a player who has not done so yet.
    player.EnterTheField();
    player.Wait(1s);
    // The condition taps as well as looks. A swimming fish can slip away from a tap, so each round
    // takes its place anew and tries again until the bar is there.
    player.WaitUntil("the fish's action bar", [&] {
        // No tap is made while the bar is open, since it could land on the bar or on something
        // else and close it. The point is shifted by 40 pixels in y from the one OnScreen gives.
        if (!player.IsShown("UIStoneHudWindow")) player.TapAt(OnScreen(Game::eEntityType::Fish) - Vector2(0, 40));
        player.Wait(0.5s);
        return player.CanTap("UIStoneHudWindow/" + slot);
    });
    player.Tap("UIStoneHudWindow/" + slot);
}

TEST(PlayMainscreen, ATappedFishIsShelteredFromItsActionBar) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    TapOnTheFishsActionBar(player, "Slot_Input");
    player.WaitUntil("the fish in the shelter", [&] {
        const auto fishes = player.server().Read(player.uid()).fishes();
        // The size is tested first, because reading the first fish of an empty list is not
        // allowed.
        return fishes.size() == 1 && fishes[0].status() == fishes[0].SHELTER;
    });
    player.WaitUntilGone("UIStoneHudWindow");
}

TEST(PlayMainscreen, ATappedFishsActionBarOpensItsWindow) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    TapOnTheFishsActionBar(player, "Slot_Info");
    player.WaitFor("UIFieldFishWindow/Name");
    EXPECT_EQ(player.Text("UIFieldFishWindow/Name"), "Clownfish");
    player.Wait(1s);
}

TEST(PlayMainscreen, ABotsActionBarCollectsWhatItCarriesAndStoresIt) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3).Building(7002));
    player.EnterTheField();
    const auto entities = Game::FieldEntities();
    Handle<Game::FishBotEntity> bot;
    player.WaitUntil("the bot to carry the fish's AO", [&] {
        // The bots are looked up again on each poll, since the bot appears on the field only at
        // some point after the entry. The handle is set back to null while there is none, and is
        // tested before its model is read.
        const auto bots = entities->EntitiesOf<Game::FishBotEntity>(Game::eEntityType::FishBot);
        bot = bots.empty() ? nullptr : bots.front();
        return bot && !bot->botModel()->AcquireFishList.empty();
    });
    // Item 4 is the AO. The lookup needs the save to hold an entry for it already.
    const int before = player.server().Read(player.uid()).items().at(4);
    // A tap on the bot leads here, as the bot's placement does; the bot swims too fast to be tapped in a test.
    Game::ShowWindow("UIStoneHudWindow", {Game::Define_UI::eMenu::ETC_Bot, bot->uid()});
    player.WaitUntil("the collect button", [&] { return player.CanTap("UIStoneHudWindow/Slot_BotCollect"); });
    player.Tap("UIStoneHudWindow/Slot_BotCollect");
    player.WaitUntil("the AO", [&] { return player.server().Read(player.uid()).items().at(4) > before; });
    // What the bot carried has to leave it when it reaches the save, or the same AO could be
    // collected again.
    EXPECT_TRUE(bot->botModel()->AcquireFishList.empty());

    // The bar is opened afresh for the second action, on the same bot by its uid, because the
    // collecting tap has used up the first one.
    Game::ShowWindow("UIStoneHudWindow", {Game::Define_UI::eMenu::ETC_Bot, bot->uid()});
    player.WaitUntil("the store button", [&] { return player.CanTap("UIStoneHudWindow/Slot_BotStore"); });
    player.Tap("UIStoneHudWindow/Slot_BotStore");
    player.WaitUntil("the bot to leave the field",
                     [&] { return entities->EntitiesOf<Game::FishBotEntity>(Game::eEntityType::FishBot).empty(); });
    // Its model goes with it: the field keeps no bot that is in storage.
    EXPECT_TRUE(Game::HomeWorld()->fishBotModelList.empty());
    const auto save = player.server().Read(player.uid());
    // The building stays in the save when it is stored, so its status is checked and not its
    // absence.
    for (const auto& building : save.buildings()) {
        if (building.buildingid() == 7002) EXPECT_NE(building.status(), CommonLib::Protocol::Building2::WORLD);
    }
}

// A coral field whose crop of coral has an hour to grow.
Account AGrowingCoralField() {
    constexpr int kCoralField = 1001;
    return Account().Level(5).TutorialsDone().Cash(100).Building(kCoralField).With([](Server::User& user) {
        for (const auto& building : user.save.buildings()) {
            // Accepts the id itself or a longer id that begins with it: 100103 / 100 is 1001 in
            // whole numbers and matches, while 7002 / 100 is 70 and is skipped.
            if (building.buildingid() / 100 != kCoralField && building.buildingid() != kCoralField) continue;
            auto& crop = *user.save.add_crops();
            // The crop is tied to the placed building by its uid and not by its kind, so the
            // building must already be in the save when this step runs.
            crop.set_buildinguid(building.buildinguid());
            crop.mutable_product()->set_itemid(5);
            crop.mutable_product()->set_itemcount(10);
            // Start and end both come from the server's current time, so the crop begins with its
            // full 60 minutes ahead of it.
            crop.mutable_product()->set_starttimeticks(user.now);
            crop.mutable_product()->set_endtimeticks(user.now + Server::kMinute * 60);
        }
    });
}

// Enters the field, taps the growing crop and then the action bar's button, and waits until the crop is due sooner.
void CutTheGrowingCrop(Player& player, const std::string& button) {
    player.EnterTheField();
    // The crop is read by index 0 from here on, so there must be exactly one. The assertions
    // return out of this helper, which is why it has to stay a void function.
    ASSERT_EQ(player.server().Read(player.uid()).crops_size(), 1);
    const int64_t due = player.server().Read(player.uid()).crops(0).product().endtimeticks();
    // With built set, sleeping crop fields are passed over. The first one in the group could be
    // asleep, and a tap on it would open the building window and not the crop's action bar.
    const auto field = BuildingOnScreen(Game::eBuildingType::Farmland, true);
    ASSERT_TRUE(field);
    player.TapAt(*field);
    player.WaitUntil("the button", [&] { return player.CanTap("UIStoneHudWindow/" + button); });
    player.Screenshot("UIStoneHudWindow-crop");
    player.Tap("UIStoneHudWindow/" + button);
    // Only an earlier end is asked for, as cash and adverts cut by different amounts and the
    // callers check the rest. The limit is long enough for an advert to run.
    player.WaitUntil(
        "the shorter crop", [&] { return player.server().Read(player.uid()).crops(0).product().endtimeticks() < due; },
        30s);
}

TEST(PlayMainscreen, AGrowingCropIsFinishedForCash) {
    Player player(AGrowingCoralField());
    CutTheGrowingCrop(player, "Slot_Immediate");
    // The crop was given 60 minutes, so an end within 10 of its start can only come from finishing
    // it, not from waiting during the test.
    EXPECT_LT(player.server().Read(player.uid()).crops(0).product().endtimeticks(),
              player.server().Read(player.uid()).crops(0).product().starttimeticks() + Server::kMinute * 10);
    EXPECT_LT(player.server().Read(player.uid()).items().at(2), 100);
}

TEST(PlayMainscreen, AnAdvertCutsAGrowingCrop) {
    Player player(AGrowingCoralField());
    const int ads = player.server().Read(player.uid()).ad_count();
    CutTheGrowingCrop(player, "Slot_Ad");
    // The counter holds the adverts still left, so watching one lowers it by one.
    EXPECT_EQ(player.server().Read(player.uid()).ad_count(), ads - 1);
    // The account's 100 cash must be untouched, which sets this way of cutting apart from the paid
    // one.
    EXPECT_EQ(player.server().Read(player.uid()).items().at(2), 100);
}

TEST(PlayMainscreen, AnAdvertCutsARunningCreation) {
    Player player(Account().Level(5).TutorialsDone().With([](Server::User& user) {
        auto& delivery = *user.save.mutable_delivery();
        delivery.set_recipeid(1);
        delivery.set_fishid(101);
        delivery.set_deliverytime(user.now + Server::kMinute * 60);
    }));
    player.EnterTheField();
    // The whole save is copied once, so the due time and the advert count compared below come from
    // the same moment.
    const auto before = player.server().Read(player.uid());
    player.Wait(2s);
    player.TapAt(OnScreen(Game::eEntityType::Stone));
    player.WaitUntil("the advert button", [&] { return player.CanTap("UIStoneHudWindow/Slot_Ad"); });
    player.Tap("UIStoneHudWindow/Slot_Ad");
    player.WaitUntil(
        "the shorter creation",
        [&] { return player.server().Read(player.uid()).delivery().deliverytime() < before.delivery().deliverytime(); },
        30s);
    EXPECT_EQ(player.server().Read(player.uid()).ad_count(), before.ad_count() - 1);
}

TEST(PlayMainscreen, ATappedDecorationStartsToMove) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5));
    player.EnterTheField();
    player.Wait(1s);
    const auto decoration = BuildingOnScreen(Game::eBuildingType::Deco);
    ASSERT_TRUE(decoration);
    player.TapAt(*decoration);
    player.WaitUntil("the move button", [&] { return player.CanTap("UIStoneHudWindow/Slot_Editor"); });
    player.Tap("UIStoneHudWindow/Slot_Editor");
    player.WaitFor("UIEditPanelWindow", 10s);
    // The action bar has to give way to the edit panel, so that it does not stay open over the
    // decoration being moved.
    player.WaitUntilGone("UIStoneHudWindow");
    player.Wait(1s);
    player.Screenshot("edit mode");
}

// The storage's open effect plays whenever new items wait in it, not only the first time.
TEST(PlayMainscreen, TheStoragesOpenEffectPlaysAgainForTheNextNewItems) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5));
    player.EnterTheField();
    player.Wait(1s);
    // The shipped field has no storage building: a decoration stands in for one.
    const auto entities = NN::Framework::GetGameSystem<Game::GameEntitySystem>();
    Game::Ref<Game::BuildingModel> storage;
    // The loop does not stop at a match, so the last decoration found is used. The account brings
    // one for this purpose.
    for (const auto& [uid, entity] : entities->FindEntityGroup(Game::eEntityType::Building).container) {
        const auto actor = entity.As<Game::ActorEntity>();
        const auto model = actor ? actor->GetModel<Game::BuildingModel>() : nullptr;
        if (model && model->BuildingType() == Game::eBuildingType::Deco) storage = model;
    }
    ASSERT_TRUE(storage);
    // The row is copied and only the copy is changed. Writing to the original would turn whatever
    // else points at that row into a storage too.
    const auto row = Game::MakeRef<Game::Building_BaseData>(*storage->buildingData);
    row->buildingType = Game::eBuildingType::Storage;
    storage->buildingData = row;
    const auto sparkles = [] {
        int playing = 0;
        for (const auto& effect : Platform::Node::FindComponents<Game::ParticleController>()) {
            // The name is searched for the effect's name and not compared whole, so instances with
            // something added to it count as well. Only effects playing now count, since a stopped
            // one may remain as a node.
            if (effect->GetNode()->Name().find("Fx_Sparkles") != std::string::npos &&
                effect->state == Game::ParticleController::eState::Playing) {
                ++playing;
            }
        }
        return playing;
    };
    const auto newItemsArrive = [&] {
        // The list alone starts nothing. The close event of some other menu makes the field look
        // at the list again, and that menu is not the storage, whose closing would empty it.
        Game::UserHouse()->m_lstStorageNewItems = {5};
        Game::InputHub()->Send_MenuCloseEvent(Game::Define_UI::eMenu::Notice_NeedCash);
    };
    newItemsArrive();
    EXPECT_EQ(sparkles(), 1);
    // Closing the storage means the player has seen the items: the effect stops and the list is
    // cleared. The checks follow without a wait, so the event has to be handled within the call.
    Game::InputHub()->Send_MenuCloseEvent(Game::Define_UI::eMenu::Storage);
    EXPECT_EQ(sparkles(), 0);
    EXPECT_TRUE(Game::UserHouse()->m_lstStorageNewItems.empty());
    // The round that matters: the effect has been stopped once and must start again, still as a
    // single one.
    newItemsArrive();
    EXPECT_EQ(sparkles(), 1);
}

// How far into its level the player's experience is, as the gauges under the player's picture show it.
float ExpInto(int level, int exp) {
    const auto row = NN::Framework::RequireTable<Game::ExpLevelTable>()->GetExpLevelData(level);
    // A missing row or one that asks for no experience gives an empty gauge and avoids a division
    // by zero. Otherwise it is the share reached, held to at most 1: if the row asks for 35, then
    // 32 gives about 0.91.
    return row && row->exp > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(row->exp), 0.0f, 1.0f) : 0.0f;
}

// The player's picture on the main screen carries the level on a plate and under it a gauge of the experience into
// it. Both stand whole on the screen, clear of the counters and buttons beside the picture, which still takes a tap.
// A level up shows the new level and starts the gauge again, and the profile card says the same.
void PlayTheLevelOnThePicture(int width, int height) {
    // Set before the player is made, so that the page is laid out for this size from the start.
    Platform::Screen::SetSize(width, height);
    // Three points short of level 3, with the prologue's first quest done, which pays five.
    Player player(Account().Level(2, 32).TutorialsDone().Friend(kMarinaBay).With([](Server::User& user) {
        user.save.mutable_main_quests()->mutable_quests(0)->set_count(1);
    }));
    player.LeaveTheTitle();
    player.WaitFor("UIFieldRootPageWindow/SideInfo/Buttons/Claim", 30s);
    const std::string pic = "UIFieldRootPageWindow/Btn_Profile/";
    player.WaitUntil("the picture in place", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Profile"); });
    player.Wait(0.5s);
    EXPECT_EQ(player.Text(pic + "Level"), "2");
    ASSERT_TRUE(player.IsShown(pic + "ExpGauge/Fill"));
    // The handle is kept and read again after the level up, so the gauge has to be the same object
    // refilled and not one built anew.
    const auto gauge = player.Get<Platform::Image>(pic + "ExpGauge/Fill");
    EXPECT_FLOAT_EQ(gauge->FillAmount(), ExpInto(2, 32));
    const Platform::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // The gauge stands whole on the screen, and the level beside it leaves all of it to be seen.
    const auto expectWhole = [&](const std::string& gaugeNode, const std::string& levelNode) {
        // Shared by the main screen's picture and the profile card, which name their level nodes
        // differently; hence both paths are passed in.
        const Platform::Rect drawn = Platform::Canvas::ScreenBounds(player.Find(gaugeNode));
        EXPECT_TRUE(screen.Contains(drawn.Min()) && screen.Contains(drawn.Max() - Vector2(1)))
            << gaugeNode << " runs off the screen on " << width << " x " << height;
        EXPECT_FALSE(Platform::Canvas::ScreenBounds(player.Find(levelNode)).Overlaps(drawn))
            << levelNode << " lies over " << gaugeNode << " on " << width << " x " << height;
    };
    expectWhole(pic + "ExpGauge", pic + "LevelPlate");
    for (const char* part : {"ExpGauge", "LevelPlate"}) {
        const Platform::Rect drawn = Platform::Canvas::ScreenBounds(player.Find(pic + part));
        EXPECT_TRUE(screen.Contains(drawn.Min()) && screen.Contains(drawn.Max() - Vector2(1)))
            << part << " runs off the screen on " << width << " x " << height;
        // The neighbours that the gauge and the plate could run into. Each part is compared with
        // every one of them, so a failure names the pair.
        for (const char* beside : {"Btn_Air", "Btn_Clean", "Exp", "Btn_MainQuest", "SideInfo"}) {
            EXPECT_FALSE(Platform::Canvas::ScreenBounds(player.Find(std::string("UIFieldRootPageWindow/") + beside))
                             .Overlaps(drawn))
                << part << " lies over " << beside << " on " << width << " x " << height;
        }
    }
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    player.Screenshot("the level on the player's picture on " + std::to_string(width));

    player.Tap("UIFieldRootPageWindow/SideInfo/Buttons/Claim");
    WaitForTheLevelUp(player, 30s);
    player.Tap("UILevelupPopup/Confirm");
    player.WaitUntil("the reward", [&] { return player.server().Read(player.uid()).rewarded_level() == 3; });
    // Taken from the server after the reward, so the expected gauge follows what was really paid
    // and not a sum written into the test.
    const int exp = static_cast<int>(player.server().Read(player.uid()).exp());
    EXPECT_EQ(player.Text(pic + "Level"), "3");
    // The gauge is given time to reach its new value before it is read.
    player.Wait(3s);
    // The client must have reached the same experience as the save, or the gauge below would be
    // compared with a number it was never given.
    EXPECT_EQ(Game::UserAccount()->userExp, exp);
    EXPECT_FLOAT_EQ(gauge->FillAmount(), ExpInto(3, exp));

    player.Tap("UIFieldRootPageWindow/Btn_Profile");
    player.WaitUntil("the profile", [&] { return player.CanTap("UIAccountProfileWindow/Setting"); });
    player.Wait(0.5s);
    // The friend's card further down opens in the same window, so this path serves for both cards.
    const std::string card = "UIAccountProfileWindow/Basic/Pic/";
    EXPECT_EQ(player.Text(card + "Level/Number"), "3");
    ASSERT_TRUE(player.IsShown(card + "ExpGauge/Fill"));
    EXPECT_FLOAT_EQ(player.Get<Platform::Image>(card + "ExpGauge/Fill")->FillAmount(), ExpInto(3, exp));
    expectWhole(card + "ExpGauge", card + "Level");
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    player.Screenshot("the level on the profile card on " + std::to_string(width));

    // The gauge is the player's own: a friend's card, opened on their reef, shows their level and no gauge.
    player.Tap("UIAccountProfileWindow/Close");
    player.WaitUntilGone("UIAccountProfileWindow");
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitFor("UICommunityWindow/ListPage/FriendCell/Visit");
    player.Tap("UICommunityWindow/ListPage/FriendCell/Visit");
    // The community system is asked whose field this is, because the page and its buttons belong
    // to the player's own reef as well.
    player.WaitUntil("the friend's field", [&] { return !Game::CommunitySystem::Get()->IsMyField(); });
    player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_GuestBook");
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_GuestBook");
    // The writing button shows that the friend's card is open and ready, where the player's own
    // was recognised by its settings button.
    player.WaitUntil("the friend's card", [&] { return player.CanTap("UIAccountProfileWindow/Write"); });
    player.Wait(0.5s);
    // The expected level is read from the friend's save, so the check does not depend on a fixed
    // number.
    EXPECT_EQ(player.Text(card + "Level/Number"), std::to_string(player.server().Read(kMarinaBay).level()));
    EXPECT_FALSE(player.IsShown(card + "ExpGauge"));
    EXPECT_THAT(player.CutTexts(), testing::IsEmpty());
    player.Screenshot("a friend's profile card on " + std::to_string(width));
    player.ExpectInStep();
}

TEST(PlayMainscreen, ThePlayersPictureShowsTheLevelAndTheExperienceIntoIt) {
    // On 1280 x 720, where the counters beside the picture have the least room of the two sizes.
    PlayTheLevelOnThePicture(1280, 720);
}

TEST(PlayMainscreen, ThePlayersPictureShowsTheLevelAndTheExperienceIntoItOnAPhonesScreen) {
    // The whole journey again on the wider screen, including the friend's card, as the layout has
    // to hold for each window in it.
    PlayTheLevelOnThePicture(2340, 1080);
}

TEST(PlayMainscreen, TheStonesInfoCellOpensTheStonesBuildingWindow) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    // The cell is made on a node of its own, outside the action bar, so the test reaches its
    // behaviour without finding it in a list.
    const auto cell = Platform::Node::Create("info")->AddComponent<Game::UIStoneHudItem>();
    const auto entry = Game::MakeRef<Game::Items_Data>();
    // The name code is the one field filled in here, and it is what leads the cell to the building
    // window.
    entry->nameCode = "info";
    // The content has to be set before the release below, because the cell has nothing to act on
    // until then. The release is given no event data.
    cell->ScrollCellContent(Game::MakeItemData{Game::Define_UI::eMenu::StoneHud, entry, nullptr});
    cell->OnPointerUp(nullptr);
    player.WaitFor("UIBuildingWindow", 10s);
    EXPECT_TRUE(player.Sees("The stone makes life for your fish."));
}

}  // namespace
}  // namespace Testing
