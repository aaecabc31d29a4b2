#include <gmock/gmock.h>

#include "bootstrap/account/social_handler.h"
#include "features/social/community/community_system.h"
#include "features/social/friend_field/friend_entity_system.h"
#include "field/entities/registry/game_entity_system.h"
#include "server/local_server.h"
#include "server/model/save.pb.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace Game;

void EnterTheField(Player& player) {
    player.WaitFor("UITitleTouchStartWindow/Touch", 60s);
    player.Tap("UITitleTouchStartWindow/Touch");
    player.WaitUntil("the main buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); }, 60s);
}

bool AtHome() {
    return CommunitySystem::Get()->IsMyField();
}

int Count(const Handle<GameEntitySystem>& entities, eEntityType kind) {
    return entities->FindEntityGroup(kind).container.Count();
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

TEST(PlaySocial, AVisitShowsTheFriendsFieldAndTheWayHomeBringsBackTheOwnOne) {
    Player player(Account().Level(5).TutorialsDone().Decoration(5001, 3, 0, -5).Fish(101));
    EnterTheField(player);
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
    // The own field is only hidden meanwhile.
    EXPECT_EQ(Count(home, eEntityType::Fish), homeFish);

    player.Tap("UIFieldRootPageWindow/VisitButtons/Btn_MyHome");
    player.WaitUntil("home", [&] { return AtHome() && !player.IsShown("UIFieldRootPageWindow/VisitButtons"); });
    player.WaitUntil("the friend's field is gone", [&] { return Count(visited, eEntityType::Fish) == 0; });
    EXPECT_EQ(Count(home, eEntityType::Fish), homeFish);
    EXPECT_EQ(Count(home, eEntityType::Building), homeBuildings);
    player.WaitUntil("the own buttons", [&] { return player.CanTap("UIFieldRootPageWindow/Btn_Touchlock"); });
}

}  // namespace
}  // namespace Testing
