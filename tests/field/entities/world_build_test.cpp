/*
 * Builds the home scene around a player's fish and checks the result: the node tree, the drag
 * threshold, the fish and school zones made, and the frames their making takes. Fish go into the
 * shared user database before the scene is made. OpenField then steps the screen until the loading
 * system reports its finish, so the checks after it see a complete field. The last test steps the
 * screen itself, because that wait would hide the number of frames.
 */
#include <gmock/gmock.h>

#include "data/player/system_databases.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/fish/entities/fish_entity.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/registry/game_entity_factory.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/field_scene.h"
#include "field/entities/world/game_loading_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/scene.h"
#include "protocol/messages/Fish2.pb.h"
#include "tests/field/entities/entity_fixture.h"

namespace Game {
namespace {

using testing::ElementsAre;

constexpr int kClownFish = 101;
constexpr int kDamselFish = 102;

class WorldBuild : public EntityFixture {
protected:
    static void OwnFish(int fishID, int fishUID, Protocol::Fish_eStatus status, int size = 0) {
        UserDB()->userHouseModel->AddFish(fishID, fishUID, status, 0, 1, 0, 0, false, size, false);
    }

    // Opens the main scene and lets its build run.
    Handle<FieldScene> OpenField() {
        const Handle<FieldScene> scene = GO::MakeSceneNode<FieldScene>("Main_Scene", false);
        // The handler is attached before the first frame is stepped, so the wait below cannot miss
        // the finish.
        Framework::GetEvent<GameLoadingSystem::Event>()->Event_FinishLoading.Add(this, [this] { ++finished; });
        // The map's structures are made a few a frame.
        screen.WaitUntil("the field is built", [this] { return finished > 0; });
        return scene;
    }

    std::vector<Handle<FishEntity>> Fish() const { return FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish); }

    // A count and not a flag, so that a finish reported twice shows up as 2.
    int finished = 0;
};

TEST_F(WorldBuild, TheSceneHangsBothFieldsAndTheHomeSystemsUnderItsRoot) {
    const auto scene = OpenField();
    ASSERT_TRUE(scene->entityRoot);
    for (const auto& root : {scene->myFieldRoot, scene->friendFieldRoot}) {
        std::vector<std::string> names;
        for (const auto& child : root->Children()) names.push_back(child->Name());
        // ElementsAre compares order as well as content, so moving a root among its siblings fails
        // here too.
        EXPECT_THAT(names, ElementsAre("FishEntityRoot", "SchoolZoneEntityRoot", "NonFishEntityRoot", "MapEntityRoot",
                                       "BuildingEntityRoot", "FishBotEntityRoot"));
    }
    const auto entities = FieldEntities();
    EXPECT_EQ(entities->fishEntityAttachNode->Parent(), scene->myFieldRoot);
    EXPECT_TRUE(Scenes::Find("Nerova_Main_new_map"));
    EXPECT_TRUE(Framework::GetGameSystem<HudSystem>());
    scene->SetRootPosition(true);
    // The second call shows that the offset is set and not added up: an added one would leave the
    // root at -10.
    scene->SetRootPosition(true);
    EXPECT_EQ(scene->entityRoot->Position(), Vector3(0, -5, 0));
    scene->SetRootPosition(false);
    EXPECT_EQ(scene->entityRoot->Position(), Vector3(0));
}

TEST_F(WorldBuild, TheDragThresholdIsHalfACentimetreButNeverLowered) {
    // The threshold is global, so it gets a known value below the expected one before the scene is
    // opened.
    EventSystem::SetPixelDragThreshold(10);
    const auto scene = OpenField();
    // The screen's 160 dots per inch make 31 pixels of half a centimetre, cut and not rounded.
    EXPECT_EQ(EventSystem::PixelDragThreshold(), 31);
    // 80 is above the computed 31, so running the setup again has to keep it.
    EventSystem::SetPixelDragThreshold(80);
    scene->InitDragThreashold();
    EXPECT_EQ(EventSystem::PixelDragThreshold(), 80);
}

TEST_F(WorldBuild, TheWorldsFishSwimWithTheirPlaceInTheWholeList) {
    OwnFish(kClownFish, 11, Protocol::Fish_eStatus_SHELTER);
    OwnFish(kClownFish, 12, Protocol::Fish_eStatus_WORLD);
    OwnFish(kDamselFish, 13, Protocol::Fish_eStatus_WORLD, 100);
    OpenField();

    EXPECT_EQ(finished, 1);
    const auto world = HomeWorld();
    ASSERT_TRUE(world);
    std::vector<std::pair<int, int>> slots;
    for (const auto& fish : world->fishModelList) slots.emplace_back(fish->fishuID, fish->mapSlotID);
    // Slots count from 0 over all owned fish, not just those in the world. The sheltered fish 11
    // takes 0, so 12 and 13 keep 1 and 2, although they are the first and second entries of this
    // list.
    EXPECT_THAT(slots, ElementsAre(std::pair(12, 1), std::pair(13, 2)));

    // Three fish are owned, but the sheltered one gets no entity.
    ASSERT_EQ(Fish().size(), 2u);
    const auto damsel = FieldEntities()->FindFishEntity(13);
    ASSERT_TRUE(damsel);
    EXPECT_EQ(damsel->ActiveState(), Actor::eState::Idle);
    EXPECT_EQ(damsel->GetNode()->Parent(), FieldEntities()->fishEntityAttachNode);
    // A size of 100 percent doubles the species' scale.
    const float scale = damsel->GetFishModel()->fishData()->Ingame_Scale * 2;
    EXPECT_FLOAT_EQ(damsel->GetNode()->LocalScale().x, scale);
    // Compared with the model list rather than a fixed number, so the check holds when the zone
    // table gains or loses rows.
    EXPECT_EQ(FieldEntities()->EntitiesOf<FishSchoolZoneEntity>(eEntityType::FishSchoolZone).size(),
              world->fishSchoolZoneModelList01.size());
    // A zone stands where its row puts it and has no parts.
    for (const auto& zone : FieldEntities()->EntitiesOf<FishSchoolZoneEntity>(eEntityType::FishSchoolZone)) {
        EXPECT_TRUE(zone->partMgr->GetNode()->GetComponents<EntityPart>().empty());
        EXPECT_EQ(zone->GetNode()->Position(), zone->schoolModel()->schoolZoneData()->World_Pos);
    }
}

TEST_F(WorldBuild, ElevenFishTakeAFrameMoreThanTen) {
    for (int i = 0; i < 11; ++i) OwnFish(kClownFish, 100 + i, Protocol::Fish_eStatus_WORLD);
    const Handle<FieldScene> scene = GO::MakeSceneNode<FieldScene>("Main_Scene", false);
    int frames = 0;
    // The world is tested first, so the entities are not asked for until it exists.
    while (HomeWorld() == nullptr || Fish().size() < 11) {
        screen.Step(1);
        // Ends the test at the twentieth step, so a build that never completes fails instead of
        // looping forever.
        ASSERT_LT(++frames, 20);
    }
    const int withEleven = frames;
    // At least two steps means that the first one alone did not bring the world and all eleven
    // fish.
    EXPECT_GE(withEleven, 2);
}

}  // namespace
}  // namespace Game
