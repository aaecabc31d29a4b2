#include <gmock/gmock.h>

#include <array>

#include "data/account/held_totals.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/creation/complete_recipe_script.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/school/school_bots.h"
#include "features/fish/school/school_child.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/windows/book/ui_fish_book.h"
#include "features/fish/windows/manage/ui_fish_manage_tooltips.h"
#include "features/fish/windows/manage/ui_object_mng_fish_rows.h"
#include "features/fish/windows/recipe/ui_recipe_select_window.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/input/draggable_ui_object.h"
#include "framework/util/go.h"
#include "net/gateway/request.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/play/social_journey.h"
#include "tests/support/field_steps.h"
#include "tests/support/patient_client.h"
#include "tests/support/player.h"
#include "tests/support/quest_steps.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/window/popup_manager.h"
#include "ui/window/system/gui_camera_system.h"

namespace Testing {
namespace {

using namespace Game;

std::vector<Handle<FishEntity>> FishOnTheField() {
    const auto entities = FieldEntities();
    return entities ? entities->EntitiesOf<FishEntity>(eEntityType::Fish) : std::vector<Handle<FishEntity>>{};
}

TEST(PlayFish, FishSwimInTheirSchools) {
    Player player(Account().Level(5).TutorialsDone().Fish(101).Fish(102).Fish(201, 2));
    player.Wait(2s);
    const auto fish = FishOnTheField();
    ASSERT_EQ(fish.size(), 3u);
    std::vector<Vector3> before;
    for (const auto& one : fish) {
        ASSERT_TRUE(one->schoolchild);
        EXPECT_TRUE(one->schoolchild->CurrentZone());
        before.push_back(one->GetNode()->Position());
    }
    player.Wait(3s);
    for (size_t i = 0; i < fish.size(); ++i) EXPECT_GT(Distance(fish[i]->GetNode()->Position(), before[i]), 0.5f);
}

Handle<FishHudPart> HudOf(const Handle<FishEntity>& fish) {
    return fish->HudPart().As<FishHudPart>();
}

// Waits for the fish's icon and taps it.
void TapIcon(Player& player, const Handle<FishEntity>& fish, FishHudPart::eFishHudState state) {
    player.WaitUntil(
        "the fish's icon", [&] { return HudOf(fish)->currState == state && HudOf(fish)->GetHudPGUI(); }, 60s);
    player.Tap(HudOf(fish)->GetHudPGUI()->IconBtn->GetNode());
}

TEST(PlayFish, AFishIsTouchedTillItGrows) {
    Player player(Account().Level(5).TutorialsDone().Fish(101));
    player.EnterTheField();
    const auto fish = FishOnTheField();
    ASSERT_EQ(fish.size(), 1u);
    const auto model = fish[0]->GetFishModel();

    // The fish's details follow it while they are open; the main screen's button for them comes later.
    ShowWindow("UIFieldFishWindow", {model->fishuID});
    player.WaitFor("UIFieldFishWindow/Name");
    EXPECT_EQ(player.Text("UIFieldFishWindow/Name"), "Clownfish");
    EXPECT_EQ(player.Text("UIFieldFishWindow/Gauge/Label"), "0%");

    // The Clownfish needs one touch for its second level.
    TapIcon(player, fish[0], FishHudPart::eFishHudState::HappyTime);
    player.WaitUntil("the touch", [&] { return model->GrowthExp == 1; });
    player.Wait(0.1s);
    EXPECT_EQ(player.Text("UIFieldFishWindow/Gauge/Label"), "100%");
    player.Tap("UIFieldFishWindow/Close");
    TapIcon(player, fish[0], FishHudPart::eFishHudState::LevelUp);
    player.WaitUntil("the level-up", [&] { return model->GrowthLevel == 2; });
    EXPECT_EQ(player.server().Read(player.uid()).fishes(0).growthlevel(), 2);
    EXPECT_TRUE(player.Sees("Your fish has grown!"));
    // The next touch comes due again.
    TapIcon(player, fish[0], FishHudPart::eFishHudState::HappyTime);
    player.WaitUntil("the second touch", [&] { return model->GrowthExp == 1; });
}

// The fish's AO is ready while its level-up icon is up. Once the fish has grown a level its AO icon comes back at
// once, not only after the next touch.
TEST(PlayFish, AnAOThatWaitedBehindTheLevelUpIconIsShownAfterTheLevelUp) {
    Player player(Account().Level(5).TutorialsDone().Fish(101).With([](Server::User& user) {
        auto& fish = *user.save.mutable_fishes(user.save.fishes_size() - 1);
        fish.set_growthexp(1);
        fish.set_acquiretime(user.now - 1);
    }));
    player.EnterTheField();
    const auto fish = FishOnTheField();
    ASSERT_EQ(fish.size(), 1u);
    const auto model = fish[0]->GetFishModel();
    // The AO comes due behind the level-up icon.
    player.Wait(2s);
    TapIcon(player, fish[0], FishHudPart::eFishHudState::LevelUp);
    player.WaitUntil("the level-up", [&] { return model->GrowthLevel == 2; });
    const int before = player.server().Read(player.uid()).items().at(4);
    TapIcon(player, fish[0], FishHudPart::eFishHudState::AcquireAO);
    player.WaitUntil("the AO", [&] { return player.server().Read(player.uid()).items().at(4) > before; });
    player.ExpectInStep();
}

TEST(PlayFish, AGrownFishGivesItsAOWhenItsIconIsTapped) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3));
    player.EnterTheField();
    const auto fish = FishOnTheField();
    ASSERT_EQ(fish.size(), 1u);
    const int before = player.server().Read(player.uid()).items().at(4);
    TapIcon(player, fish[0], FishHudPart::eFishHudState::AcquireAO);
    player.WaitUntil("the AO", [&] { return player.server().Read(player.uid()).items().at(4) > before; });
    // The next AO takes its time again.
    EXPECT_EQ(HudOf(fish[0])->currState, FishHudPart::eFishHudState::None);
}

TEST(PlayFish, ABotChasesAReadyFishAndReportsItsAO) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3).Building(7002));
    player.EnterTheField();
    const auto entities = FieldEntities();
    ASSERT_TRUE(entities);
    player.WaitUntil("the bot", [&] { return !entities->EntitiesOf<FishBotEntity>(eEntityType::FishBot).empty(); });
    const auto bot = entities->EntitiesOf<FishBotEntity>(eEntityType::FishBot).front();
    ASSERT_TRUE(bot->schoolBot);
    const auto fish = FishOnTheField();
    ASSERT_EQ(fish.size(), 1u);
    const int before = player.server().Read(player.uid()).items().at(4);
    // Nobody taps: the bot swims to the fish, takes its AO and reports it with the next round. The bot stands in
    // the field from the build on and looks for a target at once, so it may have arrived before the field is shown:
    // what it carries counts as well as a chase seen under way.
    const int uid = fish[0]->GetFishModel()->fishuID;
    bool chased = false;
    player.WaitUntil(
        "the AO reported",
        [&] {
            const auto& carried = bot->botModel()->AcquireFishList;
            chased = chased || bot->schoolBot->target == fish[0]->schoolchild ||
                     std::ranges::find(carried, uid) != carried.end();
            return player.server().Read(player.uid()).items().at(4) > before;
        },
        120s);
    EXPECT_TRUE(chased);
    EXPECT_FALSE(bot->schoolBot->target);
    EXPECT_NE(HudOf(fish[0])->currState, FishHudPart::eFishHudState::AcquireAO);
    // Each take plays the bot's harvest; the first may have played before the field was shown, so the next one is
    // awaited.
    const auto animator = bot->GetNode()->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    player.WaitUntil("the bot's harvest", [&] { return animator->CurrentState().IsName("Harvest"); }, 120s);
}

TEST(PlayFish, MovesMadeInTheKindsWindowGoOutAtOnceAndTheFieldFollows) {
    Player player(Account().Level(5).TutorialsDone().Fish(101).Fish(101, 2).ShelteredFish(101));
    player.EnterTheField();
    ASSERT_EQ(FishOnTheField().size(), 2u);
    const std::string airCounter = "UIUserDataWindow/Btn_Air/Count";
    const std::string air = player.Text(airCounter);
    // The object management window that leads here comes with the main screen.
    ShowWindow("UIObjectManageFishWindow", {101});
    player.WaitFor("UIObjectManageFishWindow/FishList");
    // Sorted by level: the fish of level 2 comes first; the sheltered one last.
    player.Tap("UIObjectManageFishWindow/FishList/FishCell/Status");
    player.Tap("UIObjectManageFishWindow/FishList/FishCell/Lock");
    player.Tap("UIObjectManageFishWindow/Close");
    // The main screen's air counter shows the move as the window goes.
    player.WaitUntilGone("UIObjectManageFishWindow");
    EXPECT_NE(player.Text(airCounter), air);
    EXPECT_THAT(player.Text(airCounter), testing::HasSubstr(std::to_string(UserAccount()->fishAir)));
    player.WaitUntil("the move", [&] { return FishOnTheField().size() == 1; });
    const auto save = player.server().Read(player.uid());
    int inShelter = 0;
    int locked = 0;
    for (const auto& fish : save.fishes()) {
        if (fish.status() == CommonLib::Protocol::Fish::SHELTER) ++inShelter;
        if (fish.islock() == 1) ++locked;
    }
    EXPECT_EQ(inShelter, 2);
    EXPECT_EQ(locked, 1);
}

// The kind's model turns with a finger dragged across its well, through the window's drag area.
TEST(PlayFish, TheKindsModelTurnsWithAFingerDraggedAcrossIt) {
    Player player(Account().Level(5).TutorialsDone().Fish(101));
    player.EnterTheField();
    ShowWindow("UIObjectManageFishWindow", {101});
    player.WaitFor("UIObjectManageFishWindow/FishList");
    ASSERT_TRUE(player.Get<UIDragObject>("UIObjectManageFishWindow/Model"));
    const Handle<Node> offset = player.Find("UIObjectManageFishWindow/Model/Offset");
    ASSERT_EQ(offset->ChildCount(), 1);
    const Handle<Node> model = offset->GetChild(0);
    ASSERT_TRUE(model->IsActiveInHierarchy());
    const float facing = model->LocalEulerAngles().y;

    player.Drag("UIObjectManageFishWindow/Model", Vector2(-240, 0));
    player.Wait(1s);
    EXPECT_GT(std::abs(DeltaAngle(facing, model->LocalEulerAngles().y)), 90.0f);
    player.ExpectInStep();
}

// The server lists every fish whose lock changed, whatever its status: the one on the reef is not made again, and
// the one away on an expedition does not start to swim there.
TEST(PlayFish, LockingAFishOnTheReefAndOneAwayLeavesTheReefAsItWas) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 2).Fish(101).With(
        [](Server::User& user) { user.save.mutable_fishes(1)->set_status(CommonLib::Protocol::Fish::EXPEDITION); }));
    player.EnterTheField();
    ASSERT_EQ(FishOnTheField().size(), 1u);
    const int onTheReef = FishOnTheField()[0]->GetFishModel()->fishuID;
    ShowWindow("UIObjectManageFishWindow", {101});
    player.WaitFor("UIObjectManageFishWindow/FishList");
    player.Tap("UIObjectManageFishWindow/FishList/FishCell[0]/Lock");
    player.Tap("UIObjectManageFishWindow/FishList/FishCell[1]/Lock");
    player.Tap("UIObjectManageFishWindow/Close");
    player.WaitUntil("the locks", [&] {
        const auto save = player.server().Read(player.uid());
        return std::ranges::all_of(save.fishes(), [](const auto& fish) { return fish.islock() == 1; });
    });
    player.Wait(1s);
    const auto fish = FishOnTheField();
    ASSERT_EQ(fish.size(), 1u);
    EXPECT_EQ(fish[0]->GetFishModel()->fishuID, onTheReef);
    EXPECT_TRUE(fish[0]->GetNode()->IsActiveInHierarchy());
    EXPECT_EQ(player.server().Read(player.uid()).fishes(1).status(), CommonLib::Protocol::Fish::EXPEDITION);
}

TEST(PlayFish, TheLevelWindowCountsAKindOnTheReefAndInTheShelterByLevel) {
    Player player(Account().Level(5).TutorialsDone().Fish(101).Fish(101, 2).ShelteredFish(101).Fish(102));
    player.EnterTheField();
    FishManageData kind;
    for (const auto& fish : UserHouse()->user_FishDataList) {
        if (fish->TID == 101) kind.data.push_back(fish);
    }
    // Nothing in the game opens this window.
    ShowWindow("UIFishEachManageWindow", {kind});
    player.WaitFor("UIFishEachManageWindow/Levels");
    EXPECT_EQ(player.Text("UIFishEachManageWindow/Title"), "Clownfish");
    const std::string levels = "UIFishEachManageWindow/Levels/";
    EXPECT_EQ(player.Text(levels + "Lv1/World"), "1");
    EXPECT_EQ(player.Text(levels + "Lv1/Shelter"), "1");
    EXPECT_EQ(player.Text(levels + "Lv2/World"), "1");
    EXPECT_EQ(player.Text(levels + "Lv3/World"), "0");
    player.Wait(0.5s);
    player.Tap("UIFishEachManageWindow/Close");
    player.WaitUntil("the window to close", [] { return !FindWindow("UIFishEachManageWindow"); });
}

TEST(PlayFish, TheFishBookFloatsItsFishAroundItsCentreAndTurnsThemWithADrag) {
    Player player(Account().Level(5).TutorialsDone().Fish(101));
    player.EnterTheField();
    // Nothing in the game opens the fish book, nor says which fish it shows: here, the first kinds of the table.
    ShowWindow("UIFishBookBubbleWindow");
    player.WaitFor("UIFishBookBubbleWindow/Bubbles");
    const auto camera = Framework::GetSystem<GUICameraSystem>()->GetCamera();
    EXPECT_FALSE(camera->orthographic);
    const auto items = player.Find("UIFishBookBubbleWindow/Bubbles/Centre/Items")->Children();
    ASSERT_EQ(items.size(), 6u);
    const auto fishes = Framework::GetTable<FishTable>();
    std::vector<Ref<Fish_Data>> rows;
    for (const int family : fishes->GetFamilyIDList())
        std::ranges::copy(fishes->GetFamily(family), back_inserter(rows));
    ASSERT_GE(rows.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        FishBookInfo entry(rows[i]->id, rows[i]);
        entry.bFishHave = rows[i]->id == 101;
        items[i]->GetComponent<UIFIshBookItem>()->ScrollCellContent(entry);
        // The entries stand on the first ring.
        EXPECT_NEAR(glm::length(Vector2(items[i]->LocalPosition().x, items[i]->LocalPosition().z)), 400, 0.5f);
    }
    ASSERT_EQ(rows[0]->id, 101);
    EXPECT_TRUE(player.Find("UIFishBookBubbleWindow/Bubble1/Cash")->IsActiveSelf()) << "owned, reward not taken";
    EXPECT_TRUE(player.Find("UIFishBookBubbleWindow/Bubble2/Tint")->IsActiveSelf()) << "never owned";
    player.Wait(0.5s);

    const Vector3 before = items[0]->Position();
    // Sideways across the water below the ring: a drag that starts on a fish is the fish's own.
    const float below = Platform::Screen::Height() * 0.2f;
    player.DragBetween({Platform::Screen::Width() * 0.7f, below}, {Platform::Screen::Width() * 0.4f, below});
    EXPECT_NE(items[0]->Position(), before);
    player.Tap("UIFishBookBubbleWindow/Close");
    player.WaitUntilGone("UIFishBookBubbleWindow/Bubbles");
    EXPECT_TRUE(camera->orthographic);
}

// Nothing in the game opens the fish book or sets its fish circling by themselves; the journey does both, as a
// finished feature would, and a tap on the water stops them.
TEST(PlayFish, ATapOnTheFishBookStopsItsFishCirclingByThemselves) {
    Player player(Account().Level(5).TutorialsDone().Fish(101));
    player.EnterTheField();
    const auto book = ShowWindow<UIFishBookBubbleWindow>();
    player.WaitFor("UIFishBookBubbleWindow/Bubbles");
    book->StartRoutine(book->StartRotateObject());
    const auto entry = player.Find("UIFishBookBubbleWindow/Bubbles/Centre/Items")->Children().front();
    Vector3 before = entry->Position();
    player.Wait(0.5s);
    EXPECT_NE(entry->Position(), before);

    player.TapAt({Platform::Screen::Width() * 0.5f, Platform::Screen::Height() * 0.2f});
    before = entry->Position();
    player.Wait(0.5s);
    EXPECT_EQ(entry->Position(), before);
    player.ExpectInStep();
}

TEST(PlayFish, ASaleKeepsLockedAndTravellingFishAndBringsBackLife) {
    Player player(Account().Level(5).TutorialsDone().Fish(101).Fish(101).Fish(101).Fish(101).Fish(102).With(
        [](Server::User& user) {
            user.save.mutable_fishes(0)->set_islock(1);
            user.save.mutable_fishes(1)->set_status(CommonLib::Protocol::Fish::EXPEDITION);
        }));
    player.EnterTheField();
    ASSERT_EQ(FishOnTheField().size(), 4u);
    const int lifeBefore = player.server().Read(player.uid()).items().at(1);
    // The main screen's way to the tooltip comes later; its template is the game's own, so a bare one stands in.
    const Handle<Node> holder = Node::Create("SellTooltipHolder");
    const auto tooltip = Node::Create("SellTooltip", holder)->AddComponent<UIFishSellToolTipObject>();
    tooltip->InitFishSellTooltip(Framework::GetTable<FishTable>()->GetData(101));
    EXPECT_EQ(tooltip->fishTotalCount, 2);
    tooltip->OnclickOutFishCount(false);
    EXPECT_EQ(tooltip->outCount, 0);
    for (int i = 0; i < 3; ++i) tooltip->OnclickOutFishCount(true);
    EXPECT_EQ(tooltip->outCount, 2);

    tooltip->OnSellFish();
    player.WaitUntil("the sale", [&] { return !holder->IsActiveSelf(); });
    const auto saved = player.server().Read(player.uid());
    ASSERT_EQ(saved.fishes_size(), 3);
    EXPECT_EQ(saved.fishes(0).islock(), 1);
    EXPECT_EQ(saved.fishes(1).status(), CommonLib::Protocol::Fish::EXPEDITION);
    EXPECT_EQ(saved.items().at(1), lifeBefore + 2 * GameConstant(eConstantType::Fish_Sell_Cost_Rate));
    EXPECT_EQ(UserAccount()->userLife, saved.items().at(1));
    EXPECT_EQ(UserHouse()->user_FishDataList.size(), 3u);
    // The locked Clownfish and the Damselfish stay on the field.
    EXPECT_EQ(FishOnTheField().size(), 2u);
    holder->DestroyImmediate();
}

TEST(PlayFish, AFamilyMetInFullClaimsItsReward) {
    Player player(Account().Level(5).TutorialsDone().Fish(101).Fish(102).Fish(103).Fish(104));
    player.EnterTheField();
    // The object management window that holds the rows comes with the main screen, so the row is driven directly.
    const auto node = GO::MakeSceneNodeFromTemplate("Fish/FishFamilyRow", true);
    const auto row = node->GetComponent<UIObjectMngFishItem>();
    UIObjectMngFishItem::fishItemData family;
    family.m_nFamilyID = 1;
    for (const int kind : {101, 102, 103, 104}) family.afishData.push_back({.TID = kind, .isHave = true});
    row->ScrollCellContent(Value(family));
    EXPECT_EQ(row->m_eRewardState, UIObjectMngFishItem::eRewardState::Enable);
    row->OnClickBtnReward();
    player.WaitUntil("the reward", [&] {
        const auto save = player.server().Read(player.uid());
        return std::ranges::count(save.rewarded_families(), 1) == 1;
    });
    node->Destroy();
    // The window of the rows, which takes the reply's totals, comes with the main screen; a new start reads them.
    player.Restart();
}

TEST(PlayFish, TheStoneTalksAndPaysOutItsLife) {
    Player player(Account().Level(5).TutorialsDone());
    player.EnterTheField();
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<StoneEntity>();
    ASSERT_TRUE(stone);
    const auto hud = stone->HudPart().As<StoneHudPart>();
    ASSERT_TRUE(hud && hud->GetMessageHudPGUI());
    EXPECT_NE(hud->prevExpressionType, eStoneExpressionType::None);
    // Its mood's words stand over it in a bubble.
    const Handle<Text> words = hud->GetMessageHudPGUI()->message_TextU;
    player.WaitUntil("the stone's words",
                     [&] { return words->GetNode()->IsActiveInHierarchy() && player.Sees(words->GetText()); });
    player.Screenshot("words");
    // A line fades a while after it is shown, and the next mood shows its own.
    player.WaitUntil("the words faded", [&] { return !player.Sees(words->GetText()); }, 15s);
    player.WaitUntil("the next words", [&] { return player.Sees(words->GetText()); }, 15s);

    player.WaitUntil("the life icon", [&] { return hud->isOpenHeartHud && hud->GetHudPGUI(); }, 60s);
    const int before = player.server().Read(player.uid()).items().at(1);
    player.Tap(hud->GetHudPGUI()->IconBtn->GetNode());
    player.WaitUntil("the life", [&] { return player.server().Read(player.uid()).items().at(1) > before; });
    EXPECT_FALSE(hud->isOpenHeartHud);
    // When the player comes back to a stone that can hold no more, its heart beats.
    player.SkipTime(5min);
    player.WaitUntil(
        "the full stone's heart",
        [&] {
            return hud->isOpenHeartHud && hud->GetHudPGUI() &&
                   hud->GetHudPGUI()->LifeIConAnim->CurrentState().IsName("Full");
        },
        20s);
}

Handle<StoneEntity> TheStone() {
    return FieldEntities()->FindEntityByType(eEntityType::Stone).As<StoneEntity>();
}

void OpenTheRecipes(Player& player) {
    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    player.WaitFor("UIRecipeSelectWindow/Cards");
    player.Wait(1s);
}

// The card of that recipe in the recipe carousel, if it is in view.
Handle<Node> RecipeCard(int recipeID) {
    for (const auto& cell : FindWindow<UIRecipeSelectWindow>()->loopHorizontalScrollRect->Cells()) {
        if (cell->GetComponent<UIRecipeCenterObject>()->recipeCenterContent.tID == recipeID) return cell->Find("Body");
    }
    return nullptr;
}

// Taps the card of recipe 1 in the recipe carousel.
void TapTheFirstRecipe(Player& player) {
    const Handle<Node> card = RecipeCard(1);
    ASSERT_TRUE(card);
    player.Tap(card);
}

void OpenTheFirstRecipe(Player& player) {
    OpenTheRecipes(player);
    TapTheFirstRecipe(player);
}

// Puts everything recipe 1 needs in and orders it.
void OrderTheFirstRecipe(Player& player) {
    OpenTheFirstRecipe(player);
    player.WaitFor("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/Confirm");
}

TEST(PlayFish, TheRecipeCarouselHoldsTheChosenCardInTheMiddleWithItsNeighboursBesideIt) {
    Player player(Account().Level(10).TutorialsDone().Areas(3).Recipe(1).Recipe(2));
    player.EnterTheField();
    OpenTheRecipes(player);
    const Rect view = Canvas::ScreenBounds(player.Find("UIRecipeSelectWindow/Cards"));
    const float middle = static_cast<float>(Screen::Width()) / 2;
    const auto centreOf = [](int recipeID) { return Canvas::ScreenBounds(RecipeCard(recipeID)).Center().x; };
    const auto isInView = [&](int recipeID) { return view.Overlaps(Canvas::ScreenBounds(RecipeCard(recipeID))); };
    EXPECT_NEAR(centreOf(1), middle, 3);
    EXPECT_TRUE(isInView(2));

    // A card beside the middle one comes to the middle when tapped, and is not opened.
    player.Tap(RecipeCard(3));
    player.Wait(1s);
    EXPECT_EQ(FindWindow<UIRecipeSelectWindow>()->selectRecipe, 3);
    EXPECT_NEAR(centreOf(3), middle, 3);
    EXPECT_LT(centreOf(2), middle);
    EXPECT_GT(centreOf(4), middle);
    EXPECT_TRUE(isInView(2) && isInView(4));
    EXPECT_FALSE(player.IsShown("UIRecipeWindow"));
}

// The details under a card: where a locked recipe comes from.
Handle<Node> RecipeDetails(int recipeID) {
    const Handle<Node> card = RecipeCard(recipeID);
    return card ? card->FindDescendant("Subject") : nullptr;
}

TEST(PlayFish, OnlyTheMiddleCardOfTheCarouselTellsWhereItsRecipeComesFrom) {
    Player player(Account().Level(10).TutorialsDone().Areas(3).Recipe(1));
    player.EnterTheField();
    OpenTheRecipes(player);
    player.Tap(RecipeCard(2));
    player.Wait(1s);
    ASSERT_TRUE(RecipeDetails(2)->IsActiveInHierarchy());
    EXPECT_TRUE(player.Sees("Granted at stone level"));

    // Back to the first card: the locked one beside it puts its details away.
    player.Tap(RecipeCard(1));
    player.Wait(1s);
    EXPECT_TRUE(RecipeDetails(1)->IsActiveInHierarchy());
    EXPECT_FALSE(RecipeDetails(2)->IsActiveInHierarchy());
    EXPECT_FALSE(player.Sees("Granted at stone level"));
    player.Tap("UIRecipeSelectWindow/Close");
}

// Closed while its cards still glide, the carousel comes back with the fish under the middle card in full view.
TEST(PlayFish, TheRecipeCarouselClosedMidFlingShowsItsFishInFullViewWhenOpenedAgain) {
    Player player(Account().Level(10).TutorialsDone().Areas(3).Recipe(1).Recipe(2).Recipe(3));
    player.EnterTheField();
    OpenTheRecipes(player);
    const auto fish = player.Find("UIRecipeSelectWindow/Makeable")->GetComponent<CanvasGroup>();
    ASSERT_TRUE(fish);
    EXPECT_FLOAT_EQ(fish->Alpha(), 1);
    const Vector2 start = player.PositionOf("UIRecipeSelectWindow/Cards");
    player.PressAt(start);
    player.MoveTo(start - Vector2(600, 0), 0.1s);
    player.Release();
    player.Tap("UIRecipeSelectWindow/Close");
    ASSERT_LT(fish->Alpha(), 0.5f);
    player.WaitUntilGone("UIRecipeSelectWindow");

    OpenTheRecipes(player);
    EXPECT_TRUE(player.IsShown("UIRecipeSelectWindow/Makeable/Fish0"));
    EXPECT_FLOAT_EQ(fish->Alpha(), 1);
    player.Tap("UIRecipeSelectWindow/Close");
    player.ExpectInStep();
}

// The festival's tab and the area buttons are one choice: only the list on show is lit, one tap moves between them.
TEST(PlayFish, TheFestivalTabAndTheAreaButtonsLightOnlyTheListThatShows) {
    Player player(Account().Level(10).TutorialsDone().Areas(3).Recipe(1));
    player.EnterTheField();
    OpenTheRecipes(player);
    const auto window = FindWindow<UIRecipeSelectWindow>();
    ASSERT_TRUE(player.IsShown("UIRecipeSelectWindow/EventButton"));
    const Handle<Node> all = window->toogleChildList.at(0)->toggle->GetNode();
    EXPECT_TRUE(all->FindDescendant("On")->IsActiveInHierarchy());

    player.Tap("UIRecipeSelectWindow/EventButton");
    player.Wait(1s);
    EXPECT_TRUE(player.IsShown("UIRecipeSelectWindow/EventCards"));
    EXPECT_TRUE(player.IsShown("UIRecipeSelectWindow/EventButton/On"));
    EXPECT_FALSE(all->FindDescendant("On")->IsActiveInHierarchy());

    player.Tap(all);
    player.Wait(1s);
    EXPECT_TRUE(player.IsShown("UIRecipeSelectWindow/Cards"));
    EXPECT_FALSE(player.IsShown("UIRecipeSelectWindow/EventButton/On"));
    // Back to the festival in one tap.
    player.Tap("UIRecipeSelectWindow/EventButton");
    player.Wait(1s);
    EXPECT_TRUE(player.IsShown("UIRecipeSelectWindow/EventCards"));
    player.Tap("UIRecipeSelectWindow/Close");
    player.ExpectInStep();
}

TEST(PlayFish, ARecipeOrderedAtTheStoneBecomesANewFish) {
    Player player(Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(10));
    player.EnterTheField();
    OrderTheFirstRecipe(player);
    player.WaitUntil("the order", [&] { return TheStone()->ActiveState() == Actor::eState::Creation; });
    EXPECT_GT(player.server().Read(player.uid()).delivery().fishid(), 0);
    player.Wait(1s);
    player.Screenshot("ordered");

    // The delivery survives a restart.
    player.Restart();
    player.EnterTheField();
    EXPECT_GT(UserHouse()->user_FishDeliveryData->fishID, 0);
    player.WaitUntil("the finished delivery", [&] { return UserHouse()->user_FishDeliveryData->isObject; }, 60s);
    EXPECT_TRUE(TheStone()->GetNode()->GetComponentInChildren<CompleteRecipeScript>());

    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    // The birth is filmed by a camera of the scene while the field's own is off.
    player.WaitFor("SkipCanvas/Skip", 30s);
    EXPECT_TRUE(std::ranges::any_of(Platform::Camera::All(), [](const auto& camera) { return !camera->orthographic; }));
    player.Wait(2.5s);
    player.Screenshot("birth");
    // The birth's experience waits for the summon window to close. A reply that comes meanwhile, such as a finished
    // building's, brings the server's experience, the birth's included, and that stays.
    player.server().WithUser(player.uid(), [](Server::User& user) { user.Give(Server::kExp, 1); });
    const auto save = player.server().Read(player.uid());
    UserAccountSys()->CheckLevelupPacket(save.level());
    UserAccountSys()->SetExp(false, true, {}, static_cast<int>(save.exp()));
    player.WaitFor("UISummonWindow/Landscape/Name", 30s);
    // After the restart the window names the fish in words, not by its text key.
    const std::string name = player.Text("UISummonWindow/Landscape/Name");
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find("NameFish"), std::string::npos) << name;
    EXPECT_EQ(player.server().Read(player.uid()).delivery().fishid(), 0);
    EXPECT_EQ(player.server().Read(player.uid()).fishes_size(), 1);
    player.Tap("UISummonWindow/Landscape/Close");
    player.WaitUntil("the new fish", [&] { return FishOnTheField().size() == 1; });
}

// On a slow line a player claims a quest, and while its reply is out opens the new fish at the stone. The quest's
// reply comes first and its experience waits for its popup; the opening's reply holds the server's experience, the
// quest's included, and waits for the summon window. The opening closes the quest's popup, which pays its part first;
// the new fish's part must still come when the summon window closes.
TEST(PlayFish, AQuestClaimedOnASlowLineAsANewFishOpensPaysTheExperienceOfBoth) {
    const PatientClient patience;
    Player player(Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(10).With(
        [](Server::User& user) { user.save.mutable_main_quests()->mutable_quests(0)->set_count(1); }));
    player.EnterTheField();
    OrderTheFirstRecipe(player);
    player.WaitUntil("the finished delivery", [&] { return UserHouse()->user_FishDeliveryData->isObject; }, 60s);
    const int before = player.server().Read(player.uid()).exp();

    player.KeepTheServerSilent(CommonLib::Protocol::ProtocolType::Quest_Reward);
    player.Tap(kQuestClaim);
    // The screen is usable again once the reply has been out for half a minute.
    player.WaitUntil("the screen back", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Recipe"); }, 40s);
    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    player.LetTheServerAnswer();
    player.WaitFor("UISummonWindow/Landscape/Close", 30s);
    const int both = player.server().Read(player.uid()).exp();
    ASSERT_GT(both, before) << "the quest and the opening each bring experience";
    player.Tap("UISummonWindow/Landscape/Close");
    player.WaitUntil("the field back", [&] { return player.IsSettled() && !FindWindow("UISummonWindow"); });
    EXPECT_EQ(UserAccount()->userExp, both);
    EXPECT_EQ(player.server().Read(player.uid()).main_quests().quests(0).rewarded(), true);
}

TEST(PlayFish, ASummonWindowOpenedWithoutItsFishGivesTheMainButtonsBackWhenItCloses) {
    Player player(Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(10));
    player.EnterTheField();
    ShowWindow("UISummonWindow");
    player.WaitUntil("the main buttons hidden", [&] { return !player.CanTap("UIFieldRootPageWindow/Btn_Recipe"); });
    player.Tap("UISummonWindow/Landscape/Close");
    player.WaitUntil("the main buttons back", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Recipe"); });
    EXPECT_TRUE(FishOnTheField().empty());
}

TEST(PlayFish, TheMarkerOverAReadyStoneOpensTheDelivery) {
    Player player(Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(10));
    player.EnterTheField();
    OrderTheFirstRecipe(player);
    player.WaitUntil("the finished delivery", [&] { return UserHouse()->user_FishDeliveryData->isObject; }, 60s);
    const auto marker = TheStone()->GetNode()->GetComponentInChildren<CompleteRecipeScript>();
    ASSERT_TRUE(marker);
    TapTheFieldObject(player, marker->GetNode()->Find("Image"));
    player.WaitFor("UISummonWindow/Landscape/Name", 30s);
    EXPECT_FALSE(TheStone()->GetNode()->GetComponentInChildren<CompleteRecipeScript>());
    EXPECT_EQ(player.server().Read(player.uid()).fishes_size(), 1);
    player.Tap("UISummonWindow/Landscape/Close");
    player.WaitUntil("the new fish", [&] { return FishOnTheField().size() == 1; });
}

TEST(PlayFish, MissingIngredientsAreBoughtWithCashAndGoStraightIn) {
    Player player(Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(0).Cash(50));
    player.EnterTheField();
    OpenTheRecipes(player);
    // The first area's filter keeps that area's recipes.
    const auto select = FindWindow<UIRecipeSelectWindow>();
    ASSERT_GT(select->toogleChildList.size(), 1u);
    player.Tap(select->toogleChildList[1]->toggle->GetNode());
    player.Wait(1s);
    EXPECT_EQ(select->GetFilterIndex(), 1);
    EXPECT_TRUE(std::ranges::all_of(select->disCenterObjList,
                                    [](const auto& shown) { return shown.IsBlank() || shown.expendLevel == 1; }));
    TapTheFirstRecipe(player);
    player.WaitFor("UIRecipeWindow/Buy");
    player.Tap("UIRecipeWindow/Buy");
    player.WaitFor("UIConfirmWindow/Cash");
    player.Tap("UIConfirmWindow/Cash");
    // The bought coral goes into its ring with the life, and the order can go out.
    player.WaitFor("UIRecipeWindow/Confirm");
    EXPECT_LT(player.server().Read(player.uid()).items().at(2), 50);
    player.Tap("UIRecipeWindow/Confirm");
    player.WaitUntil("the order", [&] { return player.server().Read(player.uid()).delivery().fishid() > 0; });
}

TEST(PlayFish, ConfirmWithAnIngredientMissingSaysSoAndTheBackButtonReturnsToTheList) {
    Player player(Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(0));
    player.EnterTheField();
    OpenTheFirstRecipe(player);
    player.WaitFor("UIRecipeWindow/InputAll");
    // Only the life goes in; the coral is short.
    player.Tap("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/Confirm");
    player.Step(2);
    EXPECT_TRUE(player.Sees("You do not have enough of what this needs."));
    EXPECT_FALSE(player.Sees("open this area"));
    EXPECT_EQ(player.server().Read(player.uid()).delivery().fishid(), 0);

    // The corner button goes back to the list, on the same card.
    player.Tap("UIRecipeWindow/Close");
    player.WaitFor("UIRecipeSelectWindow/Cards");
    player.Wait(1s);
    EXPECT_FALSE(player.IsShown("UIRecipeWindow"));
    EXPECT_EQ(FindWindow<UIRecipeSelectWindow>()->selectRecipe, 1);
    EXPECT_TRUE(RecipeCard(1));
    player.ExpectInStep();
}

TEST(PlayFish, ATapOnAnIngredientTellsAboutItAndOnlyADragPutsItIn) {
    Player player(Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(10));
    player.EnterTheField();
    OpenTheFirstRecipe(player);
    player.WaitFor("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/Ingredient0");
    player.WaitFor("UIInfoPopupWindow");
    EXPECT_TRUE(player.IsShown("UIRecipeWindow/Ingredient0"));
    EXPECT_FALSE(player.IsShown("UIRecipeWindow/Slot0/Filled"));
    player.Back();
    player.WaitUntilGone("UIInfoPopupWindow");

    player.DragOnto("UIRecipeWindow/Ingredient0", "UIRecipeWindow/Slot0");
    player.Wait(0.5s);
    EXPECT_TRUE(player.IsShown("UIRecipeWindow/Slot0/Filled"));
    EXPECT_FALSE(player.IsShown("UIRecipeWindow/Ingredient0"));
    player.DragOnto("UIRecipeWindow/Ingredient1", "UIRecipeWindow/Slot1");
    player.Wait(0.5s);
    player.Tap("UIRecipeWindow/Confirm");
    player.WaitUntil("the order", [&] { return player.server().Read(player.uid()).delivery().fishid() > 0; });
    player.ExpectInStep();
}

TEST(PlayFish, ANewFishWithoutAirGoesToTheShelter) {
    Account account = Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(10);
    // The water's air goes to the fish already swimming.
    for (int i = 0; i < 10; ++i) account.Fish(303);
    Player player(account);
    player.EnterTheField();
    const size_t swimming = FishOnTheField().size();
    OpenTheFirstRecipe(player);
    player.WaitFor("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/Confirm");
    // Too little air only warns; the order goes ahead.
    player.WaitFor("UISystemPopup/Confirm");
    player.Tap("UISystemPopup/Confirm");
    player.WaitUntil("the order", [&] { return player.server().Read(player.uid()).delivery().fishid() > 0; });
    player.WaitUntil("the finished delivery", [&] { return UserHouse()->user_FishDeliveryData->isObject; }, 60s);

    player.Tap("UIFieldRootPageWindow/Btn_Recipe");
    player.WaitFor("UISummonWindow/Landscape/Removed", 30s);
    const auto save = player.server().Read(player.uid());
    ASSERT_EQ(save.fishes_size(), 11);
    EXPECT_EQ(save.fishes(10).status(), CommonLib::Protocol::Fish::SHELTER);
    player.Tap("UISummonWindow/Landscape/Close");
    player.WaitUntil("the field without the new fish", [&] { return !FindWindow("UISummonWindow"); });
    player.Wait(1s);
    EXPECT_EQ(FishOnTheField().size(), swimming);
}

// The air warning says what its two links are for, and the bubbler link opens the bots' window once the recipe window
// has gone, not over it while it fades.
TEST(PlayFish, TheAirWarningOfARecipeSaysWhereMoreAirComesFromAndItsBubblerLinkFollowsTheRecipeWindowOut) {
    Account account = Account().Level(5).TutorialsDone().Recipe(1).Life(100).Coral(10);
    for (int i = 0; i < 10; ++i) account.Fish(303);
    Player player(account);
    player.EnterTheField();
    OpenTheFirstRecipe(player);
    player.WaitFor("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/InputAll");
    player.Tap("UIRecipeWindow/Confirm");
    player.WaitFor("UISystemPopup/Way1");
    EXPECT_TRUE(player.Sees("Ways to get more Air"));
    EXPECT_TRUE(player.Sees("Place a bubbler"));

    player.Tap("UISystemPopup/Way1");
    bool overlapped = false;
    player.WaitUntil("the bots' window", [&] {
        const bool bots = player.IsShown("UIETCManageWindow");
        overlapped = overlapped || (bots && player.IsShown("UIRecipeWindow"));
        return bots;
    });
    EXPECT_FALSE(overlapped) << "the bots' window came up over the recipe window";
    EXPECT_EQ(player.server().Read(player.uid()).delivery().fishid(), 0);
    player.ExpectInStep();
}

// The carousel reuses its cards as it scrolls, and a card shows only what its own record holds: the next area's card
// neither a locked recipe's cover nor where that recipe comes from, and a recipe's card none of the next area's
// picture.
TEST(PlayFish, ACarouselCardShowsOnlyItsOwnRecordWhateverItShowedBefore) {
    // Areas 1 to 3 hold recipes 1 to 7, all locked but the first; the next area's card follows them.
    Player player(Account().Level(10).TutorialsDone().Areas(3).Recipe(1));
    player.EnterTheField();
    OpenTheRecipes(player);
    const auto areaPicture = [](const Handle<Node>& card) {
        const Handle<Node> section = card->FindDescendant("Section");
        return section->IsActiveInHierarchy() && section->GetComponent<Image>()->GetSprite();
    };
    // A tap on the card beside the middle one brings it to the middle.
    const auto tapAlong = [&](const std::vector<int>& ids) {
        for (const int id : ids) {
            const Handle<Node> card = RecipeCard(id);
            ASSERT_TRUE(card) << id;
            player.Tap(card);
            player.Wait(1s);
        }
    };
    tapAlong({2, 3, 4, 5, 6, 7, UIRecipeCenterObject::kNextArea});
    const Handle<Node> nextArea = RecipeCard(UIRecipeCenterObject::kNextArea);
    EXPECT_TRUE(areaPicture(nextArea));
    EXPECT_TRUE(player.Sees("Opens with area 4"));
    EXPECT_FALSE(nextArea->FindDescendant("Locked")->IsActiveInHierarchy());
    EXPECT_FALSE(player.Sees("Granted at stone level"));

    tapAlong({7, 6, 5, 4, 3, 2, 1});
    for (int id = 1; id <= 7; ++id) {
        if (const Handle<Node> card = RecipeCard(id)) EXPECT_FALSE(areaPicture(card)) << "recipe " << id;
    }
    player.Tap("UIRecipeSelectWindow/Close");
    player.ExpectInStep();
}

// The next area's card comes into view as the carousel glides to another card, and a tap on it then brings it to the
// middle, as a tap on any card beside the middle one does.
TEST(PlayFish, TheNextAreasCardTappedAsTheCarouselGlidesComesToTheMiddle) {
    // Areas 1 to 3 hold recipes 1 to 7; the next area's card follows them.
    Player player(Account().Level(10).TutorialsDone().Areas(3).Recipe(1));
    player.EnterTheField();
    OpenTheRecipes(player);
    for (const int id : {2, 3, 4, 5}) {
        player.Tap(RecipeCard(id));
        player.Wait(1s);
    }
    ASSERT_FALSE(RecipeCard(UIRecipeCenterObject::kNextArea)) << "the next area's card is in view already";
    const Rect view = Canvas::ScreenBounds(player.Find("UIRecipeSelectWindow/Cards"));
    const float middle = static_cast<float>(Screen::Width()) / 2;
    const auto centreOf = [](int recipeID) { return Canvas::ScreenBounds(RecipeCard(recipeID)).Center(); };

    player.Tap(RecipeCard(6));
    player.WaitUntil("the next area's card", [&] {
        return RecipeCard(UIRecipeCenterObject::kNextArea) && view.Contains(centreOf(UIRecipeCenterObject::kNextArea));
    });
    ASSERT_GT(std::abs(centreOf(6).x - middle), 20) << "the carousel has stopped";
    player.TapAt(centreOf(UIRecipeCenterObject::kNextArea));
    player.Wait(2s);
    EXPECT_NEAR(centreOf(UIRecipeCenterObject::kNextArea).x, middle, 3);
    player.Tap("UIRecipeSelectWindow/Close");
    player.ExpectInStep();
}

// Whether the field draws the fish through its lens: drawn so that it can be seen, at a tenth or more, and cut by the
// camera's near plane where the screen shows it, taller than a quarter of the screen, or covering a third of it.
bool DrawnThroughTheLens(const Handle<FishEntity>& fish) {
    const Handle<Platform::Camera> camera = Platform::Camera::Main();
    const Platform::View view = Platform::View::Of(*camera);
    const Vector2 screen(Platform::Screen::Width(), Platform::Screen::Height());
    const auto onScreen = [&](const Vector3& point) {
        return point.z > camera->nearClipPlane && point.x >= 0 && point.y >= 0 && point.x <= screen.x &&
               point.y <= screen.y;
    };
    std::vector<std::array<Vector2, 3>> triangles;
    for (const auto& body : fish->GetNode()->GetComponentsInChildren<Platform::MeshRenderer>()) {
        if (!body->mesh || !body->IsActiveAndEnabled()) continue;
        Platform::RenderQueue queue;
        queue.Collect(view, *body);
        if (std::ranges::none_of(queue.Instances(), [](const auto& drawn) { return drawn.tint.a >= 0.1f; })) continue;
        const Platform::Geometry& geometry = body->mesh->GetGeometry();
        std::vector<Vector3> seen;
        for (const Platform::MeshVertex& vertex : geometry.vertices) {
            seen.push_back(camera->WorldToScreenPoint(body->GetNode()->TransformPoint(vertex.position)));
        }
        for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const std::array corners{seen[geometry.indices[i]], seen[geometry.indices[i + 1]],
                                     seen[geometry.indices[i + 2]]};
            const bool cut =
                std::ranges::any_of(corners, [&](const Vector3& c) { return c.z <= camera->nearClipPlane; });
            if (cut && std::ranges::any_of(corners, onScreen)) return true;
            if (!cut) triangles.push_back({Vector2(corners[0]), Vector2(corners[1]), Vector2(corners[2])});
        }
    }
    // A fish near the lens that is drawn taller than a quarter of the screen shows as a giant at the edge of the view,
    // however little of the screen it covers.
    constexpr float kHugeShare = 0.25f;
    float top = screen.y, bottom = 0;
    for (const auto& t : triangles) {
        for (const Vector2& corner : t) {
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
    }
    if (bottom - top > kHugeShare * screen.y) return true;
    const auto side = [](Vector2 a, Vector2 b, Vector2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    constexpr int kAcross = 24;
    int covered = 0;
    for (int row = 0; row < kAcross; ++row) {
        for (int column = 0; column < kAcross; ++column) {
            const Vector2 point = screen * (Vector2(column, row) + 0.5f) / static_cast<float>(kAcross);
            covered += std::ranges::any_of(triangles, [&](const auto& t) {
                const float ab = side(t[0], t[1], point), bc = side(t[1], t[2], point), ca = side(t[2], t[0], point);
                return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
            });
        }
    }
    return covered * 3 > kAcross * kAcross;
}

// The player pinches the reef camera as close as it goes and tilts it as low as it goes, then drags the floor so that
// the camera passes over and through every school in turn, on the own reef or on a friend's. However the fish swim,
// none is drawn cut by the lens or larger than the screen.
void NoFishSwimsThroughTheCamera(int width, int height, bool atAFriends) {
    Platform::Screen::SetSize(width, height);
    Player player(Account()
                      .Level(10)
                      .TutorialsDone()
                      .Fish(101)
                      .Fish(102)
                      .Fish(101, 2)
                      .Fish(201)
                      .Fish(603)
                      .Fish(701)
                      .Fish(703)
                      .Fish(704)
                      .Fish(801)
                      .Building(7002)
                      .Friend(kMarinaBay));
    player.EnterTheField();
    const auto atHome = [] { return CommunitySystem::Get()->IsMyField(); };
    if (atAFriends) {
        player.Tap("UIFieldRootPageWindow/Btn_Friend");
        player.WaitUntil("the friends",
                         [&] { return player.CanTap("UICommunityWindow/ListPage/FriendCell[0]/Visit"); });
        player.Tap("UICommunityWindow/ListPage/FriendCell[0]/Visit");
        player.WaitUntil("the friend's reef", [&] { return !atHome(); });
        player.WaitUntilGone("UIFriendLoadingWindow");
        player.WaitUntil("the friend's fish", [&] {
            const auto visited = FriendEntitySystem::Get();
            return visited && !visited->EntitiesOf<FishEntity>(eEntityType::Fish).empty();
        });
    }
    const auto fishInSight = [&] {
        if (!atAFriends) return FishOnTheField();
        return FriendEntitySystem::Get()->EntitiesOf<FishEntity>(eEntityType::Fish);
    };
    player.Screenshot("the reef before the camera moves");
    const Vector2 middle(width / 2.0f, height * 0.3f);
    const float across = width * 0.3f;
    const float down = height * 0.25f;
    int seen = 0;
    for (const Vector2& drag : {Vector2(0, 0), Vector2(0, -down), Vector2(0, -down), Vector2(across, 0),
                                Vector2(-across, 0), Vector2(-across, 0), Vector2(0, down), Vector2(0, down)}) {
        if (drag != Vector2(0)) player.DragBetween(middle, middle + drag);
        for (int pinch = 0; pinch < 3; ++pinch) player.Pinch(middle, 2.0f);
        for (const float tilt : {400.0f, -400.0f}) {
            player.Tilt(middle, tilt);
            for (int frame = 0; frame < 300; frame += 2) {
                player.Step(2);
                for (const auto& fish : fishInSight()) {
                    if (DrawnThroughTheLens(fish)) {
                        player.Screenshot("a fish through the camera");
                        FAIL() << "a fish is drawn through the camera, "
                               << glm::distance(fish->GetNode()->Position(),
                                                Platform::Camera::Main()->GetNode()->Position())
                               << " from it";
                    }
                }
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
    player.Screenshot("the reef seen from among its fish");
    player.ExpectInStep();
}

TEST(PlayFish, NoFishSwimsThroughTheCamera) {
    NoFishSwimsThroughTheCamera(1280, 720, false);
}

TEST(PlayFish, NoFishSwimsThroughTheCameraOnAPhonesScreen) {
    NoFishSwimsThroughTheCamera(2340, 1080, false);
}

TEST(PlayFish, NoFishSwimsThroughTheCameraOnAFriendsReef) {
    NoFishSwimsThroughTheCamera(1280, 720, true);
}

TEST(PlayFish, NoFishSwimsThroughTheCameraOnAFriendsReefOnAPhonesScreen) {
    NoFishSwimsThroughTheCamera(2340, 1080, true);
}

// A fish sent on a voyage from its action bar swims off the reef towards the open sea before it goes, although its kind
// moves to another zone of the reef on the way. It used to turn back to its school and vanish in the middle of it.
TEST(PlayFish, AFishSentOnAVoyageSwimsOffTheReefBeforeItGoes) {
    constexpr int kShoalChart = 101;
    Account account = Account().Level(10).TutorialsDone().Item(kShoalChart, 1);
    // Enough of one kind that the kind changes its zone while the fish is on its way.
    for (int fish = 0; fish < 4; ++fish) account.Fish(101, 3);
    Player player(account);
    player.LeaveTheTitle();
    player.WaitUntil(
        "the main buttons are usable", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
    player.Wait(10s);
    player.WaitUntil("a fish's action bar", [&] {
        if (!player.IsShown("UIStoneHudWindow")) {
            const Vector3 point =
                Camera::Main()->WorldToScreenPoint(FishOnTheField().front()->GetNode()->Position() + Vector3(0, 1, 0));
            player.TapAt(Vector2(point.x, point.y - 40));
        }
        player.Wait(0.5s);
        return player.CanTap("UIStoneHudWindow/Slot_Tour");
    });
    player.Tap("UIStoneHudWindow/Slot_Tour");
    player.WaitUntil("the start", [&] { return player.server().Read(player.uid()).expeditions_size() == 1; });
    const Handle<FishEntity> sent =
        FieldEntities()->FindFishEntity(static_cast<int>(player.server().Read(player.uid()).expeditions(0).fishuid()));
    ASSERT_TRUE(sent);
    const Vector3 sea = MapExpandManager::Get()->expeditionDisappearPoint->Position();
    const Vector3 start = sent->GetNode()->Position();
    Vector3 last = start;
    player.WaitUntil(
        "the fish gone",
        [&] {
            if (!sent) return true;
            last = sent->GetNode()->Position();
            return false;
        },
        60s);
    // Where its body was last drawn: past half of the way out, not back among its school.
    EXPECT_LT(Distance(last, sea), Distance(start, sea) / 2)
        << "it went at (" << last.x << ", " << last.y << ", " << last.z << ")";
    player.ExpectInStep();
}

// A delivery that becomes ready while the player is away on the world map, with the field's camera off, still hangs a
// marker over the stone that opens it when tapped.
TEST(PlayFish, TheMarkerOfADeliveryThatGotReadyOnTheWorldMapOpensIt) {
    Player player(Account().Level(10).TutorialsDone().Recipe(1).Life(100).Coral(10));
    player.EnterTheField();
    OrderTheFirstRecipe(player);
    player.WaitUntil("the order", [&] { return TheStone()->ActiveState() == Actor::eState::Creation; });
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Expedition"); }, 60s);
    player.Tap("UIFieldRootPageWindow/Btn_Expedition");
    player.WaitUntil("the map's home button", [&] { return player.CanTap("UIWorldMapWindow/Home"); }, 20s);
    player.WaitUntil("the finished delivery", [&] { return UserHouse()->user_FishDeliveryData->isObject; }, 60s);
    player.Tap("UIWorldMapWindow/Home");
    player.WaitUntilGone("UIWorldMapWindow/Home");
    player.WaitUntil("the main screen", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Storage"); });
    const auto marker = TheStone()->GetNode()->GetComponentInChildren<CompleteRecipeScript>();
    ASSERT_TRUE(marker);
    TapTheFieldObject(player, marker->GetNode()->Find("Image"));
    player.WaitFor("UISummonWindow/Landscape/Name", 30s);
    EXPECT_EQ(player.server().Read(player.uid()).fishes_size(), 1);
    player.Tap("UISummonWindow/Landscape/Close");
    player.WaitUntil("the new fish", [&] { return FishOnTheField().size() == 1; });
}

}  // namespace
}  // namespace Testing
