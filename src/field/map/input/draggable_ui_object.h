// Drags that start in a window. The draggable icon follows the finger while a seed, the harvest tool or a product is
// carried from its window over the field, and reports the drag's end to the input hub with its window's menu; the
// drag object only hands one element's drag notices to its window.
#pragma once

#include "field/map/input/game_user_input_system.h"
#include "framework/core/mono_base.h"
#include "framework/entity/entity_uid.h"
#include "platform/canvas/pointer.h"
#include "platform/core/routine.h"
#include "platform/scene/type.h"
#include "ui/define_ui.h"

namespace Game {

class UIMovableObject;

class DraggableUIObject : public MonoBase, public DragHandler {
public:
    using eMenu = Define_UI::eMenu;

    static void Describe(Type<DraggableUIObject>& type);

    void Initialize(int iconTID, const Vector3& position, Vector2 size, eMenu menu, float ratio, int count);

    void OnBeginDrag(const Ref<PointerEvent>& pointer) override {}
    void OnDrag(const Ref<PointerEvent>& pointer) override;
    void OnEndDrag(const Ref<PointerEvent>& pointer) override;

    eMenu type{};
    float aspectRatio = 1;
    Handle<UIMovableObject> ui_MovableObject;
    Handle<GameUserInputSystem> gameUserInputSystem;

protected:
    void _OnAwake() override;
    void _OnEnable() override { _AddEventListener(); }
    void _OnDisable() override { _RemoveEventListener(); }
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnMenuEvent(const Ref<GameUserInputSystem::Event::UIMenuBtnEventData>& data);
    void OnHarvesting(EntityUID fieldUID);
    Routine ShowHarvestTool();
};

class UIDragObject : public Component, public DragHandler {
public:
    using EventDragAction = Action<const Ref<PointerEvent>&>;

    static void Describe(Type<UIDragObject>& type) {}

    void SetEventDragAction(EventDragAction action) { m_cEventDragAction = std::move(action); }
    void OnDrag(const Ref<PointerEvent>& pointer) override {
        if (m_cEventDragAction) m_cEventDragAction(pointer);
    }

    EventDragAction m_cEventDragAction;
};

}  // namespace Game
