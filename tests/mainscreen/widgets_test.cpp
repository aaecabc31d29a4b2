/*
 * Tests small widgets of the main screen: cells of the stone's list, particle effects with their
 * manager, the edit panel's buttons and the boost notice. The fixture registers two node templates
 * and can build a stone cell for a given action. Results are read from the packet queue, from
 * windows that open, or from the shared log, whose exact contents also prove that nothing else was
 * reported.
 */
#include <gmock/gmock.h>

#include "data/tables/items_table.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/util/go.h"
#include "mainscreen/hud/ui_stone_hud_items.h"
#include "mainscreen/widgets/edit_panel_buttons.h"
#include "mainscreen/widgets/effect_items.h"
#include "mainscreen/windows/ui_small_windows.h"
#include "net/game_network_system.h"
#include "packets/account_packets.h"
#include "platform/canvas/text.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

using Define_UI::eMenu;
using testing::ElementsAre;

class MainscreenWidgets : public WindowFixture {
protected:
    MainscreenWidgets() {
        // The burst does not loop and lasts 2 seconds, so it ends by itself within the waits of
        // the effect test. The manager sits in the same template because the items register with
        // it.
        Provide("Test/EffectStage", R"(<node>
            <node name="Manager"><NRVWEffectItemManager/></node>
            <particles name="Burst" loop="false" duration="2"><NRVWParticleSystemItem mainParticleSystem="#"/></particles>
          </node>)");
        Provide("Test/EditButton", R"(<node><UIEditPanelItemButton curMenu="Shop"/></node>)");
    }

    // A cell of the stone's make list, filled as the list fills it.
    Handle<UIStoneHudItem> StoneCell(const std::string& action) {
        const auto cell = Node::Create(action)->AddComponent<UIStoneHudItem>();
        const auto entry = MakeRef<Items_Data>();
        // The name code decides what the cell does when it is tapped, here "heart" or "fish".
        entry->nameCode = action;
        cell->ScrollCellContent(MakeItemData{eMenu::StoneHud, entry, nullptr});
        return cell;
    }
};

TEST_F(MainscreenWidgets, AGreyHeartIgnoresTapsAndAFishCellActsOnlyOnceItHasAState) {
    const auto network = AddSystem<GameNetworkSystem, NetworkSystem>();
    const auto heart = StoneCell("heart");
    heart->SetGrayscale(1);
    heart->OnPointerUp(nullptr);
    EXPECT_TRUE(network->packetQue.empty());
    // Only a full grey of 1 blocks the tap; at 0.99 the cell already sends its packet.
    heart->SetGrayscale(0.99f);
    heart->OnPointerUp(nullptr);
    ASSERT_EQ(network->packetQue.size(), 1u);
    EXPECT_TRUE(network->packetQue.front().As<UpdateLifeSendPacket>());

    const auto fish = StoneCell("fish");
    fish->OnPointerUp(nullptr);
    // The one packet is still the heart's, so the tap on the fish cell added nothing.
    EXPECT_EQ(network->packetQue.size(), 1u) << "no action before a state";
    fish->SetIConState(UIStoneHudItem::StoneHud::ReciveFish);
    fish->OnPointerUp(nullptr);
    // The fish was opened; the cell now leads to the recipes.
    fish->OnPointerUp(nullptr);
    EXPECT_TRUE(FindWindow("UIRecipeSelectWindow"));
}

TEST_F(MainscreenWidgets, AFinishedEffectTellsItsOwnerOnce) {
    const Handle<Node> stage = GO::MakeSceneNodeFromTemplate("Test/EffectStage", false);
    const auto item = stage->Find("Burst")->GetComponent<NRVWParticleSystemItem>();
    screen.Step();
    item->SetOnCompleteAction(Logs<Handle<NRVWEffectItem>>("done"));
    // A second action joins the first instead of replacing it, and they run in the order in which
    // they were set.
    item->SetOnCompleteAction(Logs<Handle<NRVWEffectItem>>("again"));
    screen.Wait(1s);
    EXPECT_TRUE(log.empty());
    // Three seconds have now passed for an effect of two, so a repeated report would show up as
    // extra entries in the log.
    screen.Wait(2s);
    EXPECT_THAT(log, ElementsAre("done", "again"));
    EXPECT_EQ(NRVWEffectItemManager::Inst()->RegisteredCount(), 0u);

    // An effect that has finished can be played again and registers anew; stopping it removes it
    // at once, without waiting for its end.
    item->Play();
    EXPECT_EQ(NRVWEffectItemManager::Inst()->RegisteredCount(), 1u);
    item->Stop();
    EXPECT_EQ(NRVWEffectItemManager::Inst()->RegisteredCount(), 0u);
}

TEST_F(MainscreenWidgets, AnEditPanelButtonSendsItsMenuOrItsObject) {
    const auto input = AddGameSystem<GameUserInputSystem>(true);
    input->myEvent->Event_UIMenuEvent.Add(
        this, [this](const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
            log.push_back(std::string("menu ") + std::string(EnumName(data->cur_Sel_Menu)));
        });
    input->myEvent->Event_UIObjEvent.Add(this, [this](const Ref<GameUserInputSystem::Event::UIObjEventData>& data) {
        log.push_back("object " + std::to_string(data->objTID));
    });
    const auto button = GO::MakeSceneNodeFromTemplate("Test/EditButton", false)->GetComponent<UIEditPanelItemButton>();
    button->OnClick();
    // Once an object id is set the button sends the object in place of its menu, although the menu
    // from the template is still Shop.
    button->objId = 5001;
    button->OnClick();
    // With this menu type the third click sends neither event, even though the object id is still
    // set, so the log ends with two entries.
    button->menuType = eMenu::Select_Seed;
    button->OnClick();
    EXPECT_THAT(log, ElementsAre("menu Shop", "object 5001"));
}

TEST_F(MainscreenWidgets, TheBoostNoticeShowsItsTemplatesTexts) {
    const auto window = ShowWindow<UIBoostWindow>();
    screen.Wait(1s);
    EXPECT_FALSE(window->tmp_Title->GetText().empty());
    EXPECT_FALSE(window->tmp_Description->GetText().empty());
    // Comparing the field with the visible label shows that it is bound to the text on the confirm
    // button.
    EXPECT_EQ(window->tmp_Button->GetText(), screen.Text("UIBoostWindow/Confirm/Label"));
}

}  // namespace
}  // namespace Game
