// A stage onto which the fish that a level-up unlocks slide, and off which they slide when the player confirms.
#pragma once

#include <vector>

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

    std::vector<Handle<Node>> positions;
    Handle<Node> fishGroup;

private:
    // TODO(map): at start, pass the menu of GameUserInputSystem's menu-button event to OnUIEvent; remove the handler
    // in _OnRemoveEventListener.
    Routine ReleaseUnlockFishes();
};

}  // namespace Game
