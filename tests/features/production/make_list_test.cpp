/*
 * Checks the list of actions offered beside a building: which entries a menu has, how the list
 * opens and closes, and what its cells send. Ensure supplies the shared list, Open fills it for a
 * menu and a target, and choosing a cell raises a menu event on the input system. The rule for
 * picking a product cell by dragging is tested on plain coordinates.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "features/production/windows/make/ui_make_item_list.h"
#include "features/production/windows/make/ui_product_item.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/entity/entity_uid.h"
#include "platform/canvas/rect_transform.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

using eMenu = Define_UI::eMenu;
using MakeList = WindowFixture;

TEST_F(MakeList, EachMenuHasItsEntries) {
    const auto words = [](eMenu menu) {
        std::vector<std::string> names;
        for (const auto& entry : UIMakeItemList::EntriesOf(menu, 1001)) names.push_back(entry->nameCode);
        return names;
    };
    EXPECT_THAT(words(eMenu::StoneHud), testing::ElementsAre("info", "heart", "fish"));
    EXPECT_THAT(words(eMenu::Crop), testing::ElementsAre("info", "crop"));
    EXPECT_THAT(words(eMenu::Nature), testing::ElementsAre("info"));
    // The size is asserted first because the next line reads entry 0.
    ASSERT_EQ(UIMakeItemList::EntriesOf(eMenu::Crop_Seed, 0).size(), 1u);
    EXPECT_EQ(UIMakeItemList::EntriesOf(eMenu::Crop_Seed, 0)[0]->id, 4);
}

TEST_F(MakeList, TheListAttachesToAWindowAndScrollsOnlyWhenItOverflows) {
    const auto list = UIMakeItemList::Ensure();
    ASSERT_TRUE(list);
    list->Open(eMenu::Crop, 1001);
    EXPECT_TRUE(list->GetNode()->IsActiveSelf());
    // The crop menu has just two entries, which fit, so neither scrolling nor the arrow is needed.
    EXPECT_FALSE(list->CanScrollList());
    EXPECT_FALSE(list->btn_Arrow_L->IsActiveSelf());
    list->CloseList();
    EXPECT_FALSE(list->GetNode()->IsActiveSelf());
    // Closing only hides the list; Ensure then returns the same object and does not build a second
    // one.
    EXPECT_EQ(UIMakeItemList::Ensure(), list);
}

// Once its own close button is pressed, the list no longer comes when a window asks for it.
TEST_F(MakeList, ItsCloseButtonEndsItsAnswersToTheWindows) {
    const auto list = UIMakeItemList::Ensure();
    ASSERT_TRUE(list);
    UIBus()->Send_Event_AttachMakeList(eMenu::Crop, nullptr, 1001);
    // The list has to answer once before the button is pressed, or its silence afterwards would
    // prove nothing.
    ASSERT_TRUE(list->GetNode()->IsActiveSelf());
    list->OnClickBtnClose();
    screen.Wait(1s);
    ASSERT_FALSE(list->GetNode()->IsActiveSelf());
    UIBus()->Send_Event_AttachMakeList(eMenu::Crop, nullptr, 1001);
    EXPECT_FALSE(list->GetNode()->IsActiveSelf());
}

// The main page reads the field of a crop command as an entity id, as every other sender gives it.
TEST_F(MakeList, ACropFieldsCropActionAsksForTheCropWindowOfThatField) {
    const auto hub = AddGameSystem<GameUserInputSystem>();
    std::vector<EntityUID> asked;
    hub->myEvent->Event_UIMenuEvent.Add(this, [&](const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& event) {
        // Other menu events can pass through the same hub, so only crop requests are recorded.
        // Parameter 0 is read as an EntityUID, the type the sender has to use.
        if (event->cur_Sel_Menu == eMenu::Select_Crop) asked.push_back(event->parameters.Get<EntityUID>(0));
    });
    const auto list = UIMakeItemList::Ensure();
    list->Open(eMenu::Crop, 1001);
    // One frame lets the list create its cells before they are searched.
    screen.Step();
    const auto cells = list->GetNode()->GetComponentsInChildren<UIFarmlandHudItem>();
    const auto crop = std::ranges::find_if(cells, [](const auto& cell) { return cell->itemData->nameCode == "crop"; });
    ASSERT_NE(crop, cells.end());
    EXPECT_EQ((*crop)->rectTransform, RectTransform::Of((*crop)->GetNode()));
    (*crop)->OnPointerUp(nullptr);
    // The id given to Open comes back as the entity id, and exactly once.
    EXPECT_THAT(asked, testing::ElementsAre(EntityUID(1001)));
    list->CloseList();
}

TEST(ProductCellPick, AScrollingListPicksOnlyAnUpwardDragOverTheCell) {
    const Vector2 cell(100, 100);
    // The pointer moves by (5, 30): up, and hardly sideways.
    EXPECT_TRUE(UIProductItem::Picks({105, 130}, {100, 100}, cell, 60, 20, true, false, false));
    EXPECT_FALSE(UIProductItem::Picks({180, 100}, {100, 100}, cell, 60, 20, true, false, false));
    // The same drag as in the first case is refused once the last flag is set.
    EXPECT_FALSE(UIProductItem::Picks({105, 130}, {100, 100}, cell, 60, 20, true, false, true));
    // Moving 80 sideways picks when the list does not scroll, though it was refused above; the
    // next case moves only 10, which is too short.
    EXPECT_TRUE(UIProductItem::Picks({180, 100}, {100, 100}, cell, 60, 20, false, false, false));
    EXPECT_FALSE(UIProductItem::Picks({110, 100}, {100, 100}, cell, 60, 20, false, false, false));
}

}  // namespace
}  // namespace Game
