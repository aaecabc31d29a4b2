#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/builder/map_expand_manager.h"
#include "field/map/camera/camera_boundary.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/scene/field_map_system.h"
#include "field/map/scene/map_region_obj.h"
#include "field/map/scene/node_object.h"
#include "platform/core/screen.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/screen_driver.h"

namespace Game {
namespace {

class FieldMapScene : public FrameworkFixture {
protected:
    FieldMapScene() {
        Screen::SetSize(1920, 1080);
        AddGameSystem<GameUserInputSystem>(true);
        map = AddGameSystem<FieldMapSystem>(true);
        load = map->StartRoutine(map->LoadField(7));
        Step(3);
    }

    Handle<FieldMapSystem> map;
    RoutineHandle load;
};

TEST_F(FieldMapScene, EveryNodeTakesTheAreaOfItsRegion) {
    EXPECT_FALSE(load.IsRunning());
    EXPECT_EQ(Scenes::Active()->Name(), "Nerova_Main_new_map");
    std::map<int, int> nodesPerArea;
    for (const Handle<NodeObject>& node : Node::FindComponents<NodeObject>()) {
        ++nodesPerArea[node->TerrainID()];
        // A structure node's id is a building's, a pollution node's one of the nodes of 9000 and up.
        EXPECT_EQ(node->structID >= 9000, node->type == NodeType::Pollution) << node->structID;
    }
    EXPECT_EQ(nodesPerArea.size(), 6u);
    EXPECT_EQ(nodesPerArea.count(0), 0u);
    for (const Handle<MapRegionObj>& region : Node::FindComponents<MapRegionObj>()) {
        // The first collider of a region is its floor.
        EXPECT_EQ(region->GetNode()->GetComponentInChildren<Collider>(true)->GetNode(), region->targetMapObject);
    }
}

// The floors of the areas and those between them tile the field, so that the deep beneath shows nowhere through it.
TEST_F(FieldMapScene, TheFloorsCoverTheFieldOnceEach) {
    constexpr float kHalfField = 48;
    constexpr float kCell = 3;
    std::vector<Bounds> floors;
    for (const Handle<MeshRenderer>& renderer : Node::FindComponents<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->mesh->isGround) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (bounds.size.x > 2 * kHalfField) continue;  // the deep
        EXPECT_NEAR(bounds.Max().y, 0, 0.5f) << renderer->GetNode()->Name();
        floors.push_back(bounds);
    }
    for (float x = -kHalfField + kCell / 2; x < kHalfField; x += kCell) {
        for (float z = -kHalfField + kCell / 2; z < kHalfField; z += kCell) {
            const auto covers = [&](const Bounds& floor) {
                return std::abs(x - floor.center.x) < floor.size.x / 2 &&
                       std::abs(z - floor.center.z) < floor.size.z / 2;
            };
            EXPECT_EQ(std::ranges::count_if(floors, covers), 1) << "at " << x << ", " << z;
        }
    }
}

TEST_F(FieldMapScene, TheCameraLooksAtTheOpenAreaFromItsRig) {
    const Handle<FieldCameraSystem> cameras = AddGameSystem<FieldCameraSystem>(true);
    const Handle<CustomCamera> camera = cameras->customCamera;
    ASSERT_TRUE(camera);
    camera->cameraBoundary->ChangeBoundaryPoint({44, 36});
    camera->destMovePos = Vector3(100, 0, -100);
    Step(60);
    EXPECT_NEAR(camera->currentMovePos.x, 22, 0.5f);
    EXPECT_NEAR(camera->currentMovePos.z, -18, 0.5f);
    for (const Handle<MapRegionObj>& region : Node::FindComponents<MapRegionObj>()) region->SetMapAnimator(true);
    camera->SetDefaultPos();
    Step(30);
    Testing::ScreenDriver(engine).Screenshot("field");
}

TEST_F(FieldMapScene, AnAreaWithoutACutSceneFinishesItsOpeningAtOnce) {
    AddDatabase<UserDatabase>();
    AddGameSystem<GameEntitySystem>(true);
    const Handle<MapExpandManager> manager = MapExpandManager::Get();
    ASSERT_TRUE(manager);
    int finished = 0;
    // The first area has no cut-scene: nothing would ever call the finish, so the totals must not wait for it.
    manager->ShowAreaUpTimeline(1);
    manager->SetFinishFunc({kUnowned, [&] { ++finished; }});
    EXPECT_EQ(finished, 1);
    // The second one has: its end waits for the cut-scene's last call.
    manager->ShowAreaUpTimeline(2);
    manager->SetFinishFunc({kUnowned, [&] { ++finished; }});
    EXPECT_EQ(finished, 1);
    manager->FinishTimeline();
    EXPECT_EQ(finished, 2);
    // The regions open up to the area whose cut-scene played, though the account here never learnt of it.
    ASSERT_LT(UserDB()->account->openArea, 2);
    EXPECT_EQ(manager->GetRegionObj(2)->targetMapObject->Layer(), Layers::NameToLayer("Terrain"));
}

}  // namespace
}  // namespace Game
