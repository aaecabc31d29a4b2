/*
 * Switches off an icon's reward trails and manages one spawned copy of the collection effect. The
 * copy hangs beside the icon under the same parent, so it does not follow the icon's moves, and
 * RemoveEffect ends it.
 */
#include "ui/widgets/objects/ui_movable_object.h"

#include "framework/util/go.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(UIMovableObject, FIELDS(heartTrailRenderer, expTrailRenderer, cashTrailRenderer, itemTrailRenderer,
                                        fishEffectObject, fishBotAcuireEffect));
NEROVA_COMPONENT(UIMovableObject);

void UIMovableObject::AllTrailOff() {
    for (const auto& trail : {heartTrailRenderer, expTrailRenderer, cashTrailRenderer, itemTrailRenderer}) {
        trail->GetNode()->SetActive(false);
    }
    fishEffectObject->SetActive(false);
}

void UIMovableObject::ShowFishBotAcquireEffect() {
    // An earlier copy is destroyed before its handle is overwritten, so at most one exists.
    RemoveEffect();
    fishEffect = Instantiate(fishBotAcuireEffect, GetNode()->Parent());
    fishEffect->SetPosition(GetNode()->Position());
    fishEffect->SetLocalScale(Vector3(1));
    GO::SetLayer(fishEffect, GetNode()->Layer(), true);
}

void UIMovableObject::RemoveEffect() {
    if (fishEffect) fishEffect->Destroy();
    fishEffect = nullptr;
}

}  // namespace Game
