/*
 * Checks which buildings a grid node lets stand on it, and how it marks itself as refused. The
 * fixture wires a bare node by hand with empty node data, one outline renderer and two materials,
 * so a test sets only the permit it needs. The answer to IsEnableBuild depends on the kind of the
 * building, on the permit and on what AddBuilding has already placed.
 */
#include <gmock/gmock.h>

#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "field/map/scene/model_node.h"
#include "field/map/tables/field_map_tables.h"
#include "framework/util/go.h"
#include "platform/render/renderer.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

// The same number serves as entity id and network id, and the table row gets 9000 plus it, so
// building 1 has row 9001.
Ref<BuildingModel> Building(int uid, eBuildingType kind) {
    const auto row = MakeRef<Building_BaseData>();
    row->id = 9000 + uid;
    row->buildingType = kind;
    const auto model = MakeRef<BuildingModel>();
    model->_Startup(EntityUID(uid), row);
    model->net_Uid = uid;
    return model;
}

class GridNode : public WindowFixture {
protected:
    GridNode() {
        const auto node = GO::MakeSceneNode("Grid");
        grid = node->AddComponent<Model_Node>();
        grid->nodeData = MakeRef<World_Node_Data>();
        outline = GO::MakeSceneNode("Outline")->AddComponent<MeshRenderer>();
        grid->renderer1 = {outline};
        grid->normalMat1 = MakeRef<Material>("Normal");
        grid->redMat1 = MakeRef<Material>("Red");
    }

    Handle<Model_Node> grid;
    Handle<MeshRenderer> outline;
};

TEST_F(GridNode, NaturePiecesFillTheNodeUpToItsPermitBeforeOthersMayStand) {
    const auto nature = Building(1, eBuildingType::Nature);
    const auto deco = Building(2, eBuildingType::Deco);
    // No column fills the permit: a new nature piece is refused, anything else allowed.
    EXPECT_FALSE(grid->IsEnableBuild(nature));
    EXPECT_TRUE(grid->IsEnableBuild(deco));

    // With room for one nature piece and none placed, the two answers swap: the node is kept for
    // nature until the count reaches 1.
    grid->nodeData->node_permit_num = 1;
    EXPECT_TRUE(grid->IsEnableBuild(nature));
    EXPECT_FALSE(grid->IsEnableBuild(deco));
    grid->AddBuilding(1, nature);
    EXPECT_EQ(grid->GetNatureCount(), 1);
    // What already stands there may always stay.
    EXPECT_TRUE(grid->IsEnableBuild(nature));
    // A different nature piece is refused because the count of 1 already meets the permit of 1.
    EXPECT_FALSE(grid->IsEnableBuild(Building(3, eBuildingType::Nature)));
    EXPECT_TRUE(grid->IsEnableBuild(deco));
    grid->RemoveBuilding(1);
    EXPECT_FALSE(grid->ContainBuilding(1));
}

TEST_F(GridNode, RedShowsTheOutlineInTheWarningMaterial) {
    // Hidden first, so that the next check proves SetRed itself switches the outline on.
    grid->ShowRenderer(false);
    EXPECT_FALSE(outline->IsEnabled());
    grid->SetRed(true);
    EXPECT_TRUE(outline->IsEnabled());
    EXPECT_EQ(outline->SharedMaterial(), grid->redMat1);
    grid->SetRed(false);
    EXPECT_EQ(outline->SharedMaterial(), grid->normalMat1);
}

}  // namespace
}  // namespace Game
