/*
 * Runs the exploration scene and compares the depths of its terrain chunks before and after the
 * viewpoint has passed the first one.
 */
#include "features/environment/expedition/exploration/exploration_scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

std::vector<float> ChunkDepths() {
    std::vector<float> depths;
    for (const auto& chunk : Platform::Node::FindComponents<Game::ExplorationTerrain>()) {
        depths.push_back(chunk->GetNode()->LocalPosition().z);
    }
    std::ranges::sort(depths);
    return depths;
}

TEST(ExplorationScene, TheChunkThatFallsBehindMovesToTheFront) {
    Player player("ExplorationScene");
    player.Step(2);
    EXPECT_EQ(ChunkDepths(), (std::vector<float>{0, 305, 610}));
    // The viewpoint swims 10 a second; 50 past the first chunk it goes ahead of the last.
    player.Wait(5.5s);
    // 5.5 seconds at 10 a second is about 55, past the limit of 50, so the chunk at 0 lands one
    // spacing beyond the last: 610 + 305 = 915.
    EXPECT_EQ(ChunkDepths(), (std::vector<float>{305, 610, 915}));
    player.Screenshot("run");
    EXPECT_GE(Platform::Node::FindComponents<Game::ExplorationSymbolObj>().size(), 5u);
}

}  // namespace
}  // namespace Testing
