/*
 * Hands a bot the id of a fish that is no longer there, runs the pickup by hand, and checks that
 * the callback has run, the list is empty and no packet is being sent.
 */
#include <gtest/gtest.h>

#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/school/school_bots.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace Game;

TEST(SchoolBots, ABotLeftWithOnlySoldFishReportsNothingAndTheCallerGoesOnAtOnce) {
    Player player(Account().Level(5).TutorialsDone().Fish(101, 3).Building(7002));
    player.EnterTheField();
    const auto entities = FieldEntities();
    ASSERT_TRUE(entities);
    player.WaitUntil("the bot", [&] { return !entities->EntitiesOf<FishBotEntity>(eEntityType::FishBot).empty(); });
    const auto bot = entities->EntitiesOf<FishBotEntity>(eEntityType::FishBot).front()->botModel();
    // Packets from entering the field have to be gone first, or the last check could see one of
    // them.
    player.WaitUntil("a quiet queue", [&] { return player.IsSettled(); });

    // The bot took the AO of a fish that the player has sold since.
    constexpr int kSoldFish = 987654;
    bot->AcquireFishList = {kSoldFish};
    static bool isDone;
    // Set apart from the declaration, since a static is initialized only once and a repeated run
    // in the same process would find it true.
    isDone = false;
    Framework::GetGameSystem<SchoolBotSystem>()->AutoAcquireAO(false, [] { isDone = true; });
    EXPECT_TRUE(isDone);
    EXPECT_TRUE(bot->AcquireFishList.empty());
    EXPECT_FALSE(GameNetworkSystem::Get()->GetCurrentSendPacket());
}

}  // namespace
}  // namespace Testing
