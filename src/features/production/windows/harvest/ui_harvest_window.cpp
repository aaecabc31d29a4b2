// The crop harvest tool of the main screen: the player drags its icon over ripe crop fields, and the field's drag
// handling harvests them.

#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/entity/entity_uid.h"
#include "platform/canvas/event_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Game {

// Runs the harvest tool from opening to closing. A drag begun on the icon goes out through the
// input system as a harvest, a pick and a down event; the window answers the pick by hiding its
// button. When the field reports a harvest, canBeClose is set and the window hides and resets the
// menu. If the drag ends without a harvest, the button returns and the window stays open. A tap on
// the background, or a pick that hits no entity, also leads to closing.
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

    // True from the first move of a drag on the window until the pointer is released; it lets
    // OnPointerUp tell a drag from a tap.
    bool isDragging = false;
    // Set by a harvest and cleared by Open, so it means that the tool has been used since the
    // window was opened.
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

    // Fetched once in _OnInitialize. It can be null, so each use checks it.
    Handle<GameUserInputSystem> gameUserInputSystem;
};

// The harvest tool's icon: a drag on it takes the tool into the field. It takes its own presses, so that a tap on
// the tool is not a tap on the window's background, which closes the window.
class UIHarvestItemObject : public UIGridItemObject, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const Ref<PointerEvent>& pointer) override {}
    void OnBeginDrag(const Ref<PointerEvent>& pointer) override;
    // Nothing to do on each move: OnBeginDrag has already handed the drag to the input system.
    void OnDrag(const Ref<PointerEvent>& pointer) override {}
    void OnPointerUp(const Ref<PointerEvent>& pointer) override {}
    void OnEndDrag(const Ref<PointerEvent>& pointer) override {}
    void Initialize() {}
};

// Only the two nodes are described. The flags have initializers and the input system is looked up
// at run time.
NEROVA_DESCRIBE(UIHarvestWindow, FIELDS(buttonObj, BgObj));
NEROVA_COMPONENT(UIHarvestWindow);

void UIHarvestWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    gameUserInputSystem = InputHub();
}

void UIHarvestWindow::AddEventListener() {
    Listen(&InputEvent::Event_UIMenuEvent, &UIHarvestWindow::OnMenuEvent);
    Listen(&InputEvent::Event_OnUIInputPick, &UIHarvestWindow::OnInputPick);
    Listen(&InputEvent::Event_OnUIInputEndDrag, &UIHarvestWindow::OnInputEndDrag);
    // These two events are joined by hand, so each Add needs a Remove with the same object and
    // method in RemoveEventListener.
    if (const auto snapping = Snapping()) snapping->HarvestingEvent.Add(this, &UIHarvestWindow::OnHarvestingEvent);
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>())
        picking->Event_UIPickingObjEvent.Add(this, &UIHarvestWindow::OnPickingEvent);
}

void UIHarvestWindow::RemoveEventListener() {
    // The systems are looked up again and checked, since either may be gone by the time the window
    // stops listening.
    if (const auto snapping = Snapping()) snapping->HarvestingEvent.Remove(this, &UIHarvestWindow::OnHarvestingEvent);
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &UIHarvestWindow::OnPickingEvent);
    }
}

void UIHarvestWindow::OnPickingEvent(const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    // A pick that hit an entity never closes the window. A pick on nothing closes it, except
    // during a window drag with no harvest yet.
    if (!pick || pick->actorEntity || (isDragging && !canBeClose)) return;
    if (gameUserInputSystem) gameUserInputSystem->Send_MenuCloseEvent(Define_UI::eMenu::Crop_Harvest);
}

void UIHarvestWindow::Open(const Values& values) {
    PopupUI::Open(values);
    BgObj->SetActive(true);
    buttonObj->SetActive(true);
    // A harvest in an earlier opening leaves this true; without the reset, the first drag to end
    // would close the window even if it harvested nothing.
    canBeClose = false;
}

void UIHarvestWindow::OnMenuEvent(const Ref<InputEvent::UIMenuBtnEventData>& event) {
    // Any menu event brings the button back, whichever menu it names, which undoes the hiding done
    // in OnInputPick.
    buttonObj->SetActive(true);
}

void UIHarvestWindow::OnInputPick(const Ref<InputEvent::UIInputControlEventData>& event) {
    // The pick event is shared by other menus' tools, so those of other menus are ignored.
    if (event->cur_Sel_Menu != Define_UI::eMenu::Crop_Harvest) return;
    buttonObj->SetActive(false);
    // Clears the selection, so that the button just hidden does not stay selected.
    EventSystem::SetSelected(nullptr);
}

void UIHarvestWindow::OnInputEndDrag(const Ref<InputEvent::UIInputControlEventData>& event) {
    if (event->cur_Sel_Menu != Define_UI::eMenu::Crop_Harvest) return;
    buttonObj->SetActive(true);
    // No harvest yet: the button is back and the player can try again.
    if (!canBeClose) return;
    Hide();
    if (gameUserInputSystem) gameUserInputSystem->Send_MenuBtnEvent(Define_UI::eMenu::None);
}

void UIHarvestWindow::OnHarvesting() {
    // Set before the calls below, so that a handler they run already sees the harvest as done.
    canBeClose = true;
    Hide();
    if (gameUserInputSystem) gameUserInputSystem->Send_MenuBtnEvent(Define_UI::eMenu::None);
}

void UIHarvestWindow::OnDrag(const Ref<PointerEvent>& pointer) {
    isDragging = true;
}

void UIHarvestWindow::OnPointerUp(const Ref<PointerEvent>& pointer) {
    // No drag came before the release, so this was a tap on the background.
    if (!isDragging) {
        OnClickBtnClose();
        return;
    }
    isDragging = false;
}

NEROVA_COMPONENT(UIHarvestItemObject);

void UIHarvestItemObject::OnBeginDrag(const Ref<PointerEvent>& pointer) {
    const auto input = InputHub();
    if (!input) return;
    // The harvest event goes first and carries the icon's node; the pick and down events follow
    // with the same pointer.
    input->Send_HarvestEvent(GetNode());
    input->Send_Event_OnUIInputPick(Define_UI::eMenu::Crop_Harvest, pointer);
    input->Send_Event_OnUIInputDown(Define_UI::eMenu::Crop_Harvest, pointer);
}

}  // namespace Game
