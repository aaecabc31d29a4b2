/*
 * Checks three kinds of tooltip on laid-out canvases: the sell tooltip, the pressed ingredient
 * tooltip and the popup with an arrow. The fixture builds one host scene whose slots serve as
 * anchors, and the sell tooltip sits in it inactive until a test initializes it. The pressed
 * tooltip is reached through the event bus, so its tests create and initialize the tooltip system
 * before they send anything. Player stock and life are set on the shared models, and the expected
 * texts follow from them.
 */
#include <gmock/gmock.h>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/production/windows/material_item_object.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text.h"
#include "platform/scene/type.h"
#include "tests/support/window_fixture.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/widgets/tooltips/ui_sell_tooltip_object.h"
#include "ui/widgets/tooltips/ui_tooltip_system.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

constexpr int kBronzeScale = 1000;  // refunds 5

class Tooltips : public WindowFixture {
protected:
    Tooltips() {
        Provide("Test/Host", R"(<canvas>
            <box name="TopRight" anchor="top-right" margin="120" size="100"/>
            <box name="Slot" anchor="center" size="100"/>
            <use template="GUI/Tooltip/UISellTooltipObject" name="Sell" active="false"/>
          </canvas>)");
        host = GO::MakeSceneNodeFromTemplate("Test/Host", true);
        // Forces the layout now, since the tests read node positions and screen bounds before any
        // frame has run.
        Canvas::ForceUpdate();
    }

    // Uses at(), so a missing row throws and fails the test instead of reading past the end.
    std::string SlotText(const Handle<UITooltipObject>& tooltip, int index) const {
        return tooltip->itemObject.at(index)->text_count->GetText();
    }

    Handle<Node> host;
};

// The starting count is half the stock rounded up: 7 stored gives 4, which sells for 5 * 4 = 20.
// Ten steps are more than any stock here, so they run into both limits: up to 7, then down to 1
// and never 0.
TEST_F(Tooltips, SellCountStartsAtHalfTheStockAndStaysWithinIt) {
    const auto sell = host->Find("Sell")->GetComponent<UISellTooltipObject>();
    const struct {
        int stored, start, afterPlus, afterMinus;
    } cases[] = {{1, 1, 1, 1}, {7, 4, 7, 1}, {2, 1, 2, 1}};
    for (const auto& c : cases) {
        // The same object is initialized again for each case, so the count left by the previous
        // one must not carry over.
        sell->Initialize(kBronzeScale, c.stored, host->Find("Slot")->Position(), 1);
        EXPECT_EQ(sell->sellCount, c.start) << c.stored;
        EXPECT_EQ(sell->actualPrice, 5 * c.start);
        for (int i = 0; i < 10; ++i) sell->PlusItemCount();
        EXPECT_EQ(sell->sellCount, c.afterPlus);
        EXPECT_EQ(sell->text_Count->GetText(), "x" + std::to_string(c.afterPlus));
        for (int i = 0; i < 10; ++i) sell->MinusItemCount();
        EXPECT_EQ(sell->sellCount, c.afterMinus);
    }
    // The last argument of Initialize chooses the tail: 1 shows the left one, -1 the right one.
    EXPECT_TRUE(sell->Tail_Left->IsActiveSelf());
    EXPECT_FALSE(sell->Tail_Right->IsActiveSelf());
    sell->Initialize(kBronzeScale, 3, host->Find("Slot")->Position(), -1);
    EXPECT_TRUE(sell->Tail_Right->IsActiveSelf());
}

// The second tap and both closes fall within the running sale. The tooltip stays up through them,
// is gone 1.15 seconds after the tap, and the reward event is raised once.
TEST_F(Tooltips, ASaleIgnoresMoreTapsUntilItEnds) {
    int rewards = 0;
    // Kept in a variable because Remove needs the same action that Add was given.
    const Action<Ref<UIEvent::Event_ItemGetData>> counter{this, [&] { ++rewards; }};
    UIEvents()->Event_UIItemGetEvent.Add(counter);
    const auto sell = host->Find("Sell")->GetComponent<UISellTooltipObject>();
    sell->Initialize(kBronzeScale, 4, host->Find("Slot")->Position(), 1);

    screen.Step();
    screen.Screenshot("SellTooltip");
    sell->OnClickSell();
    sell->OnClickSell();
    sell->OnClose();
    EXPECT_TRUE(sell->GetNode()->IsActiveSelf());
    // Still inside the sale, so this later close must be ignored like the first.
    screen.Wait(0.15s);
    sell->OnClose();
    EXPECT_TRUE(sell->GetNode()->IsActiveSelf());
    screen.Wait(1s);
    EXPECT_FALSE(sell->GetNode()->IsActiveSelf());
    EXPECT_EQ(rewards, 1);
    // The action holds a reference to the local counter, so it has to leave the event before the
    // test returns. The checks above are EXPECTs, which do not return early.
    UIEvents()->Event_UIItemGetEvent.Remove(counter);
}

// Each row takes its item, icon and count from the same index of three parallel arrays. Row 0
// needs 10 and has 3, so it is red; row 3 needs 2 of the same item and is plain. Row 1 costs 5
// life with 2 left and shows only the cost, in red. Row 2 has item id 0 and stays hidden despite
// its icon and count.
TEST_F(Tooltips, PressTooltipShowsShortIngredientsInRedAndOnlyTheRowsItNeeds) {
    const auto system = Framework::MakeMonoGameSystem<UITooltipSystem>(true);
    system->Initialize();
    const auto tooltip = system->tooltipObject;
    ASSERT_TRUE(tooltip);
    // The comparison is exact, so the spacing around the slash counts as well as the colour tag.
    EXPECT_EQ(tooltip->SetItemCount(3, 10), "<color=#c72117>3</color> /10");
    EXPECT_EQ(tooltip->SetItemCount(12, 10), "12 / 10");

    UserHouse()->Set_Storage_Item_Count(kBronzeScale, 3);
    UserAccount()->SetUserLife(2);
    ToolTipInfoData info;
    info.attach = host->Find("Slot");
    info.title = "Kelp wrap";
    info.itemTIDArray = {kBronzeScale, 1, 0, kBronzeScale};
    info.iconTIDArray = {kBronzeScale, 2001, 2001, kBronzeScale};
    info.countArray = {10, 5, 1, 2};
    info.productTime = 90;
    UIBus()->Send_Event_OnTooltip(info);
    EXPECT_TRUE(tooltip->GetNode()->IsActiveSelf());
    EXPECT_EQ(SlotText(tooltip, 0), "<color=#c72117>3</color> /10");
    EXPECT_EQ(SlotText(tooltip, 1), "<color=#c72117>5</color>");
    EXPECT_FALSE(tooltip->itemObject[2]->GetNode()->IsActiveSelf());
    EXPECT_EQ(SlotText(tooltip, 3), "3 / 2");
    // The fourth entry needs the bottom group; with three entries, below, the group must disappear
    // again.
    EXPECT_TRUE(tooltip->center_ImageGroup_Bottom->IsActiveSelf());
    EXPECT_TRUE(tooltip->timeGroup->IsActiveSelf());
    EXPECT_TRUE(tooltip->topGroup->IsActiveSelf());
    EXPECT_FALSE(tooltip->center_TextGroup->IsActiveSelf());
    screen.Step();
    screen.Screenshot("PressTooltip");

    // All three arrays shrink together to keep their indices matched. The zero time and the empty
    // title must also hide groups that the previous event had shown.
    info.itemTIDArray.resize(3);
    info.iconTIDArray.resize(3);
    info.countArray.resize(3);
    info.productTime = 0;
    info.title.clear();
    UIBus()->Send_Event_OnTooltip(info);
    EXPECT_FALSE(tooltip->center_ImageGroup_Bottom->IsActiveSelf());
    EXPECT_FALSE(tooltip->timeGroup->IsActiveSelf());
    EXPECT_FALSE(tooltip->topGroup->IsActiveSelf());

    // An event without an attach node is the request to hide the tooltip.
    info.attach = nullptr;
    UIBus()->Send_Event_OnTooltip(info);
    EXPECT_FALSE(tooltip->GetNode()->IsActiveSelf());
}

// A held tooltip stands right of the finger, left of it near the right edge, below it near the top and above it near
// the bottom, always inside the screen, and goes when the finger lifts.
TEST_F(Tooltips, PressTooltipKeepsClearOfTheFingerAndGoesWhenItLifts) {
    Provide("Test/Edges", R"(<canvas>
        <box name="Top" anchor="top" margin="20" size="60"/>
        <box name="Bottom" anchor="bottom" margin="40" size="100"/></canvas>)");
    const Handle<Node> edges = GO::MakeSceneNodeFromTemplate("Test/Edges", true);
    Canvas::ForceUpdate();
    const auto system = Framework::MakeMonoGameSystem<UITooltipSystem>(true);
    system->Initialize();
    const auto tooltip = system->tooltipObject;
    ASSERT_TRUE(tooltip);
    // The pivot's bounds are the area in which the panel has to stay; the checks allow half a unit
    // for rounding.
    const Rect area = Canvas::ScreenBounds(system->tooltipPivot);

    enum class Side { Right, Left, Below, Above };
    const struct {
        Handle<Node> target;
        Side side;
    } cases[] = {{host->Find("Slot"), Side::Right},
                 {host->Find("TopRight"), Side::Left},
                 {edges->Find("Top"), Side::Below},
                 {edges->Find("Bottom"), Side::Above}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target->Name());
        const Vector2 finger = Canvas::ScreenBounds(c.target).Center();
        // The finger goes down before the event is sent, so the tooltip has a press to keep clear
        // of.
        screen.PressAt(finger);
        ToolTipInfoData info;
        info.attach = c.target;
        info.title = "Kelp wrap";
        info.productTime = 90;
        UIBus()->Send_Event_OnTooltip(info);
        // Gives the tooltip a few frames to take its place before its bounds are read.
        screen.Step(3);
        ASSERT_TRUE(tooltip->GetNode()->IsActiveInHierarchy());
        const Rect panel = Canvas::ScreenBounds(tooltip->GetNode());
        EXPECT_GE(panel.x, area.x - 0.5f);
        EXPECT_GE(panel.y, area.y - 0.5f);
        EXPECT_LE(panel.Max().x, area.Max().x + 0.5f);
        EXPECT_LE(panel.Max().y, area.Max().y + 0.5f);
        if (c.side == Side::Right) EXPECT_GT(panel.x, finger.x);
        if (c.side == Side::Left) EXPECT_LT(panel.Max().x, finger.x);
        // Screen y grows upwards, so a panel below the finger has its top edge at a smaller y.
        if (c.side == Side::Below) EXPECT_LT(panel.Max().y, finger.y);
        if (c.side == Side::Above) EXPECT_GT(panel.y, finger.y);
        // The tooltip must vanish on the release itself, without another frame. This also leaves
        // it hidden for the next case.
        screen.Release();
        EXPECT_FALSE(tooltip->GetNode()->IsActiveInHierarchy());
    }
}

// The button sits in the top right corner, so the panel must lie left of and below the target,
// with only arrow 1 of the four showing.
TEST_F(Tooltips, APopupOpensTowardsTheMiddleWithTheArrowOfItsCorner) {
    const auto popup = ShowWindow<UIToolTipPopupWindow>();
    ASSERT_TRUE(popup);
    Canvas::ForceUpdate();
    const Handle<Node> button = host->Find("TopRight");
    popup->SetData(button, eToolTipType::Normal, "", "Open an area first.");
    EXPECT_EQ(UIToolTipPopupWindow::GetPosType(popup->targetPos), TooltipCorner::topRight);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(popup->arrows[i]->IsActiveSelf(), i == 1) << i;
    const Vector3 panel = popup->subRoot->LocalPosition();
    EXPECT_LT(panel.x, popup->targetPos.x);
    EXPECT_LT(panel.y, popup->targetPos.y);
    EXPECT_FALSE(popup->topObject->IsActiveSelf());
    EXPECT_EQ(popup->descText->GetText(), "Open an area first.");

    screen.Wait(1s);
    screen.Screenshot("PopupTooltip");
    // Reuses the open popup: the top part, hidden a moment ago, must return for this type although
    // both texts are empty.
    popup->SetData(button, eToolTipType::CleanInfo, "", "");
    EXPECT_TRUE(popup->topObject->IsActiveSelf());
    EXPECT_TRUE(popup->clearInfoObject->IsActiveSelf());
    EXPECT_FALSE(popup->airInfoObject->IsActiveSelf());
}

}  // namespace
}  // namespace Game
