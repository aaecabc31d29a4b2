#include <gmock/gmock.h>

#include "bootstrap/account/social_handler.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/environment/pollution/pollution_entity.h"
#include "features/environment/pollution/pollution_hud_part.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_hud_part.h"
#include "features/fish/school/school_bots.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "features/social/models/community_data_model.h"
#include "features/social/profile/ui_profile_pic.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/scene/map_region_obj.h"
#include "framework/core/framework.h"
#include "platform/canvas/canvas.h"
#include "platform/core/screen.h"
#include "platform/scene/layers.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "server/model/user.h"
#include "tests/play/social_journey.h"
#include "tests/support/field_steps.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Testing {
namespace {

using namespace Game;

bool AtHome() {
    return CommunitySystem::Get()->IsMyField();
}

int Count(const Handle<GameEntitySystem>& entities, eEntityType kind) {
    return entities->FindEntityGroup(kind).container.count();
}

// Visits the ranked reef of that name from the ranking list.
void VisitFromTheRanking(Player& player, const std::string& name) {
    player.Tap("UIFieldRootPageWindow/Btn_Rank");
    player.WaitUntil("the window has opened", [&] { return player.CanTap("UIRankingWindow/Rewards"); });
    for (int i = 0;; ++i) {
        const std::string line = "UIRankingWindow/DecoList/RankLine[" + std::to_string(i) + "]";
        if (player.Text(line + "/Name") == name) {
            player.Tap(line + "/Visit");
            break;
        }
    }
    player.WaitUntil("the friend's field", [&] { return !AtHome(); });
    player.WaitFor("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
}

// Visits the reef of that name from the ranking list and waits for its pollutants; gives the first of them.
Handle<PollutionEntity> VisitAPollutant(Player& player, const std::string& name) {
    VisitFromTheRanking(player, name);
    const Handle<FriendEntitySystem> visited = FriendEntitySystem::Get();
    player.WaitUntil("the friend's pollutants", [&] { return Count(visited, eEntityType::Pollution) > 0; });
    return visited->EntitiesOf<PollutionEntity>(eEntityType::Pollution).front();
}

// Taps the pollutant and then its cleaning button.
void StartCleaning(Player& player, const Handle<PollutionEntity>& pollutant) {
    TapTheFieldObject(player, pollutant->GetNode());
    player.WaitFor("UIStoneHudWindow/Slot_Delete");
    player.Tap("UIStoneHudWindow/Slot_Delete");
}

TEST(PlaySocial, OnAVisitThePlayerCleansForARewardAndLikesTheFieldOnce) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5).Friend(kMarinaBay));
    player.EnterTheField();
    const auto pollutant = VisitAPollutant(player, "Marina Bay");
    const int node = pollutant->pollutionModel()->NodeID();
    const int helps = PollutionSystem::Get()->CleanHelpCount();
    const int points = PollutionSystem::Get()->NetCleanInfo()->cleanpoint();
    StartCleaning(player, pollutant);
    player.WaitFor("UIItemresultWindow");
    EXPECT_EQ(PollutionSystem::Get()->CleanHelpCount(), helps - 1);
    EXPECT_GT(PollutionSystem::Get()->NetCleanInfo()->cleanpoint(), points);
    EXPECT_EQ(PollutionSystem::Get()->GetFriendCleanData(node)->frienduid(), player.uid());
    player.WaitUntil("the rewards are seen", [&] {
        if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
        return !player.IsShown("UIItemresultWindow");
    });

    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_Like");
    player.WaitFor("UIThumbsWindow/GoodDeco");
    EXPECT_EQ(player.Text("UIThumbsWindow/Healing/Count"), "3");
    player.Tap("UIThumbsWindow/GoodDeco");
    player.WaitUntil("the like", [&] { return player.Text("UIThumbsWindow/GoodDeco/Count") == "1"; });
    player.Screenshot("UIThumbsWindow-liked");
    EXPECT_TRUE(player.IsShown("UIThumbsWindow/Wait"));
    EXPECT_EQ(player.Text("UIFieldRootPageWindow/VisitButtons/Btn_Like/Count"), "1/10");
    // A second like for the same field waits for tomorrow.
    player.Tap("UIThumbsWindow/FishLovely");
    EXPECT_TRUE(player.Sees("You have liked this reef today."));
    EXPECT_EQ(player.Text("UIThumbsWindow/FishLovely/Count"), "7");
    player.Tap("UIThumbsWindow/Close");
    player.WaitUntilGone("UIThumbsWindow");
}

// Cleaned on a friend's reef, the litter stays for its owner to collect, and its bubble shows the player's own picture
// in the player's frame; tapped again, it tells that it has been cleaned.
void CleanAFriendsLitterAndLookAtIt(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5).Friend(kMarinaBay));
    player.EnterTheField();
    const auto pollutant = VisitAPollutant(player, "Marina Bay");
    StartCleaning(player, pollutant);
    player.WaitFor("UIItemresultWindow");
    player.WaitUntil("the rewards are seen", [&] {
        if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
        return !player.IsShown("UIItemresultWindow");
    });
    player.Wait(1s);
    ASSERT_TRUE(pollutant);
    const auto widget = pollutant->pollutionHudPart()->Gethud_inhudpart();
    ASSERT_TRUE(widget && widget->Event_Image && widget->ProfileBG_Image);
    const Handle<Node> picture = widget->Event_Image->GetNode();
    const Handle<Node> frame = widget->ProfileBG_Image->GetNode();
    ASSERT_TRUE(picture->IsActiveInHierarchy() && frame->IsActiveInHierarchy());
    EXPECT_EQ(widget->Event_Image->GetSprite(), ProfilePictureSprite(UserAccount()->profileID));
    // Drawn over the frame, and inside it.
    EXPECT_GT(picture->SiblingIndex(), frame->SiblingIndex());
    const Platform::Rect inside = Platform::Canvas::ScreenBounds(picture);
    const Platform::Rect around = Platform::Canvas::ScreenBounds(frame);
    EXPECT_TRUE(around.Contains(inside.Min()) && around.Contains(inside.Max()));
    EXPECT_GT(inside.width, around.width / 2);
    player.Screenshot("the cleaned litter");

    TapTheFieldObject(player, pollutant->GetNode());
    EXPECT_TRUE(player.Sees("That has already been cleaned up."));
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow"));
}

TEST(PlaySocial, AFriendsLitterThatThePlayerCleanedShowsThePlayersPicture) {
    CleanAFriendsLitterAndLookAtIt(1280, 720);
}

TEST(PlaySocial, AFriendsLitterThatThePlayerCleanedShowsThePlayersPictureOnAPhonesScreen) {
    CleanAFriendsLitterAndLookAtIt(2340, 1080);
}

// Whether the pollutant's bubble stands on the screen.
bool ShowsItsBubble(const Handle<PollutionEntity>& pollutant) {
    const auto widget = pollutant->pollutionHudPart()->Gethud_inhudpart();
    return widget && widget->Event_Image && widget->Event_Image->GetNode()->IsActiveInHierarchy() &&
           Platform::Canvas::ScreenBounds(widget->Event_Image->GetNode()).width > 0;
}

// A new player on the field opens Friends at its suggestions.
void OpenTheSuggestions(Player& player) {
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitUntil("the friends window", [&] { return player.CanTap("UICommunityWindow/Tab_Recommended"); });
    player.Tap("UICommunityWindow/Tab_Recommended");
}

// A new player finds a suggested reef under Friends. Its litter is there to be seen only, without a bubble, and a tap
// on it does nothing. Made a friend from the reef's card, every pile gets its bubble and can be cleaned, and then
// shows the player's own picture and says that it has been cleaned.
void CleanASuggestedReefOnceItIsAFriends(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().TutorialsDone());
    OpenTheSuggestions(player);
    player.WaitUntil("the suggestions", [&] { return player.Sees("Marina Bay"); });
    for (int i = 0;; ++i) {
        const std::string cell = "UICommunityWindow/RecPage/FriendCell[" + std::to_string(i) + "]";
        if (player.Text(cell + "/Name") == "Marina Bay") {
            player.Tap(cell + "/Pic");
            break;
        }
    }
    player.WaitUntil("the reef's card", [&] {
        return player.IsShown("UIFriendProfileWindow/WorldName") &&
               player.Text("UIFriendProfileWindow/WorldName") == "Marina Bay";
    });
    player.Tap("UIFriendProfileWindow/Visit");
    player.WaitUntil("the reef", [&] { return !AtHome(); });
    const Handle<FriendEntitySystem> visited = FriendEntitySystem::Get();
    player.WaitUntil("the reef's litter", [&] { return Count(visited, eEntityType::Pollution) > 0; });
    player.WaitUntilGone("UIFriendLoadingWindow");
    player.Wait(1s);
    EXPECT_EQ(player.Text("UIFieldRootPageWindow/VisitButtons/Host/WorldName"), "Marina Bay");
    const auto litter = visited->EntitiesOf<PollutionEntity>(eEntityType::Pollution);
    for (const auto& pile : litter) EXPECT_FALSE(ShowsItsBubble(pile));
    player.Screenshot("a suggested reef");
    TapTheFieldObject(player, litter.front()->GetNode());
    player.Wait(2s);
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow"));

    player.Tap("UIFieldRootPageWindow/VisitButtons/Host/AddFriend");
    player.WaitUntilGone("UIFieldRootPageWindow/VisitButtons/Host/AddFriend");
    EXPECT_EQ(player.server().Read(player.uid()).social().friends_size(), 1);
    for (const auto& pile : litter) EXPECT_TRUE(ShowsItsBubble(pile));
    player.Screenshot("a friend's reef");

    const Handle<PollutionEntity> pile = litter.front();
    const int helps = PollutionSystem::Get()->CleanHelpCount();
    StartCleaning(player, pile);
    player.WaitFor("UIItemresultWindow");
    player.WaitUntil("the rewards are seen", [&] {
        if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
        return !player.IsShown("UIItemresultWindow");
    });
    player.Wait(1s);
    EXPECT_EQ(PollutionSystem::Get()->CleanHelpCount(), helps - 1);
    ASSERT_TRUE(pile);
    ASSERT_TRUE(ShowsItsBubble(pile));
    EXPECT_EQ(pile->pollutionHudPart()->Gethud_inhudpart()->Event_Image->GetSprite(),
              ProfilePictureSprite(UserAccount()->profileID));
    player.Screenshot("the friend's cleaned litter");
    TapTheFieldObject(player, pile->GetNode());
    EXPECT_TRUE(player.Sees("That has already been cleaned up."));
    EXPECT_FALSE(player.IsShown("UIStoneHudWindow"));
    player.ExpectInStep();
}

TEST(PlaySocial, ASuggestedReefsLitterIsCleanedOnceTheReefIsAFriends) {
    CleanASuggestedReefOnceItIsAFriends(1280, 720);
}

TEST(PlaySocial, ASuggestedReefsLitterIsCleanedOnceTheReefIsAFriendsOnAPhonesScreen) {
    CleanASuggestedReefOnceItIsAFriends(2340, 1080);
}

// A new player adds a suggested player with the plus, and at once taps beside it, where a friend's row has its house,
// to go there. The row has left the suggestions and the next player's row lies under the finger, but a suggested row
// has no house: the tap takes the player to no stranger's reef and opens nothing. The new friend is under Friends, and
// its house there goes to the new friend's reef.
void AddASuggestedPlayerAndTapBesideThePlusAtOnce(int width, int height) {
    Platform::Screen::SetSize(width, height);
    Player player(Account().TutorialsDone());
    OpenTheSuggestions(player);
    const std::string row = "UICommunityWindow/RecPage/FriendCell";
    player.WaitUntil("the suggestions", [&] { return player.CanTap(row + "[1]/Add"); });
    const std::string added = player.Text(row + "[0]/Name");
    // One button and the gap between two buttons to the left of the plus.
    const Platform::Rect plus = Platform::Canvas::ScreenBounds(player.Find(row + "[0]/Add"));
    const Vector2 beside = plus.Center() - Vector2(plus.width * 92 / 80, 0);
    player.Tap(row + "[0]/Add");
    player.WaitUntil("the new friend", [&] { return player.server().Read(player.uid()).social().friends_size() == 1; });
    player.WaitUntil("the row has gone", [&] { return player.Text(row + "[0]/Name") != added; });
    const std::string next = player.Text(row + "[0]/Name");
    EXPECT_FALSE(player.Sees(added));

    player.TapAt(beside);
    player.Wait(2s);
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(player.IsShown("UIFriendLoadingWindow"));
    EXPECT_FALSE(player.IsShown("UIFriendProfileWindow"));
    EXPECT_TRUE(player.Sees(next));
    player.Screenshot("the suggestions after a plus and a tap beside it");

    player.Tap("UICommunityWindow/Tab_Friends");
    player.WaitUntil("the new friend's row", [&] { return player.Sees(added); });
    player.Tap("UICommunityWindow/ListPage/FriendCell[0]/Visit");
    player.WaitUntil("the new friend's reef", [&] { return !AtHome(); });
    player.WaitUntilGone("UIFriendLoadingWindow");
    EXPECT_EQ(player.Text("UIFieldRootPageWindow/VisitButtons/Host/WorldName"), added);
    player.ExpectInStep();
}

TEST(PlaySocial, ATapBesideASuggestedPlayersPlusRightAfterItGoesToNoStrangersReef) {
    AddASuggestedPlayerAndTapBesideThePlusAtOnce(1280, 720);
}

TEST(PlaySocial, ATapBesideASuggestedPlayersPlusRightAfterItGoesToNoStrangersReefOnAPhonesScreen) {
    AddASuggestedPlayerAndTapBesideThePlusAtOnce(2340, 1080);
}

void SeeTheRewards(Player& player) {
    player.WaitFor("UIItemresultWindow");
    player.WaitUntil("the rewards are seen", [&] {
        if (player.CanTap("UIItemresultWindow/Next")) player.Tap("UIItemresultWindow/Next");
        return !player.IsShown("UIItemresultWindow");
    });
}

// Taps the first of the visited reef's pollutants that nobody has cleaned yet, and then its cleaning button.
void CleanALitterNobodyCleaned(Player& player) {
    const Handle<FriendEntitySystem> visited = FriendEntitySystem::Get();
    for (const auto& pollutant : visited->EntitiesOf<PollutionEntity>(eEntityType::Pollution)) {
        const auto* record = PollutionSystem::Get()->GetFriendCleanData(pollutant->pollutionModel()->NodeID());
        if (record && record->frienduid() != 0) continue;
        TapTheFieldObject(player, pollutant->GetNode());
        player.WaitFor("UIStoneHudWindow/Slot_Delete");
        player.Tap("UIStoneHudWindow/Slot_Delete");
        return;
    }
    ADD_FAILURE() << "every pollutant of the reef has been cleaned";
}

// A help spent on a friend's reef comes back on the client's clock while the player stays there, and the server is not
// asked again until the day has turned. It then counts the help back, and the full count keeps the time of the help's
// return, as the client's does, not that of the asking. On the next visit the player is given the next help.
TEST(PlaySocial, AHelpSpentOnAFriendsReefIsBackAfterTheDaysTurnAndTheNextIsGiven) {
    Player player(Account().Level(5).TutorialsDone().Friend(kMarinaBay));
    player.EnterTheField();
    VisitAPollutant(player, "Marina Bay");
    CleanALitterNobodyCleaned(player);
    SeeTheRewards(player);
    player.SkipTime(10min);
    player.Wait(1s);
    player.SkipTime(26h);
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [&] { return AtHome() && !player.IsShown("UIFieldRootPageWindow/VisitButtons"); });
    player.WaitUntil("the own buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Rank"); });
    player.ExpectInStep();
    VisitAPollutant(player, "Marina Bay");
    CleanALitterNobodyCleaned(player);
    EXPECT_FALSE(player.Sees("You have no cleaning helps left."));
    SeeTheRewards(player);
    EXPECT_EQ(PollutionSystem::Get()->CleanHelpCount(), player.server().Read(player.uid()).cleaning().helps());
}

TEST(PlaySocial, AVisitShowsTheFriendsFieldAndTheWayHomeBringsBackTheOwnOne) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5).Fish(101));
    player.EnterTheField();
    const Handle<GameEntitySystem> home = FieldEntities();
    const int homeFish = Count(home, eEntityType::Fish);
    const int homeBuildings = Count(home, eEntityType::Building);
    ASSERT_GT(homeFish, 0);

    VisitFromTheRanking(player, "Kelp Hollow");
    player.WaitUntilGone("UIRankingWindow");
    EXPECT_EQ(player.Text("UIFieldRootPageWindow/VisitButtons/Host/WorldName"), "Kelp Hollow");
    const Handle<FriendEntitySystem> visited = FriendEntitySystem::Get();
    player.WaitUntil("the friend's fish", [&] { return Count(visited, eEntityType::Fish) == 6; });
    EXPECT_GE(Count(visited, eEntityType::Building), 4);
    EXPECT_EQ(Count(visited, eEntityType::Stone), 1);
    player.WaitUntil("the friend's pollutants", [&] { return Count(visited, eEntityType::Pollution) > 0; });
    player.WaitUntilGone("UIFriendLoadingWindow");
    player.Screenshot("friend-field");
    // The own field is only hidden meanwhile.
    EXPECT_EQ(Count(home, eEntityType::Fish), homeFish);
    // The friend's reef shows the areas that the friend has opened, which the player has not.
    const auto secondArea = MapExpandManager::Get()->GetRegionObj(2)->targetMapObject;
    EXPECT_EQ(secondArea->Layer(), Platform::Layers::NameToLayer("Terrain"));
    // The friend's card stands clear of the player's own counters, with a little water between.
    Platform::Rect card = Platform::Canvas::ScreenBounds(player.Find("UIFieldRootPageWindow/VisitButtons/Host"));
    card.height += 10;
    for (const char* counter : {"Btn_Life", "Btn_Cash", "Btn_AO", "Btn_Coral", "Btn_Seaweed", "Exp", "Btn_Air"}) {
        const auto node = player.Find(std::string("UIUserDataWindow/") + counter);
        EXPECT_FALSE(Platform::Canvas::ScreenBounds(node).Overlaps(card)) << counter;
    }

    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [&] { return AtHome() && !player.IsShown("UIFieldRootPageWindow/VisitButtons"); });
    player.WaitUntil("the friend's field is gone", [&] { return Count(visited, eEntityType::Fish) == 0; });
    EXPECT_EQ(Count(home, eEntityType::Fish), homeFish);
    EXPECT_EQ(Count(home, eEntityType::Building), homeBuildings);
    EXPECT_EQ(secondArea->Layer(), Platform::Layers::NameToLayer("LockTerrain"));
    player.WaitUntil("the own buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); });
}

// Straight from one friend's reef to another's, through the friends at the bottom of the visit: the reef left
// behind takes its school zones with it, where each such visit used to leave one more set of them under the field.
TEST(PlaySocial, AVisitStraightFromAnotherLeavesNoneOfTheFirstReefsSchoolZones) {
    Player player(Account().Level(5).TutorialsDone().Friend(kKelpHollow).Friend(kMarinaBay));
    player.EnterTheField();
    player.Tap("UIFieldRootPageWindow/Btn_Friend");
    player.WaitFor("UICommunityWindow/ListPage/FriendCell/Visit");
    player.Tap("UICommunityWindow/ListPage/FriendCell[0]/Visit");
    player.WaitUntil("the friend's field", [&] { return !AtHome(); });
    player.WaitUntilGone("UIFriendLoadingWindow", 20s);
    const Handle<FriendEntitySystem> visited = FriendEntitySystem::Get();
    const uint64_t first = CommunitySystem::Get()->currWorldGameUID;
    const int zones = Count(visited, eEntityType::FishSchoolZone);
    ASSERT_GT(zones, 0);

    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_Friends");
    const std::string list = "UIFieldRootPageWindow/VisitButtons/FriendDrawer/Friends/List/FriendCell";
    player.WaitFor(list);
    const std::string other = first == kKelpHollow ? "Marina Bay" : "Kelp Hollow";
    for (int i = 0;; ++i) {
        const std::string cell = list + "[" + std::to_string(i) + "]";
        if (player.Text(cell + "/Name") != other) continue;
        player.Tap(cell + "/box/button");
        break;
    }
    player.WaitFor("UIFriendProfileWindow/Visit");
    player.Tap("UIFriendProfileWindow/Visit");
    player.WaitUntil("the other friend's field", [&] { return CommunitySystem::Get()->currWorldGameUID != first; });
    player.WaitUntilGone("UIFriendLoadingWindow", 20s);
    player.WaitUntil("the other friend's fish", [&] { return Count(visited, eEntityType::Fish) > 0; });
    player.Wait(1s);

    EXPECT_EQ(Count(visited, eEntityType::FishSchoolZone), zones);
    const auto left = visited->fishSchoolZoneEntityAttachNode->GetComponentsInChildren<FishSchoolZoneEntity>(true);
    EXPECT_EQ(std::ssize(left), zones) << "school zones under the friend's field";
    for (const auto& zone : left) {
        EXPECT_TRUE(visited->FindEntity<FishSchoolZoneEntity>(eEntityType::FishSchoolZone, zone->uid()))
            << zone->GetNode()->Name() << " belongs to the reef left behind";
    }
    player.Screenshot("friend-field-after-another");
    player.ExpectInStep();
}

TEST(PlaySocial, BackHomeTheBotsStillCollect) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5).Fish(101, 3).Building(7002));
    player.EnterTheField();
    const Handle<GameEntitySystem> home = FieldEntities();
    player.WaitUntil("the bot", [&] { return Count(home, eEntityType::FishBot) > 0; });
    VisitFromTheRanking(player, "Lantern Deep");
    EXPECT_TRUE(Framework::GetGameSystem<SchoolBotSystem>()->botList.empty());
    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [&] { return AtHome() && !player.IsShown("UIFieldRootPageWindow/VisitButtons"); });
    player.WaitUntil("the bots again", [&] { return !Framework::GetGameSystem<SchoolBotSystem>()->botList.empty(); });
    const int before = player.server().Read(player.uid()).items().at(4);
    player.WaitUntil(
        "the AO reported", [&] { return player.server().Read(player.uid()).items().at(4) > before; }, 120s);
}

// A window that leaves during a visit, such as the recipes opened from the shop's recipe piece, does not bring back
// the own field's icons: a tap on one would go to the server for a fish that is not there to hear the answer. Back
// home, the fish's touch grows it.
TEST(PlaySocial, DuringAVisitTheOwnFishIconsStayAwayAndBackHomeATouchGrowsTheFish) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5).Fish(101).AO(1000));
    player.EnterTheField();
    const auto fish = FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish).front();
    const auto hud = fish->HudPart().As<FishHudPart>();
    player.WaitUntil("the touch icon", [&] { return hud->currState == FishHudPart::eFishHudState::HappyTime; }, 60s);
    const Handle<Platform::Node> icons = Framework::GetGameSystem<HudSystem>()->uiRoot;

    VisitFromTheRanking(player, "Kelp Hollow");
    player.WaitUntilGone("UIFriendLoadingWindow");
    EXPECT_FALSE(icons->IsActiveSelf());
    player.Tap("UIUserDataWindow/Btn_Shop");
    player.WaitFor("UICashShopWindow/Tap_Random");
    player.Tap("UICashShopWindow/Tap_Random");
    player.WaitUntil("the offers", [&] { return player.Sees("Recipe piece"); });
    player.Tap("UICashShopWindow/Randoms/Content/GoodsCell[2]/Body/Icon/Info");
    player.WaitFor("UIInfoPopupWindow/RecipePage/Navigator/Cell[0]");
    player.Tap("UIInfoPopupWindow/RecipePage/Navigator/Cell[0]");
    player.WaitFor("UIObjectManageFishWindow/Close");
    player.Tap("UIObjectManageFishWindow/Close");
    player.WaitUntilGone("UIObjectManageFishWindow");
    player.Wait(1s);
    EXPECT_FALSE(icons->IsActiveSelf());

    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [&] { return AtHome() && !player.IsShown("UIFieldRootPageWindow/VisitButtons"); });
    player.WaitUntil("the own icons", [&] { return icons->IsActiveSelf() && hud->GetHudPGUI(); });
    player.Tap(hud->GetHudPGUI()->IconBtn->GetNode());
    const auto model = fish->GetFishModel();
    player.WaitUntil("the touch", [&] { return model->GrowthExp == 1; });
    EXPECT_EQ(UserHouse()->GetFishData(model->fishuID)->GrowthExp, 1);
}

// The gateway's own part of a visit: a refusal below status 400 that its packet turns into a refresh and a notice.
TEST(PlayNet, AFriendsPollutantThatSomebodyElseCleanedMeanwhileRefreshesTheFieldWithANotice) {
    Player player(Account().Level(5).TutorialsDone().Friend(kMarinaBay));
    player.EnterTheField();
    const auto pollutant = VisitAPollutant(player, "Marina Bay");
    const int node = pollutant->pollutionModel()->NodeID();
    player.server().WithUser(kMarinaBay, [node](Server::User& friendsReef) {
        for (auto& random : *friendsReef.save.mutable_cleaning()->mutable_random_nodes()) {
            if (random.nodeid() == node) random.set_frienduid(kKelpHollow);
        }
    });
    const int helps = PollutionSystem::Get()->CleanHelpCount();

    StartCleaning(player, pollutant);
    player.WaitUntil("the notice", [&] { return player.Sees("That has already been cleaned up."); }, 20s);
    player.Wait(1s);
    player.Screenshot("somebody else cleaned");
    const auto requests = player.server().Requests();
    const auto clean = std::ranges::find(requests, CommonLib::Protocol::ProtocolType::Friend_Clean);
    ASSERT_NE(clean, requests.end());
    EXPECT_NE(std::find(clean, requests.end(), CommonLib::Protocol::ProtocolType::Friend_Clean_Create), requests.end());
    EXPECT_EQ(PollutionSystem::Get()->CleanHelpCount(), helps);
    player.TapText("OK");
    player.WaitUntilGone("UIOneButtonSystemPopup");
    EXPECT_FALSE(AtHome());
}

}  // namespace
}  // namespace Testing
