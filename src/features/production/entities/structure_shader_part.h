// How a structure's renderers draw: a pulse while it is selected, a tint while it is placed, and the stone's level-up.
// It changes property blocks, never the shared materials' colours.
#pragma once

#include <string>
#include <vector>

#include "field/entities/parts/body_parts.h"
#include "platform/animation/curve.h"

namespace Game {

class ActorHudPart;

class StructureShaderPart : public ActorShaderPart {
public:
    void Initialize() override;

    void SetAllShaderFlashAmount(float amount);
    void StopFlashEffectAll();
    void RedLightTint(bool on);
    void ChangeLightTintChange(bool on, float r, float g, float b, float a);
    void SetTintColorList();
    void StoneLevelUpMaterialCurveAnim();

    bool IsSelectedShadering = false;
    Handle<ActorHudPart> hudPart;
    std::vector<Color> tintcolors;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void _SelectedEvent(const Ref<EventData>& event);
    void _PickingEvent(const Ref<EventData>& event);
    void _StartCurveLightTint();
    void _StopCurveLightTint();
    void Unselect();
    static Routine _CurveFlashAmount(Handle<StructureShaderPart> self, float stepTime);
    static Routine ShaderCoroutine(Handle<StructureShaderPart> self, Curve curve, std::string property);

    RoutineHandle opacityCoroutine;
    RoutineHandle dissolveCoroutine;
    RoutineHandle divideCoroutine;
};

}  // namespace Game
