/*
 * Checks the fish book without opening its full window: ring sizes come from a static function,
 * and the bubble window and the tooltip are added to bare nodes. The tests call the pointer and
 * click handlers directly and read the fields that these change. The tooltip borrows fish models
 * from FishCreationSystem, so that system has to exist before the tooltip is initialized with a
 * kind.
 */
#include <gmock/gmock.h>

#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/windows/book/ui_fish_book.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

TEST(FishBook, EntriesFillRingsOfGrowingSize) {
    EXPECT_EQ(FishBookInfo().TID, -1);
    EXPECT_FALSE(FishBookInfo().data);
    // The cases sit on both sides of each ring's edge: entry 18 is still at 400 and 19 already at
    // 800, 97 is still at 800 and 98 at 1200.
    const struct {
        int entry;
        float radius;
    } cases[] = {{0, 400}, {18, 400}, {19, 800}, {97, 800}, {98, 1200}};
    for (const auto& one : cases)
        EXPECT_FLOAT_EQ(UIFishBookBubbleWindow::RingRadius(one.entry), one.radius) << one.entry;
}

TEST(FishBook, ADragOfLessThanAPixelTurnsNothing) {
    const Handle<Node> node = Node::Create("Bubbles");
    const auto window = node->AddComponent<UIFishBookBubbleWindow>();
    const auto pointer = MakeRef<PointerEvent>();
    pointer->position = Vector2(100, 100);
    window->OnPointerDown(pointer);
    // Half a pixel is below the threshold, so this move must not start a drag.
    pointer->position = Vector2(100.5f, 100);
    window->OnDrag(pointer);
    EXPECT_FALSE(window->_isDrag);
    pointer->position = Vector2(90, 100);
    window->OnDrag(pointer);
    EXPECT_TRUE(window->_isDrag);
    // The amount is measured from the press at 100, not from the ignored move to 100.5: 100 - 90 =
    // 10, where the other would give 10.5.
    EXPECT_FLOAT_EQ(window->_dragAmount, 10);
    window->OnEndDrag(pointer);
    // Ending the drag leaves the amount at 1, not at 0.
    EXPECT_FLOAT_EQ(window->_dragAmount, 1);
    node->DestroyImmediate();
}

using FishBookTooltip = WindowFixture;

TEST_F(FishBookTooltip, TheStepperStaysWithinTheStorageCount) {
    const Handle<Node> node = Node::Create("Tooltip");
    const auto tooltip = node->AddComponent<UIFishBookToolTipObject>();
    tooltip->outCountText = Node::Create("Count", node)->AddComponent<Text>();
    tooltip->fishStorageCount = 2;
    tooltip->OnclickOutFishCount(false);
    EXPECT_EQ(tooltip->outCount, 0);
    // Three steps up with two fish in storage stop at 2, just as the step down from 0 stayed at 0.
    for (int i = 0; i < 3; ++i) tooltip->OnclickOutFishCount(true);
    EXPECT_EQ(tooltip->outCount, 2);
    EXPECT_EQ(tooltip->outCountText->GetText(), "2");
    node->DestroyImmediate();
}

// A tooltip shown again for another kind shows that kind's model and gives the first one back.
TEST_F(FishBookTooltip, AnotherKindTakesThePlaceOfTheShownModel) {
    const auto creation = Framework::MakeMonoGameSystem<FishCreationSystem>(true);
    screen.Wait(0.1s);
    for (const int kind : {101, 102}) {
        if (!creation->dummyFishes.ContainsKey(kind))
            creation->dummyFishes.Add(kind, Node::Create("Model" + std::to_string(kind), creation->dummyParent));
    }
    const Handle<Node> node = Node::Create("Tooltip");
    const auto tooltip = node->AddComponent<UIFishBookToolTipObject>();
    tooltip->FishZone = Node::Create("Zone", node);
    tooltip->Initialize(101);
    const Handle<Node> first = creation->GetFishDummyObject(101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), tooltip->FishZone);
    tooltip->Initialize(102);
    EXPECT_EQ(creation->GetFishDummyObject(102)->Parent(), tooltip->FishZone);
    EXPECT_EQ(first->Parent(), creation->dummyParent);
    EXPECT_FALSE(first->IsActiveSelf());
    // Model 102 still hangs under the tooltip's zone here, so the tooltip is closed before its
    // node is destroyed together with its children.
    tooltip->OnClose();
    node->DestroyImmediate();
}

}  // namespace
}  // namespace Game
