#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/events/models/attendance_data_model.h"
#include "features/events/models/game_day.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/building_model.h"
#include "features/social/models/mail_data_model.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/support/field_steps.h"
#include "tests/support/player.h"
#include "tests/support/state_comparison.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

using namespace Game;
using namespace std::chrono_literals;

// The number that the money bar's counter shows, without its separators.
std::string Counter(Player& player, const std::string& name) {
    std::string shown = player.Text("UIUserDataWindow/" + name);
    std::erase_if(shown, [](char c) { return c < '0' || c > '9'; });
    return shown;
}

TEST(PlayData, TheMoneyBarShowsTheTotalsAndStorageHoldsStacks) {
    // Two full stacks of charts and a third one begun.
    const int stack = 99;
    Player player(Account().Level(5).TutorialsDone().Life(1234).Cash(56).AO(7890).Coral(321).Seaweed(45).Item(
        101, 2 * stack + 3));
    player.EnterTheField();
    ASSERT_EQ(GameConstant(eConstantType::Storage_Box_Max), stack);
    EXPECT_EQ(Counter(player, "Btn_Life"), "1234");
    EXPECT_EQ(Counter(player, "Btn_Cash"), "56");
    EXPECT_EQ(Counter(player, "Btn_AO"), "7890");
    EXPECT_EQ(Counter(player, "Btn_Coral"), "321");
    EXPECT_EQ(Counter(player, "Btn_Seaweed"), "45");
    player.Screenshot("money bar");
    player.Tap("UIUserDataWindow/Btn_Coral");
    player.WaitFor("UIToolTipPopupWindow", 5s);
    EXPECT_TRUE(player.Sees("Coral grows in your crop fields."));
    player.Screenshot("coral tooltip");

    std::vector<int> charts;
    for (const ItemConvertData& held : UserHouse()->GetConvertStoreData()) {
        if (held.tid == 101) charts.push_back(held.count);
    }
    EXPECT_THAT(charts, testing::ElementsAre(stack, stack, 3));
    EXPECT_EQ(UserHouse()->GetStoredProductCount(1), 0) << "currencies are not stored items";
}

TEST(PlayData, CollectedLifeFliesFromTheMiddleAndTheCounterRisesWhenItLands) {
    Player player(Account().Level(5).TutorialsDone().Life(100));
    player.EnterTheField();
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone).As<StoneEntity>();
    ASSERT_TRUE(stone);
    const auto hud = stone->HudPart().As<StoneHudPart>();
    ASSERT_TRUE(hud);
    player.WaitUntil("the life icon", [&] { return hud->isOpenHeartHud && hud->GetHudPGUI(); }, 60s);
    const auto icons = NN::Framework::GetGameSystem<UIAnimatedObjectSystem>();
    ASSERT_TRUE(icons);

    player.Tap(hud->GetHudPGUI()->IconBtn->GetNode());
    player.WaitUntil("the collected life", [&] { return UserAccount()->userLife > 100; });
    const int total = UserAccount()->userLife;
    EXPECT_EQ(player.server().Read(player.uid()).items().at(1), total);
    // The gain is on its way: the counter still shows the old total.
    EXPECT_TRUE(icons->isWorkAniObject());
    EXPECT_EQ(Counter(player, "Btn_Life"), "100");
    player.WaitUntil("the icons have landed", [&] { return !icons->isWorkAniObject(); }, 10s);
    player.WaitUntil("the new total", [&] { return Counter(player, "Btn_Life") == std::to_string(total); }, 5s);
}

Handle<StructureEntity> Structure(int typeID) {
    for (const auto& structure : FieldEntities()->EntitiesOf<StructureEntity>(eEntityType::Building)) {
        const auto model = structure->GetModel<BuildingModel>();
        if (model && model->buildingData && model->buildingData->typeID == typeID) return structure;
    }
    return nullptr;
}

TEST(PlayData, ShortOfLifeLeadsToTheShopAndShortOfAOFloatsANotice) {
    Player player(Account().Level(5).TutorialsDone().Life(10).AO(0).Coral(0));
    player.EnterTheField();
    // The sleeping coral field wakes for 40 Life.
    const auto field = Structure(1001);
    ASSERT_TRUE(field);
    ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Crop, static_cast<int>(field->uid()), true});
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitFor("UISystemPopup/Way0", 10s);
    EXPECT_TRUE(player.Sees("Not enough Life"));
    player.Screenshot("not enough life");
    player.Tap("UISystemPopup/Way0");
    player.WaitFor("UICashShopWindow/Tap_Cash", 10s);
    player.Tap("UICashShopWindow/Close");
    player.WaitUntilGone("UICashShopWindow");
    EXPECT_EQ(field->GetModel<BuildingModel>()->BuildingLevel(), 0);

    // The stone's next level asks for AO and Coral; the first one short is named.
    const auto stone = FieldEntities()->FindEntityByType(eEntityType::Stone);
    ASSERT_TRUE(stone);
    player.Wait(2s);
    const Platform::Vector3 point =
        Platform::Camera::Main()->WorldToScreenPoint(stone->GetNode()->Position() + Platform::Vector3(0, 1, 0));
    player.TapAt(Vector2{point.x, point.y});
    player.WaitFor("UIStoneHudWindow/Slot_Upgrade", 10s);
    player.Wait(1s);
    player.Tap("UIStoneHudWindow/Slot_Upgrade");
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the notice", [&] { return player.Sees("Not enough AO."); }, 5s);
    EXPECT_FALSE(player.IsShown("UISystemPopup"));
    EXPECT_EQ(player.server().Read(player.uid()).items().at(4), 0);
}

TEST(PlayData, AnUpgradeThatCrossesALevelHoldsTheScreenUntilTheLevelUpIsShown) {
    // Five points short of level 3; the coral field's second level pays ten.
    Player player(
        Account().Level(2, 30).TutorialsDone().StoneLevel(2).Building(1001, 1).AO(5000).Coral(5000).Life(5000));
    player.EnterTheField();
    const auto field = Structure(1001);
    ASSERT_TRUE(field);
    const auto input = NN::Framework::GetGameSystem<GameUserInputSystem>();
    ASSERT_TRUE(input);
    ShowWindow("UIBuildingWindow", {Define_UI::eMenu::Crop, static_cast<int>(field->uid()), true});
    player.WaitFor("UIBuildingWindow/Upgrade", 10s);
    player.Tap("UIBuildingWindow/Upgrade");
    player.WaitUntil("the upgrade", [&] { return UserAccount()->userLv == 3; }, 20s);
    EXPECT_FALSE(input->IsInteractableUI());
    EXPECT_EQ(UserAccount()->userExp, 5);
    // The Life spent counts down at once.
    ASSERT_LT(UserAccount()->userLife, 5000);
    player.WaitUntil(
        "the Life spent", [&] { return Counter(player, "Btn_Life") == std::to_string(UserAccount()->userLife); }, 1s);
    WaitForTheLevelUp(player, 20s);
    EXPECT_FALSE(UserAccount()->isLevelUp);
    player.Screenshot("level up");
    player.Tap("UILevelupPopup/Confirm");
    player.WaitUntilGone("UILevelupPopup");
    player.WaitUntil("the screen is free again", [&] { return input->IsInteractableUI(); }, 5s);
    EXPECT_EQ(player.server().Read(player.uid()).level(), 3);
}

TEST(PlayData, ABoughtBuffShowsItsIconAndRaisesLifeUntilItRunsOut) {
    // The shop's day of half a percent more Life.
    Player player(Account().Level(5).TutorialsDone().Buff(10));
    player.EnterTheField();
    EXPECT_TRUE(player.IsShown("UIUserDataWindow/ItemBuff"));
    EXPECT_FALSE(player.IsShown("UIUserDataWindow/EventBuff"));
    EXPECT_EQ(UserAccount()->GetLifeProductBuff(1000, eLifeBuffType::Buff), 5);
    player.Tap("UIUserDataWindow/ItemBuff");
    player.WaitFor("UIToolTipPopupWindow", 5s);
    player.Screenshot("buff");
    player.SkipTime(25h);
    player.WaitUntil("the icon goes", [&] { return !player.IsShown("UIUserDataWindow/ItemBuff"); }, 5s);
    EXPECT_EQ(UserAccount()->GetLifeProductBuff(1000, eLifeBuffType::Buff), 0);
}

TEST(PlayData, AdvertsComeBackOneAtATime) {
    Player player(Account().Level(5).TutorialsDone().AdViews(3));
    player.EnterTheField();
    const int before = UserAccount()->adCount;
    ASSERT_LT(before, GameConstant(eConstantType::AD_Max_Count));
    const auto interval = std::chrono::seconds(GameConstant(eConstantType::AD_Count_Charge_Time));
    player.SkipTime(interval + 1s);
    player.WaitUntil("one more advert", [&] { return UserAccount()->adCount == before + 1; }, 5s);
    // Only one for each interval, however long the wait.
    player.Wait(1s);
    EXPECT_EQ(UserAccount()->adCount, before + 1);
}

// The client learns the server's clock from a reply at the login, so its clock runs the few frames behind that the
// reply took. In those frames after the day's turn the server already answers for the new day: yesterday's calendar
// is done and the daily quests are drawn afresh, while the client still holds the old day's, as it does all day until
// it asks again.
TEST(PlayData, TheComparisonTakesTheDaysTurnByTheServersClock) {
    Player player(Account().Level(5).TutorialsDone().AttendanceDue());
    ComeBackToTheField(player);
    ASSERT_FALSE(UserDB()->m_cAttendanceDataModel->m_isCheckYesterday);
    player.ExpectInStep();
    constexpr int64_t kTicksPerHour = 36'000'000'000;
    const int64_t serverNow = Platform::Time::UtcNowTicks();
    const int64_t turn =
        GameDate(serverNow).Ticks() + (24 + GameConstant(eConstantType::Contents_Refresh_Time)) * kTicksPerHour;
    // To the turn on the server's clock, and a frame on.
    Platform::Time::SkipVirtualClock(turn - serverNow);
    player.Step(1);
    ASSERT_LT(ServerNow(), turn) << "the client's clock is not behind the server's";
    for (const Divergence& divergence : CompareWithServer(player.server(), player.uid())) {
        ADD_FAILURE() << divergence.Text();
    }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

// Each way in which a reply handler might leave the client's copy wrong is named by the field that it changed, with
// both values; put back, the two sides agree again.
TEST(PlayData, TheComparisonWithTheServerNamesTheFieldInWhichTheClientDiffers) {
    constexpr int kShell = 201;
    Player player(Account().Level(5).TutorialsDone().Fish(101, 2).Recipe(1).Item(kShell, 3));
    player.EnterTheField();
    ASSERT_TRUE(CompareWithServer(player.server(), player.uid()).empty());
    const auto house = UserHouse();
    const auto account = UserAccount();
    const struct {
        const char* start;
        const char* end;
        std::function<void(int)> change;  // by this much
    } cases[] = {
        {"Account_Info/Coral", "", [&](int by) { account->userCoral += by; }},
        {"Account_Info/Level", "", [&](int by) { account->userLv += by; }},
        {"Fish_List/Fishes[FishUID=", "]/GrowthLevel",
         [&](int by) { house->user_FishDataList.at(0)->GrowthLevel += by; }},
        {"Fish_List/Recipes[RecipeID=1]/Count", "", [&](int by) { house->GetRecipe(1)->recipeCount += by; }},
        {"Items/Items[ItemID=201]/Stack", "",
         [&](int by) { house->user_Stored_Product_List.Set(kShell, house->GetStoredProductCount(kShell) + by); }},
        {"Building_List/Buildings[BuildingUID=", "]/Level",
         [&](int by) {
             for (const auto& [uid, building] : UserMap()->buildings_Dic) {
                 building->level += by;
                 break;
             }
         }},
    };
    for (const auto& tampered : cases) {
        SCOPED_TRACE(tampered.start);
        tampered.change(1);
        // A level also changes the achievement that reads it.
        const std::vector<Divergence> found = CompareWithServer(player.server(), player.uid());
        const auto named = std::ranges::find_if(found, [&](const Divergence& divergence) {
            return divergence.path.starts_with(tampered.start) && divergence.path.ends_with(tampered.end);
        });
        ASSERT_NE(named, found.end()) << (found.empty() ? "nothing found" : found.front().Text());
        EXPECT_NE(named->client, named->server);
        tampered.change(-1);
    }
    EXPECT_TRUE(CompareWithServer(player.server(), player.uid()).empty());

    // A purchase counter and a mail past their time are what the server forgets as it lists them.
    const int64_t past = ServerNow() - 1;
    auto counter = MakeRef<CommonLib::Protocol::ProductCount>();
    counter->set_shopid(1002);
    counter->set_resettime(past);
    counter->set_purchasecount(1);
    account->netShopDataDic.Set(1002, counter);
    auto mail = MakeRef<MailInfo>();
    mail->m_nID = 77;
    mail->m_lDeleteTime = past;
    UserDB()->m_cMailModel->m_dicMails.Set(77, mail);
    EXPECT_TRUE(CompareWithServer(player.server(), player.uid()).empty());
    // Not yet past it, they would be the client's alone.
    counter->set_resettime(past + 10'000'000);
    mail->m_lDeleteTime = past + 10'000'000;
    EXPECT_EQ(CompareWithServer(player.server(), player.uid()).size(), 2u);
    account->RemoveNetData(1002);
    UserDB()->m_cMailModel->RemoveMail(77);
}

}  // namespace
}  // namespace Testing
