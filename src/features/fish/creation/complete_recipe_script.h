// The marker over the stone while a finished delivery waits to be opened. Tapping it opens the delivery.
#pragma once

#include "framework/core/mono_base.h"

namespace Platform {
class SpriteRenderer;
}

namespace Game {

class CompleteRecipeScript : public MonoBase {
public:
    static void Describe(Type<CompleteRecipeScript>& type);

    void SetSprite(int iconID);
    // The picking system calls this when the child "Image" is tapped.
    void OnPicked();

    Handle<SpriteRenderer> spriteRenderer;

protected:
    void _OnStart() override { _AddEventListener(); }
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnFishProcessStateChange(int state);
};

}  // namespace Game
