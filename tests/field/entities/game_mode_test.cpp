/*
 * Checks how a game mode is built, refused and reset, and how the models around it keep their
 * values. The mode system's build runs as a routine: it puts the model into the database, makes a
 * core for a model of the right class and reports through a result object that the caller passes
 * in. The later tests need no field and use the world and loading user models directly.
 */
#include <gmock/gmock.h>

#include "data/player/system_databases.h"
#include "features/production/models/building_model.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_mode_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/map/models/game_mode_map_info_model.h"
#include "platform/core/error.h"
#include "platform/core/log.h"
#include "tests/field/entities/entity_fixture.h"

namespace Game {
namespace {

using testing::SizeIs;

class GameModes : public EntityFixture {
protected:
    GameModes() {
        // The system is already there, because the member initializer below runs before this body.
        modes->Startup();
        const auto entities = Framework::MakeMonoGameSystem<GameEntitySystem>(false);
        const auto root = GO::MakeSceneNode("Root");
        // One node serves as all six attach nodes, since these tests do not look at where an
        // entity hangs.
        entities->Startup(root, root, root, root, root, root);
        entities->Initialize();
    }

    // Runs a build on the system's node, as the loading system does, and gives its result.
    Ref<ResponseResult> Build(const Ref<GameModeModel>& model) {
        const auto result = MakeRef<ResponseResult>();
        // The routine shares the result with the caller, so the steps must pass before the result
        // says anything.
        modes->StartRoutine(modes->Build(model, {}, result));
        Step(3);
        return result;
    }

    Handle<GameModeSystem> modes = AddGameSystem<GameModeSystem>();
};

TEST_F(GameModes, AModelOfAnotherKindIsRefusedAndLeavesTheResultEmpty) {
    const auto plain = MakeRef<GameModeModel>();
    plain->Startup(1);
    EXPECT_FALSE(Build(plain)->IsSignedResult());
    EXPECT_FALSE(modes->currentCore);
    // The database holds the model all the same.
    EXPECT_EQ(Framework::GetGameDatabase<GameSystemDatabase>()->gameModeModel, plain);
}

TEST_F(GameModes, ASecondBuildIsRefusedWhileTheFirstCoreRuns) {
    const auto home = MakeRef<DEZGameModeModel>();
    home->Startup(1);
    // No step follows: the core has to stand as soon as StartRoutine returns, so that the second
    // build meets it.
    modes->StartRoutine(modes->Build(home, {}, MakeRef<ResponseResult>()));
    const auto first = modes->GetCore<NerovaGameModeCore>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->modeModel, home);

    EXPECT_FALSE(Build(home)->IsSignedResult());
    // The refusal logs one fault and leaves the running core in place; only the reset below drops
    // it.
    EXPECT_THAT(Log::TakeFaults(), SizeIs(1));
    EXPECT_EQ(modes->GetCore<NerovaGameModeCore>(), first);
    modes->Reset();
    EXPECT_FALSE(modes->currentCore);
}

// The mode, rule and map come from the row; a model whose row is missing has no mode to give, and says so.
TEST_F(GameModes, AModelReadsItsModeRuleAndMapFromItsRowAndNothingWithoutOne) {
    const auto visit = MakeRef<DEZGameModeModel>();
    visit->Startup(2);
    EXPECT_EQ(visit->gameMode(), eGameMode::Village);
    EXPECT_EQ(visit->gameModeRule(), eGameModeRule::FRIEND);
    EXPECT_EQ(visit->mapID(), 1);

    const auto missing = MakeRef<GameModeModel>();
    // Starting with an id that has no row does not throw. The error comes later, from the getters
    // that need the row.
    missing->Startup(99);
    EXPECT_FALSE(missing->gameModeData);
    EXPECT_THROW(missing->gameMode(), Platform::Error);
    EXPECT_THROW(missing->gameModeRule(), Platform::Error);
    EXPECT_THROW(missing->mapID(), Platform::Error);
}

TEST(WorldModel, AResetKeepsTheStartPositionsAndEmptiesTheLists) {
    DEZGameModeModel world;
    world.mapInfoModel = MakeRef<DEZGameModeMapInfoModel>();
    world.mapInfoModel->SetStartPos(0, 2, Vector3(1, 2, 3), 45);
    world.AddStructure(MakeRef<BuildingModel>());
    world.Reset();
    EXPECT_TRUE(world.structureModelList.empty());
    EXPECT_EQ(world.mapInfoModel->GetGroupPos(0, 2), Vector3(1, 2, 3));
    EXPECT_TRUE(world.GetStructureModelByType(eBuildingType::Deco).empty());
}

TEST(LoadingUsers, ARecordKeepsItsValuesThroughAResetAndIsFoundByItsUser) {
    GameModeLoadingUserGroupModel group;
    // Id 7 is added twice so that the look-up has to choose: it gives the first record, the front
    // of the list.
    for (const int64_t oid : {7, 9, 7}) {
        const auto user = MakeRef<GameModeLoadingUserModel>();
        user->Initialize();
        user->Set(oid, "player " + std::to_string(oid), 3, 0.5f);
        group.AddUser(user);
    }
    const auto found = group.FindUserModel(7);
    ASSERT_TRUE(found);
    // A reset of the record leaves its name and progress, so it cannot be used to blank a record
    // for another user.
    found->Reset();
    EXPECT_EQ(found, group.userList.front());
    EXPECT_EQ(found->nickName, "player 7");
    EXPECT_EQ(found->loadingProgress, 0.5f);
    EXPECT_FALSE(group.FindUserModel(8));
}

}  // namespace
}  // namespace Game
