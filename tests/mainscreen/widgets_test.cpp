#include <gmock/gmock.h>

#include "field/map/input/game_user_input_system.h"
#include "framework/util/go.h"
#include "mainscreen/widgets/edit_panel_buttons.h"
#include "mainscreen/widgets/effect_items.h"
#include "tests/support/window_fixture.h"

namespace Game {
namespace {

using Define_UI::eMenu;
using testing::ElementsAre;

class MainscreenWidgets : public WindowFixture {
protected:
    MainscreenWidgets() {
        Provide("Test/EffectStage", R"(<node>
            <node name="Manager"><NRVWEffectItemManager/></node>
            <particles name="Burst" loop="false" duration="2"><NRVWParticleSystemItem mainParticleSystem="#"/></particles>
          </node>)");
        Provide("Test/EditButton", R"(<node><UIEditPanelItemButton curMenu="Shop"/></node>)");
    }
};

TEST_F(MainscreenWidgets, AFinishedEffectTellsItsOwnerOnce) {
    const Handle<Node> stage = GO::MakeSceneNodeFromTemplate("Test/EffectStage", false);
    const auto item = stage->Find("Burst")->GetComponent<NRVWParticleSystemItem>();
    screen.Step();
    item->SetOnCompleteAction(Logs<Handle<NRVWEffectItem>>("done"));
    item->SetOnCompleteAction(Logs<Handle<NRVWEffectItem>>("again"));
    screen.Wait(1s);
    EXPECT_TRUE(log.empty());
    screen.Wait(2s);
    EXPECT_THAT(log, ElementsAre("done", "again"));
    EXPECT_EQ(NRVWEffectItemManager::Inst()->RegisteredCount(), 0u);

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
    button->objId = 5001;
    button->OnClick();
    button->menuType = eMenu::Select_Seed;
    button->OnClick();
    EXPECT_THAT(log, ElementsAre("menu Shop", "object 5001"));
}

}  // namespace
}  // namespace Game
