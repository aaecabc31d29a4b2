/*
 * Checks how the level window sorts a player's fish into world and shelter counts, and how large a
 * carousel cell is at a given distance from the centre. The window is put together by hand: its
 * texts, counters and fish data have to be in place before SetFishData counts them and writes the
 * texts.
 */
#include <gmock/gmock.h>

#include "data/player/net_fish_data.h"
#include "features/fish/windows/manage/ui_fish_manage_tooltips.h"
#include "platform/canvas/text.h"
#include "protocol/messages/Fish2.pb.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

using FishManage = WindowFixture;

Ref<NetFishData> OwnedFish(int level, Protocol::Fish_eStatus status) {
    const auto fish = MakeRef<NetFishData>();
    fish->TID = 101;
    fish->GrowthLevel = level;
    fish->eStatus = status;
    return fish;
}

TEST_F(FishManage, TheLevelWindowCountsTravellingFishWithStorage) {
    const Handle<Node> node = Node::Create("Counts");
    const auto window = node->AddComponent<UIFishEachManageWindow>();
    for (int i = 0; i < 3; ++i) {
        window->WorldFishText.push_back(Node::Create("World", node)->AddComponent<Text>());
        window->ShelterFishText.push_back(Node::Create("Shelter", node)->AddComponent<Text>());
    }
    // The counters need one entry per growth level before the count starts, as level n is counted
    // at index n - 1.
    window->worldCount.assign(3, 0);
    window->shelterCount.assign(3, 0);
    // The constructor already puts this fish into data, so the one added next makes two of level 1
    // in the world.
    window->fishData = FishManageData(OwnedFish(1, Protocol::Fish_eStatus_WORLD));
    window->fishData.data.push_back(OwnedFish(1, Protocol::Fish_eStatus_WORLD));
    window->fishData.data.push_back(OwnedFish(2, Protocol::Fish_eStatus_EXPEDITION));
    window->fishData.data.push_back(OwnedFish(3, Protocol::Fish_eStatus_SHELTER));
    window->SetFishData();
    EXPECT_THAT(window->worldCount, testing::ElementsAre(2, 0, 0));
    // The level 2 fish is on an expedition and is counted at index 1 of the shelter, beside the
    // level 3 fish at index 2.
    EXPECT_THAT(window->shelterCount, testing::ElementsAre(0, 1, 1));
    EXPECT_EQ(window->WorldFishText[0]->GetText(), "2");
    EXPECT_EQ(window->ShelterFishText[1]->GetText(), "1");
    EXPECT_EQ(window->worldCount_origin, window->worldCount);
    node->DestroyImmediate();
}

TEST(FishCarousel, ACellGrowsTowardsTheCentre) {
    // The size falls by one for each unit of distance on either side, 700 - 150 = 550, until it
    // meets the minimum of 400 at 300. At 600 it stays there instead of shrinking further.
    const struct {
        float distance;
        float size;
    } cases[] = {{0, 700}, {-150, 550}, {150, 550}, {300, 400}, {600, 400}};
    for (const auto& one : cases) {
        EXPECT_FLOAT_EQ(UIFishMngCenterObject::SizeAt(one.distance, 1000, 700, 400), one.size) << one.distance;
    }
}

}  // namespace
}  // namespace Game
