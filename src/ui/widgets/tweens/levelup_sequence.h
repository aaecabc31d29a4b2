// A stage onto which the fish that a level-up unlocks slide, and off which they slide when the player confirms.
#pragma once

#include <vector>

#include "field/map/input/game_user_input_system.h"
#include "framework/core/mono_base.h"
#include "ui/define_ui.h"

namespace Game {

class LevelupSequence : public MonoBase {
public:
    static void Describe(Type<LevelupSequence>& type);

    void Initialize();
    // There must be a position for each fish.
    void SetSequenceData(const std::vector<int>& fishIDs);
    void ShowUnlockFishes();
    void OnUIEvent(Define_UI::eMenu menu);
    void CloseLevelupWindow();
    const Handle<GameUserInputSystem>& gameUserInputSystem() const { return m_GameUserInputSystem; }

    std::vector<Handle<Node>> positions;
    Handle<Node> fishGroup;

protected:
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnMenuButton(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data) {
        OnUIEvent(data->cur_Sel_Menu);
    }
    Routine ReleaseUnlockFishes();

    Handle<GameUserInputSystem> m_GameUserInputSystem;
};

}  // namespace Game
