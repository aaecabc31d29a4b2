// The marker over the stone while a finished delivery waits to be opened. Tapping it opens the delivery.
#pragma once

#include "framework/core/mono_base.h"

namespace Platform {
class SpriteRenderer;
}

namespace Game {

class FieldPickingController;

// A plain component rather than a game system: a marker comes and goes with each ready delivery, and the registry holds
// one system of a kind for the scene's life.
class CompleteRecipeScript : public MonoBase {
public:
    static void Describe(Type<CompleteRecipeScript>& type);

    void SetSprite(int iconID);
    // The picking system calls this when the child "Image" is tapped.
    void OnPicked();

    Handle<SpriteRenderer> spriteRenderer;
    // Found when the marker is made, so that its listener leaves the controller it joined.
    Handle<FieldPickingController> fieldPickingController;

protected:
    void _OnAwake() override;
    void _OnStart() override { _AddEventListener(); }
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnFishProcessStateChange(int state);
};

}  // namespace Game
