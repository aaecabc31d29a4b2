#include "features/fish/creation/complete_recipe_script.h"

#include "data/util/gui.h"
#include "features/fish/creation/fish_creation_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/picking/field_picking_controller.h"
#include "framework/core/framework.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

namespace {

constexpr int kFishOpened = 3;

// The controller on the field camera's rig. It is reached through the field camera, not the screen's main camera: a
// marker can be made while the field's camera is off, as when the delivery gets ready while the world map is up.
Handle<FieldPickingController> PickingController() {
    const Handle<CustomCamera> field = FieldCamera();
    const Handle<Camera> camera = field ? field->mainCamera : nullptr;
    const Handle<Node> rig = camera ? camera->GetNode()->Parent() : nullptr;
    return rig ? rig->GetComponentInChildren<FieldPickingController>(true) : nullptr;
}

}  // namespace

NEROVA_DESCRIBE(CompleteRecipeScript, FIELDS(spriteRenderer), METHODS(OnPicked));
NEROVA_COMPONENT(CompleteRecipeScript);

void CompleteRecipeScript::SetSprite(int iconID) {
    if (spriteRenderer) spriteRenderer->sprite = GUI::GetIconSprite(iconID);
}

void CompleteRecipeScript::_OnAwake() {
    fieldPickingController = PickingController();
}

void CompleteRecipeScript::_OnAddEventListener() {
    // The picking system raises it for a tap on the child "Image", outside the viewing mode and the creation result.
    if (fieldPickingController && fieldPickingController->myEvent) {
        fieldPickingController->myEvent->Event_PickingRecipeObject.Add(this, &CompleteRecipeScript::OnPicked);
    }
    if (const Handle<UIEventInteractiveSystem> bus = UIBus()) {
        bus->myEvent->Evnet_FishProcessStateChange.Add(this, &CompleteRecipeScript::OnFishProcessStateChange);
    }
}

void CompleteRecipeScript::_OnRemoveEventListener() {
    if (fieldPickingController && fieldPickingController->myEvent) {
        fieldPickingController->myEvent->Event_PickingRecipeObject.Remove(this, &CompleteRecipeScript::OnPicked);
    }
    if (const Handle<UIEventInteractiveSystem> bus = UIBus()) {
        bus->myEvent->Evnet_FishProcessStateChange.Remove(this, &CompleteRecipeScript::OnFishProcessStateChange);
    }
}

void CompleteRecipeScript::OnPicked() {
    if (const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>()) {
        creation->ReqDeliveryFishOpen();
    }
    GetNode()->DestroyImmediate();
}

void CompleteRecipeScript::OnFishProcessStateChange(int state) {
    if (state == kFishOpened) GetNode()->DestroyImmediate();
}

}  // namespace Game
