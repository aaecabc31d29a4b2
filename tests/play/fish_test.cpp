#include <gmock/gmock.h>

#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "field/entities/registry/game_entity_system.h"
#include "tests/support/player.h"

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

}  // namespace
}  // namespace Testing
