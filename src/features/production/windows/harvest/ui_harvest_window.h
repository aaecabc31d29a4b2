// The crop harvest tool of the main screen: the player drags its icon over ripe crop fields, and the field's drag
// handling harvests them.
#pragma once

#include "field/map/input/game_user_input_system.h"
#include "framework/entity/entity_uid.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Game {

class UIHarvestWindow : public PopupUI, public PressHandler, public DragHandler {
public:
    using InputEvent = GameUserInputSystem::Event;

    static void Describe(Type<UIHarvestWindow>& type);

    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnPointerUp(const Ref<PointerEvent>& pointer) override;
    // The field's drag handling has harvested with the tool.
    void OnHarvesting();
    void OnHarvestingEvent(NN::EntityUID fieldUID) { OnHarvesting(); }
    void OnPickingEvent(const Ref<EventData>& event);

    bool isDragging = false;
    bool canBeClose = false;
    Handle<Node> buttonObj;
    Handle<Node> BgObj;

protected:
    void _OnInitialize(const Values& values) override;
    void AddEventListener() override;
    void RemoveEventListener() override;
    void Open(const Values& values) override;

private:
    void OnMenuEvent(const Ref<InputEvent::UIMenuBtnEventData>& event);
    void OnInputPick(const Ref<InputEvent::UIInputControlEventData>& event);
    void OnInputEndDrag(const Ref<InputEvent::UIInputControlEventData>& event);

    Handle<GameUserInputSystem> gameUserInputSystem;
};

// The harvest tool's icon: a drag on it takes the tool into the field.
class UIHarvestItemObject : public UIGridItemObject, public DragHandler {
public:
    void OnBeginDrag(const Ref<PointerEvent>& pointer) override;
    void Initialize() {}
};

}  // namespace Game
