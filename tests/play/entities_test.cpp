/*
 * Drives the whole game as a player would, against a local server, and checks that the entities
 * standing in the field match the account the server holds. Each test builds an account, starts a
 * Player on it and waits for the field before reading its entity registry. Later checks compare
 * three views of the same state: the server's save, the client's models and the windows on the
 * screen. Since client and server move on only as the player waits or steps, a change is awaited
 * with a time limit before anything that depends on it is read.
 */
#include <gmock/gmock.h>

#include "bootstrap/game_framework.h"
#include "data/player/account_model.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/player.h"
#include "ui/bus/ui_event.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;

// The match on fish kinds is exact, so it also proves absences: the sheltered 103 must not swim in
// the field, and 102 must appear once although its account entry carries a second argument of 2.
TEST(PlayEntities, AfterSignInTheFieldHoldsTheStoneAndTheFishOfTheWorld) {
    Player player(Account().Fish(101).Fish(102, 2).ShelteredFish(103));
    ASSERT_TRUE(player.IsInMainScene());
    // The field shows once the title has gone.
    player.LeaveTheTitle();
    player.Wait(2s);
    player.Screenshot("field");

    const auto entities = FieldEntities();
    // A fatal check, because the registry is dereferenced right below.
    ASSERT_TRUE(entities);
    const auto fish = entities->EntitiesOf<FishEntity>(eEntityType::Fish);
    std::vector<int> kinds;
    for (const auto& each : fish) kinds.push_back(each->GetFishModel()->tId());
    EXPECT_THAT(kinds, testing::UnorderedElementsAre(101, 102));
    for (const auto& each : fish) EXPECT_EQ(each->ActiveState(), Actor::eState::Idle);
    EXPECT_TRUE(entities->FindEntityByType(eEntityType::Stone));
    EXPECT_FALSE(HomeWorld()->fishSchoolZoneModelList01.empty());
}

// The id bound at the end shows that numbering restarted. With four school zones, for example, the
// only fish may have an id of at most 5, which ids carried on from the first field would exceed.
TEST(PlayEntities, ARestartBuildsTheFieldAgainWithFreshIds) {
    Player player(Account().Fish(101));
    // The title is not left here: the field is expected to finish loading behind it.
    player.Wait(2s);
    ASSERT_EQ(FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish).size(), 1u);
    EXPECT_TRUE(GameFramework::Get()->m_FinishLoading);

    player.Restart();
    player.EnterTheGame();
    player.Wait(2s);
    // Looked up again through FieldEntities(), since the restart replaced the registry used above.
    const auto fish = FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish);
    ASSERT_EQ(fish.size(), 1u);
    EXPECT_EQ(fish.front()->GetFishModel()->tId(), 101);
    // The ids of a new field count from the start again, beginning with the school zones.
    EXPECT_LE(static_cast<int64_t>(fish.front()->uid()), 1 + std::ssize(HomeWorld()->fishSchoolZoneModelList01));
}

// Waits through the reboot and the title into the new field, and gives the kinds of its fish.
std::vector<int> FishAfterTheReboot(Player& player) {
    // Waiting for the logo first keeps the loading check below from being met by the field that is
    // about to go.
    player.WaitFor("MakerLogo", 20s);
    player.EnterTheGame();
    // The framework can be absent during a reboot, so the pointer is tested before its flag.
    player.WaitUntil("the field", [] { return GameFramework::Get() && GameFramework::Get()->m_FinishLoading; }, 20s);
    std::vector<int> kinds;
    for (const auto& fish : FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish)) {
        kinds.push_back(fish->GetFishModel()->tId());
    }
    return kinds;
}

TEST(PlayEntities, F10BuildsTheFieldAgain) {
    Player player(Account().TutorialsDone().Fish(102));
    player.LeaveTheTitle();
    player.Wait(1s);
    ASSERT_EQ(FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish).size(), 1u);

    Platform::Input::FeedKey(Platform::Key::F10);
    player.WaitUntil("the reboot", [&] { return static_cast<bool>(player.TryFind("Reboot")); });
    EXPECT_THAT(FishAfterTheReboot(player), testing::ElementsAre(102));
    EXPECT_TRUE(FieldEntities()->FindEntityByType(eEntityType::Stone));
}

// The first build must have finished before the second is asked for, or the refusal would not be
// the one meant here.
TEST(PlayEntities, AFieldThatCannotBeBuiltRebootsTheGameAndIsBuiltAfresh) {
    Player player(Account().TutorialsDone().Fish(101));
    player.LeaveTheTitle();
    player.Wait(1s);
    ASSERT_TRUE(GameFramework::Get()->m_FinishLoading);

    // A second build in the same scene is refused while the first one's core runs, and the game starts over.
    const auto loading = Framework::GetGameSystem<GameLoadingSystem>();
    // This only starts the routine; the refusal comes while the wait below lets the game run.
    loading->StartRoutine(loading->Load(1));
    player.WaitUntil("the reboot", [&] { return static_cast<bool>(player.TryFind("Reboot")); });
    EXPECT_THAT(Platform::Log::TakeFaults(), testing::Contains(testing::HasSubstr("Assert")));
    EXPECT_THAT(FishAfterTheReboot(player), testing::ElementsAre(101));
}

// Item 4 in the save is the AO balance, the same amount that the client keeps in
// userNerovaOrganic.
TEST(PlayEntities, AnAdvertDoublesTheAOThatTheBotsGatheredWhileThePlayerWasAway) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3).Building(7002));
    player.LeaveTheTitle();
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    // The time passes before the restart, so that the next sign-in has an absence to pay for.
    player.SkipTime(3h);
    player.Restart();
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitFor("UILogoutHarvestWindow/Advert", 30s);
    // Read once the harvest window is up, so only AO added after this point can end the wait for
    // the doubling. The lookup needs an entry for item 4 to exist already.
    const int before = player.server().Read(player.uid()).items().at(4);
    player.Tap("UILogoutHarvestWindow/Advert");
    player.WaitUntil("the doubling", [&] { return player.server().Read(player.uid()).items().at(4) > before; }, 30s);
    // The server's balance rises before the client has handled the reply, so a few steps go by
    // before the two are compared.
    player.Step(10);
    // The registry applies the reply: the AO shown is the server's, and the advert is spent.
    EXPECT_EQ(UserAccount()->userNerovaOrganic, player.server().Read(player.uid()).items().at(4));
    EXPECT_FALSE(player.IsShown("UILogoutHarvestWindow/Advert"));
    player.Tap("UILogoutHarvestWindow/Ok");
    player.WaitUntilGone("UILogoutHarvestWindow");
}

TEST(PlayEntities, AnUnlockedCropFieldHoldsTheScreenUntilItsExperienceHasFlown) {
    constexpr int kCoralField = 1001;
    Player player(Account().Level(5).TutorialsDone().AO(5000).Coral(5000).Life(5000));
    player.LeaveTheTitle();
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    // Stays empty unless a building of the wanted type is found, which the assertion after the
    // loop catches before the handle is used.
    Handle<StructureEntity> field;
    for (const auto& structure : FieldEntities()->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        const auto model = structure->GetModel<BuildingModel>();
        // A structure may lack a building model or its table row, so both are tested before the
        // type is compared.
        if (model && model->buildingData && model->buildingData->typeID == kCoralField) field = structure;
    }
    ASSERT_TRUE(field);
    // The window is told which building to show by its entity uid, not by its type.
    ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Crop, static_cast<int>(field->uid()), true});
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the activation", [&] { return field->GetModel<BuildingModel>()->BuildingLevel() == 1; }, 20s);
    // The field shows its change first: taps wait while the experience flies, then come back.
    const auto input = InputHub();
    ASSERT_TRUE(input);
    // Checked straight after the level changes, with no step between, because the hold on taps is
    // short-lived.
    EXPECT_FALSE(input->IsInteractableUI());
    player.WaitUntil("taps again", [&] { return input->IsInteractableUI(); }, 10s);
    EXPECT_EQ(field->ActiveState(), Actor::eState::FarmLandIdle);
}

TEST(PlayEntities, ABotsCollectedAOFliesFromTheBot) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3).Building(7002));
    player.LeaveTheTitle();
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    const auto entities = FieldEntities();
    // The bot is not there as soon as the main buttons are, so its arrival is awaited separately.
    player.WaitUntil("the bot", [&] { return !entities->EntitiesOf<FishBotEntity>(eEntityType::FishBot).empty(); });
    std::vector<Ref<UIEvent::Event_ItemGetData>> flights;
    // The callback writes to a local vector by reference, so it must be unsubscribed before the
    // test returns.
    const Action<Ref<UIEvent::Event_ItemGetData>> watch{entities, [&](const Ref<UIEvent::Event_ItemGetData>& data) {
                                                            // The event also carries gains of other categories,
                                                            // which are left out.
                                                            if (data->categoryType == eLocalCategory::AO)
                                                                flights.push_back(data);
                                                        }};
    UIEvents()->Event_UIItemGetEvent.Add(watch);
    const int before = player.server().Read(player.uid()).items().at(4);
    player.WaitUntil(
        "the AO reported", [&] { return player.server().Read(player.uid()).items().at(4) > before; }, 120s);
    // The server's count can rise before the client announces the gain, so the watch stays on a
    // little longer.
    player.Wait(1s);
    // Removed before the assertion below, which returns from the test at once when it fails.
    UIEvents()->Event_UIItemGetEvent.Remove(watch);
    // The gain starts where the bot swims, and its text is the amount gathered.
    ASSERT_FALSE(flights.empty());
    // If the balance went from 10 to 25, the first flight's text must begin with "15"; whatever
    // follows the number is left open.
    const int gained = player.server().Read(player.uid()).items().at(4) - before;
    EXPECT_TRUE(flights.front()->isLocalUI);
    EXPECT_NE(flights.front()->pos, Vector3(0));
    EXPECT_THAT(flights.front()->iconDesc, testing::StartsWith(std::to_string(gained)));
}

}  // namespace
}  // namespace Testing
