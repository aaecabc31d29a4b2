/*
 * Checks the icon that follows the finger while a field tool is dragged. The fixture builds the
 * icon under the root it is pooled in and listens on the input hub for the end of a drag, so each
 * test starts with an icon that is active but not yet placed. Initialize then places it, and the
 * tests drive it through its own drag handlers, a menu event or the harvest events of the snapping
 * target.
 */
#include <gmock/gmock.h>

#include "bootstrap/game_resource.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/draggable_ui_object.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/sprite.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/rewards/animated_ui_object.h"
#include "ui/widgets/objects/ui_movable_object.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;

class DraggableIcon : public WindowFixture {
protected:
    DraggableIcon() {
        hub = AddGameSystem<GameUserInputSystem>();
        hub->myEvent->Event_OnUIInputEndDrag.Add(
            this, [this](const Ref<GameUserInputSystem::Event::UIInputControlEventData>& e) {
                ends.push_back(e->cur_Sel_Menu);
                // Read inside the handler, since looking at the icon after OnEndDrag could not
                // tell whether it was hidden before or after the report.
                visibleAtEnd = icon->GetNode()->IsActiveSelf();
            });
        // Under the icons' own root, as the pool keeps it.
        const auto root = GO::MakeSceneNodeFromTemplate<Canvas>(GameResource::AnimatedUIRootPath, true);
        icon = GO::MakeSceneNodeFromTemplate<DraggableUIObject>(GameResource::AnimatedUIObjPath, true);
        GO::SetParent(icon->GetNode(), root->GetNode()->GetChild(0), true);
        // As the pool hands it out: its flight switched off.
        icon->GetNode()->GetComponent<AnimatedUIObject>()->SetEnabled(false);
        icon->GetNode()->SetActive(true);
    }

    std::string IconSprite() const {
        const auto sprite = icon->ui_MovableObject->image_Icon->GetSprite();
        return sprite ? sprite->Name() : "";
    }

    Handle<GameUserInputSystem> hub;
    Handle<DraggableUIObject> icon;
    std::vector<eMenu> ends;
    // Starts as true, so the check for false passes only if the handler ran and found the icon
    // hidden.
    bool visibleAtEnd = true;
};

TEST_F(DraggableIcon, ItWaitsUntilPlacedAndHidesBeforeReportingTheEnd) {
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->IsEnabled());
    icon->Initialize(-1, Vector3(300, 200, 0), Vector2(90, 80), eMenu::Crop_Harvest, 0.5f, 0);
    EXPECT_TRUE(icon->IsEnabled());
    // The 0.5 scales the position but not the size: (300, 200) becomes (150, 100), while the image
    // stays 90 by 80.
    EXPECT_EQ(icon->GetNode()->LocalPosition(), Vector3(150, 100, 0));
    EXPECT_EQ(RectTransform::Of(icon->ui_MovableObject->image_Icon->GetNode())->Size(), Vector2(90, 80));
    EXPECT_EQ(IconSprite(), "Icon_Harvest");

    // Without a finger down, a drag notice leaves the icon where it is.
    icon->OnDrag(nullptr);
    EXPECT_EQ(icon->GetNode()->LocalPosition(), Vector3(150, 100, 0));

    icon->OnEndDrag(nullptr);
    EXPECT_THAT(ends, testing::ElementsAre(eMenu::Crop_Harvest));
    EXPECT_FALSE(visibleAtEnd);
}

TEST_F(DraggableIcon, ALevelUpHidesItWithoutEndingTheDrag) {
    icon->Initialize(-1, Vector3(10, 10, 0), Vector2(64), eMenu::Crop_Seed, 1, 0);
    hub->Send_MenuBtnEvent(eMenu::LevelUp);
    EXPECT_FALSE(icon->GetNode()->IsActiveSelf());
    EXPECT_TRUE(ends.empty());
}

TEST_F(DraggableIcon, AHarvestFlashesTheHarvestingSpriteAndReturnsToTheTool) {
    const auto snapping = AddGameSystem<SnappingTarget>();
    icon->Initialize(-1, Vector3(10, 10, 0), Vector2(64), eMenu::Crop_Harvest, 1, 0);
    snapping->HarvestingEvent(EntityUID(7));
    EXPECT_EQ(IconSprite(), "Icon_Harvest_ing");
    StepSeconds(0.05f);
    snapping->HarvestingEvent(EntityUID(8));
    EXPECT_EQ(IconSprite(), "Icon_Harvest_ing");
    // By now 0.25 s have passed since the first harvest and 0.2 s since the second, and the flash
    // is over.
    StepSeconds(0.2f);
    EXPECT_EQ(IconSprite(), "Icon_Harvest");
}

}  // namespace
}  // namespace Game
