#include "features/fish/creation/complete_recipe_script.h"

#include "data/util/gui.h"
#include "features/fish/creation/fish_creation_system.h"
#include "framework/core/framework.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

namespace {

constexpr int kFishOpened = 3;

}  // namespace

void CompleteRecipeScript::Describe(Type<CompleteRecipeScript>& type) {
    type.Field("spriteRenderer", &CompleteRecipeScript::spriteRenderer)
        .Method("OnPicked", &CompleteRecipeScript::OnPicked);
}
NEROVA_COMPONENT(CompleteRecipeScript);

void CompleteRecipeScript::SetSprite(int iconID) {
    if (spriteRenderer) spriteRenderer->sprite = GUI::GetIconSprite(iconID);
}

void CompleteRecipeScript::_OnAddEventListener() {
    // TODO(map): the field picking controller's Event_PickingRecipeObject, raised for a tap on the child "Image"
    // outside the viewing mode and the creation result, to OnPicked.
    if (const Handle<UIEventInteractiveSystem> bus = UIBus()) {
        bus->myEvent->Evnet_FishProcessStateChange.Add(this, &CompleteRecipeScript::OnFishProcessStateChange);
    }
}

void CompleteRecipeScript::_OnRemoveEventListener() {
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
