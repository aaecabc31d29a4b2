/*
 * Tests four small parts of the production UI: the scroll step while an object is dragged, an
 * input window that closes by itself, the picture loading of a list item, and the crop icon that
 * pops up over a field. The scroll test is pure arithmetic and needs no fixture. The others run on
 * WindowFixture, under alias names that only group them, and move time on with screen.Step or
 * screen.Wait before they look at the result.
 */
#include <gmock/gmock.h>

#include "bootstrap/game_resource.h"
#include "features/production/windows/make/ui_product_item.h"
#include "features/production/windows/small/drag_auto_scroll.h"
#include "framework/util/go.h"
#include "platform/assets/resources.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/rewards/animated_ui_object.h"
#include "ui/widgets/objects/ui_movable_object.h"

namespace Game {
namespace {

TEST(DragAutoScroll, MovesTowardsTheEdgeThatTheObjectNears) {
    const Vector2 screen(1000, 500);
    struct Case {
        Vector2 point;
        bool topDown;
        Vector3 move;
    };
    // Near a corner the step keeps its full length of 12 and splits it over both axes: 12 / √2 is
    // about 8.49 on each.
    const float diagonal = 12 / std::sqrt(2.0f);
    // The sideways move is along x in either mode, while topDown decides whether the vertical one
    // goes to z or to y. The point (980, 20) is near the right and the bottom edge, hence plus x
    // and minus z; the middle of the screen gives no move.
    for (const auto& [point, topDown, move] : std::vector<Case>{
             {{50, 250}, true, {-12, 0, 0}},
             {{50, 250}, false, {-12, 0, 0}},
             {{500, 480}, true, {0, 0, 12}},
             {{500, 480}, false, {0, 12, 0}},
             {{980, 20}, true, {diagonal, 0, -diagonal}},
             {{500, 250}, true, {0, 0, 0}},
         }) {
        const Vector3 step = DragItemAutoScroll::Step(point, screen, 0.1f, topDown, 12);
        EXPECT_NEAR(glm::distance(step, move), 0, 1e-4) << point.x << " " << point.y;
    }
}

using ItemInputWindow = WindowFixture;

TEST_F(ItemInputWindow, ClosesWhenItsOpeningEnds) {
    const auto window = ShowWindow<UIWMItemInputWindow>({2004});
    screen.Wait(2s);
    EXPECT_FALSE(window->GetNode()->IsActiveSelf());
}

// A list item of a purchasable structure loads its picture from the path and the name it is given.
TEST_F(ItemInputWindow, AStructureItemLoadsItsPictureFromItsPath) {
    struct Item : UIWindowBaseItem {
        void SetCategory(const Ref<StructureBaseData>&) override {}
    };
    // The picture has to be provided before the item asks for it, under the folder and the name
    // joined. Its unequal sides let the size check below notice a swapped width and height.
    Resources::Provide("pictures/Shop/Kelp.png", Bitmap(4, 2).EncodePng());
    const Handle<Node> node = Node::Create("Item");
    const auto item = node->AddComponent<Item>();
    const auto sprite = item->ResourceLoad("Kelp.png", "pictures/Shop/");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Vector2(4, 2));
    node->DestroyImmediate();
}

using CropIcon = WindowFixture;

TEST_F(CropIcon, PopsUpWithTheCropsIconAndPutsItselfAwayAfterItsFade) {
    const Handle<Node> icon = GO::MakeSceneNodeFromTemplate("GUI/Reward/AnimatedUIObj", true);
    ASSERT_TRUE(icon);
    icon->SetParent(windows->GetNode(), false);
    const auto crop = icon->GetComponent<CropUIObject>();
    const Handle<Node> field = Node::Create("Field");
    crop->Initialize(2003, nullptr, field, 1, 1, 1);
    screen.Step();
    EXPECT_TRUE(icon->IsActiveSelf());
    EXPECT_TRUE(crop->ui_MovableObject->image_Icon->GetNode()->IsActiveSelf());
    screen.Wait(2s);
    EXPECT_FALSE(icon->IsActiveSelf());
    // The swelling must be undone by the time the icon is hidden, so that its image is left at its
    // own size.
    EXPECT_EQ(crop->image->GetNode()->LocalScale(), Vector3(1));
}

// The icon swells from its own size to the size it shows at, rather than growing out of nothing.
TEST_F(CropIcon, SwellsFromItsOwnSizeBeforeItFades) {
    const Handle<Node> icon = GO::MakeSceneNodeFromTemplate("GUI/Reward/AnimatedUIObj", true);
    ASSERT_TRUE(icon);
    icon->SetParent(windows->GetNode(), false);
    const auto crop = icon->GetComponent<CropUIObject>();
    crop->Initialize(2003, nullptr, Node::Create("Field"), 1, 1, 1);
    // The scale is read before each step, so the first reading is what Initialize itself leaves,
    // before a frame has run. The small tolerance covers float rounding.
    for (int frame = 0; frame < 3; ++frame) {
        const float scale = crop->image->GetNode()->LocalScale().x;
        EXPECT_GE(scale, 1 - 1e-4f) << frame;
        screen.Step();
    }
}

// On a screen smaller than the canvas, the icon still stands where its field is seen.
TEST_F(CropIcon, StandsOverTheFieldItFollows) {
    const auto root = GO::MakeSceneNodeFromTemplate<Canvas>(GameResource::AnimatedUIRootPath, true);
    const Handle<Node> icon = GO::MakeSceneNodeFromTemplate(GameResource::AnimatedUIObjPath, true);
    GO::SetParent(icon, root->GetNode()->GetChild(0), true);
    icon->GetComponent<AnimatedUIObject>()->SetEnabled(false);
    const Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->SetPosition({0, 0, -20});
    const Handle<Node> field = Node::Create("Field");
    field->SetPosition({3, 2, 0});
    // Canvas units per screen pixel across the width: a reference width twice the screen's would
    // give 2. At a ratio of 1 an icon that ignored it would still land in the right place, so the
    // test insists on another value.
    const float ratio = Canvas::kReferenceSize.x / static_cast<float>(Screen::Width());
    ASSERT_NE(ratio, 1);
    const auto crop = icon->GetComponent<CropUIObject>();
    crop->Initialize(2003, camera, field, 1, 1, ratio);
    screen.Step();
    // Both places are compared in screen pixels and may differ by less than one; the conversion to
    // Vector2 drops the depth.
    const Vector2 seen(camera->WorldToScreenPoint(field->Position()));
    EXPECT_LT(glm::distance(Canvas::LocalToScreen(icon), seen), 1) << seen.x << " " << seen.y;
    // Moving the field after Initialize shows that the icon keeps following it, not just that it
    // was placed well once.
    field->SetPosition({-4, 1, 0});
    screen.Step();
    const Vector2 moved(camera->WorldToScreenPoint(field->Position()));
    EXPECT_LT(glm::distance(Canvas::LocalToScreen(icon), moved), 1) << moved.x << " " << moved.y;
}

}  // namespace
}  // namespace Game
