// The body of an icon that flies or is dragged: a trail for each kind of reward, and the fish bots' collection effect.
#pragma once

#include "ui/widgets/objects/ui_object.h"

namespace Platform {
class TrailRenderer;
}

namespace Game {

class UIMovableObject : public UIObject {
public:
    static void Describe(Type<UIMovableObject>& type);

    // The fish effect too.
    void AllTrailOff();
    void ShowFishBotAcquireEffect();
    void RemoveEffect();

    Handle<TrailRenderer> heartTrailRenderer;
    Handle<TrailRenderer> expTrailRenderer;
    Handle<TrailRenderer> cashTrailRenderer;
    Handle<TrailRenderer> itemTrailRenderer;
    Handle<Node> fishEffectObject;
    Handle<Node> fishBotAcuireEffect;
    Handle<TrailRenderer> currentTrailRenderer;

private:
    void _OnDisable() override { RemoveEffect(); }

    Handle<Node> fishEffect;
};

}  // namespace Game
