/*
 * Puts the shared creation material on the body's renderers and moves one float of it along a
 * curve, frame by frame. The material is optional: without it the curve still runs on whatever the
 * renderers wear.
 */
#include "features/fish/entities/fish_shader_part.h"

#include "features/fish/creation/fish_creation_system.h"
#include "framework/core/framework.h"
#include "platform/core/time.h"
#include "platform/render/renderer.h"

namespace Game {

void FishShaderPart::CreationMaterialCurveAnim(const Curve& curve, const std::string& propertyName) {
    const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>();
    const Ref<Material> material = creation ? creation->creationMat : nullptr;
    if (material) {
        for (const Handle<Renderer>& renderer : shaderRendererList) {
            if (renderer) renderer->SetSharedMaterial(material);
        }
    }
    // Two curves running at once would both write their values every frame, so the old routine
    // ends before the new one starts.
    StopAllRoutines();
    StartRoutine(RunCurve(curve, propertyName));
}

// The curve and the name are taken by value because the routine outlives the call that starts it,
// and references could dangle after the first wait.
Routine FishShaderPart::RunCurve(Curve curve, std::string propertyName) {
    if (curve.Keys().empty()) co_return;
    float elapsed = 0;
    // The last key's time is the length of the run. With that key at 1 second and frames of 0.4,
    // values are written for 0, 0.4 and 0.8.
    while (elapsed < curve.Keys().back().time) {
        const float value = curve.Evaluate(elapsed);
        for (const Handle<Renderer>& renderer : shaderRendererList) {
            if (renderer) renderer->SharedMaterial()->SetFloat(propertyName, value);
        }
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
}

}  // namespace Game
