#include <gmock/gmock.h>

#include "data/tables/items_table.h"
#include "features/production/windows/factory/ui_factory_windows.h"
#include "features/production/windows/make/ui_product_item.h"
#include "field/map/input/game_user_input_system.h"
#include "platform/animation/animator.h"
#include "platform/canvas/pointer.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/bindings.h"
#include "tests/support/window_fixture.h"
#include "ui/widgets/controls/nrvw_button.h"

namespace Game {
namespace {

constexpr int64_t kSecond = 10'000'000;

class FactoryWindows : public WindowFixture {
protected:
    FactoryWindows() { hub = AddGameSystem<GameUserInputSystem>(); }

    // The factory window, shown and settled after its opening.
    Handle<UIFactoryWindow> ShowFactory() {
        const auto window = ShowWindow<UIFactoryWindow>();
        screen.Wait(1s);
        return window;
    }

    // A factory of two queue slots that can grow to four, for 300 and then 700, handed to the window.
    static Ref<FactoryModel> GiveTwoOfFourSlots(const Handle<UIFactoryWindow>& window) {
        const auto data = MakeRef<FactoryData>();
        data->queSlot_Default = 2;
        data->queSlot_Max = 4;
        data->queSlot_Cost = {300, 700};
        const auto model = MakeRef<FactoryModel>();
        model->_Startup(EntityUID(1), data);
        model->Initialize();
        model->current_QueSlotCount = 2;
        window->factoryModel = model;
        window->factoryData = data;
        return model;
    }

    // The farm window, shown and settled after its opening.
    Handle<UIFarmWindow> ShowFarm() {
        const auto window = ShowWindow<UIFarmWindow>();
        screen.Wait(1s);
        return window;
    }

    // A farm of two slots that can grow to three, the next one for 1,500, handed to the window.
    static Ref<FarmModel> GiveTwoOfThreeSlots(const Handle<UIFarmWindow>& window) {
        const auto data = MakeRef<FarmData>();
        data->queSlot_Default = 2;
        data->queSlot_Max = 3;
        data->queSlot_Cost = {1500, 2500};
        const auto model = MakeRef<FarmModel>();
        model->_Startup(EntityUID(1), data);
        model->Initialize();
        window->farmModel = model;
        window->farmData = data;
        return model;
    }

    // A cell of the make list holding a good, and a press on the icon inside it.
    std::pair<Handle<UIProductItem>, Ref<PointerEvent>> GoodOnTheList(const Handle<Node>& list) {
        const Handle<Node> node = Node::Create("Good", list);
        const auto cell = node->AddComponent<UIProductItem>();
        cell->itemData = MakeRef<Items_Data>();
        cell->itemData->iconID = 2004;
        const auto press = MakeRef<PointerEvent>();
        press->pressTarget = Node::Create("Icon", node);
        return {cell, press};
    }

    Handle<GameUserInputSystem> hub;
};

TEST_F(FactoryWindows, SkipIsPricedOnlyBetweenOneTickAndThirtyDays) {
    EXPECT_EQ(UIProductionSlot::SkipPrice(0), 0);
    EXPECT_EQ(UIProductionSlot::SkipPrice(-kSecond), 0);
    EXPECT_EQ(UIProductionSlot::SkipPrice(UIProductionSlot::MonthTick), 0);
    EXPECT_GT(UIProductionSlot::SkipPrice(60 * kSecond), 0);
    EXPECT_LE(UIProductionSlot::SkipPrice(60 * kSecond), UIProductionSlot::SkipPrice(3600 * kSecond));
}

TEST_F(FactoryWindows, OpenWithoutABuildingShowAnEmptySlotAndCloseCleanly) {
    const auto factory = ShowFactory();
    ASSERT_TRUE(factory);
    EXPECT_FALSE(factory->productionSlot->ContainData());
    EXPECT_FALSE(factory->productionSlot->button_Finish->IsActiveSelf());
    EXPECT_EQ(factory->queueCells.size(), 6u);
    factory->OnClickClose();
    screen.Wait(1s);

    const auto farm = ShowFarm();
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->farmSlotList.size(), 6u);
    EXPECT_FALSE(farm->tooltipObject->GetNode()->IsActiveSelf());
    farm->OnClickBtnClose();
    screen.Wait(1s);
}

// The conveyor shows the bought cells, the price of the next one while one can be bought, and a background one cell
// wider for each cell past the first two; at the last slot the background stops growing with it.
TEST_F(FactoryWindows, TheConveyorShowsTheBoughtCellsAndTheNextPrice) {
    const auto window = ShowFactory();
    ASSERT_TRUE(window);
    const auto model = GiveTwoOfFourSlots(window);
    const auto back = RectTransform::Of(window->rect_BG);
    const float step = window->itemWidth + window->queueSpacing;

    struct Case {
        int slots;
        std::string price;
        int widerBy;
    };
    for (const Case& c : {Case{2, "300", 0}, Case{3, "700", 1}, Case{4, "700", 1}}) {
        SCOPED_TRACE(c.slots);
        model->current_QueSlotCount = c.slots;
        window->InitProductionQueue();
        int shown = 0;
        for (const auto& cell : window->queueCells) shown += cell->GetNode()->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.slots);
        if (c.slots < 4) EXPECT_EQ(window->text_ExpandCost->GetText(), c.price);
        EXPECT_FLOAT_EQ(back->Size().x, window->defaultWindowSize.x + step * static_cast<float>(c.widerBy));
    }
    window->OnClickClose();
    screen.Wait(1s);
}

// A bought cell widens the background by one cell, and its two bottom edge pieces widen with it.
TEST_F(FactoryWindows, ABoughtCellWidensTheBackgroundAndItsBottomEdges) {
    const auto window = ShowFactory();
    ASSERT_TRUE(window);
    GiveTwoOfFourSlots(window);
    std::vector<Handle<RectTransform>> edges;
    for (const char* name : {"BottomL", "BottomR"}) {
        const Handle<Node> piece = Node::Create(name, window->rect_BG);
        edges.push_back(piece->AddComponent<RectTransform>());
        edges.back()->SetSize({10, 24});
    }
    window->rect_BG_Bottom_L = edges[0]->GetNode();
    window->rect_BG_Bottom_R = edges[1]->GetNode();
    window->InitProductionQueue();
    const auto back = RectTransform::Of(window->rect_BG);

    window->ExpandSlot();
    EXPECT_FLOAT_EQ(back->Size().x, window->defaultWindowSize.x + window->itemWidth + window->queueSpacing);
    for (const auto& edge : edges) {
        EXPECT_FLOAT_EQ(edge->Size().x, (back->Size().x - 64) / 2);
        EXPECT_FLOAT_EQ(edge->Size().y, 24);
    }
    window->OnClickClose();
    screen.Wait(1s);
}

// The farm's buy button shows the next slot's price, with its thousands marked, until the farm has its last slot.
TEST_F(FactoryWindows, TheFarmOffersItsNextSlotAtItsPriceUntilTheLast) {
    const auto window = ShowFarm();
    ASSERT_TRUE(window);
    const auto model = GiveTwoOfThreeSlots(window);

    window->SetExpandButton();
    EXPECT_TRUE(window->expandBtn->IsActiveInHierarchy());
    EXPECT_EQ(window->tmp_ExpandCost->GetText(), "1,500");
    model->current_QueSlotCount = 3;
    window->SetExpandButton();
    EXPECT_FALSE(window->expandBtn->IsActiveSelf());
    window->OnClickBtnClose();
    screen.Wait(1s);
}

// The farm's buy button goes to its own handler, which buys nothing yet: a tap opens no slot and leaves the button
// and its price as they were, even once the farm's count has moved past what the window shows.
TEST_F(FactoryWindows, TheFarmBuyButtonOpensNoSlot) {
    const auto window = ShowFarm();
    ASSERT_TRUE(window);
    const auto model = GiveTwoOfThreeSlots(window);
    window->InitProductionList();
    window->SetExpandButton();
    screen.Step();

    const auto& bound = screen.Get<NRVWButton>("UIFarmWindow/Expand")->onClick.bound;
    ASSERT_EQ(bound.size(), 1u);
    EXPECT_EQ(bound.front().method, "OnClickSlotExpand");
    EXPECT_TRUE(bound.front().target == window);
    model->current_QueSlotCount = 3;
    screen.Tap("UIFarmWindow/Expand");
    screen.Step();
    EXPECT_FALSE(window->farmSlotList[2]->GetNode()->IsActiveSelf());
    EXPECT_TRUE(screen.IsShown("UIFarmWindow/Expand"));
    EXPECT_EQ(screen.Text("UIFarmWindow/Expand/Price/Count"), "1,500");
    window->OnClickBtnClose();
    screen.Wait(1s);
}

// A good picked from the make list is held as its cell; the factory previews the cell's good on its first empty
// queue cell, and the farm lets go of the cell when the drag ends.
TEST_F(FactoryWindows, APickedGoodIsHeldAsItsMakeListCell) {
    const auto factory = ShowFactory();
    ASSERT_TRUE(factory);
    GiveTwoOfFourSlots(factory);
    factory->InitProductionQueue();
    const auto [good, press] = GoodOnTheList(factory->GetNode());

    hub->Send_Event_OnUIInputPick(Define_UI::eMenu::Factory_A, press);
    screen.Step();
    EXPECT_TRUE(factory->selectedItem == good);
    EXPECT_TRUE(factory->queueCells.front()->img_Icon->IsEnabled());
    hub->Send_Event_OnUIInputEndDrag(Define_UI::eMenu::Factory_A, press);
    factory->OnClickClose();
    screen.Wait(1s);

    const auto farm = ShowFarm();
    ASSERT_TRUE(farm);
    const auto [crop, hold] = GoodOnTheList(farm->GetNode());
    hub->Send_Event_OnUIInputPick(Define_UI::eMenu::Farm, hold);
    EXPECT_TRUE(farm->selectedItem == crop);
    EXPECT_TRUE(farm->selectedItemObject == hold->pressTarget);
    hub->Send_Event_OnUIInputEndDrag(Define_UI::eMenu::Farm, hold);
    EXPECT_FALSE(farm->selectedItem);
    EXPECT_FALSE(farm->selectedItemObject);
    farm->OnClickBtnClose();
    screen.Wait(1s);
}

// The machine and the belt move as goods come and go: a good springs into its cell, works in the machine, and
// shrinks away when done; a cell coming back onto the belt grows into place.
TEST_F(FactoryWindows, TheMachineAndTheBeltPlayTheirStates) {
    const auto window = ShowFactory();
    ASSERT_TRUE(window);
    const auto good = MakeRef<Items_Data>();
    good->iconID = 2004;
    const auto slot = window->productionSlot;
    ASSERT_TRUE(slot->animator);
    const auto slotIcon = slot->image_Icon->GetNode();
    const auto state = [](const Handle<Animator>& animator) { return animator->CurrentState().name; };

    slot->AddProduction(1, nullptr);
    slot->itemData = good;
    slot->StartProduction(false);
    screen.Step();
    EXPECT_EQ(state(slot->animator), "BeginProducing");
    EXPECT_LT(slotIcon->LocalScale().x, 1);
    screen.Wait(1s);
    EXPECT_EQ(state(slot->animator), "Producing");
    slot->EndProducing();
    screen.Wait(1s);
    EXPECT_EQ(state(slot->animator), "EndProducing");
    EXPECT_EQ(slotIcon->LocalScale(), Vector3(0));

    const auto cell = window->queueCells.front();
    ASSERT_TRUE(cell->animator);
    cell->Initialize(good, window, true);
    screen.Step();
    EXPECT_EQ(state(cell->animator), "InItem");
    EXPECT_LT(cell->img_Icon->GetNode()->LocalScale().x, 1);
    screen.Wait(1s);
    EXPECT_EQ(state(cell->animator), "IdleQueue");
    cell->Producing();
    screen.Step();
    EXPECT_EQ(state(cell->animator), "Producing");
    cell->Return();
    screen.Step();
    EXPECT_EQ(state(cell->animator), "Return");
    EXPECT_LT(cell->GetNode()->LocalScale().x, 1);
    screen.Wait(1s);
    EXPECT_EQ(cell->GetNode()->LocalScale(), Vector3(1));
    window->OnClickClose();
    screen.Wait(1s);
}

}  // namespace
}  // namespace Game
