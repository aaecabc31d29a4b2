/*
 * Drives how a structure's renderers draw in answer to picking and shader events. A first pick of
 * this owner plays its effect and, for certain building types, starts a routine that pulses the
 * flash amount; a pick of another actor, or of none, ends it. IsSelectedShadering links the
 * handlers, as it tells a first pick from a repeated one. The stone's level-up is separate: it
 * swaps the material and runs three curves on it.
 */
#include "features/production/entities/structure_shader_part.h"

#include "features/production/models/building_model.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/parts/actor_ui_interactive_part.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/picking/object_picking_system.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

constexpr const char* kFlashRoutine = "_CurveFlashAmount";
constexpr float kFlashStep = 0.03f;
constexpr float kFlashDelta = 0.02f;
constexpr float kFlashTop = 0.2f;

}  // namespace

void StructureShaderPart::Initialize() {
    ActorShaderPart::Initialize();
    hudPart = owner->HudPart();
}

void StructureShaderPart::_OnAddEventListener() {
    ActorShaderPart::_OnAddEventListener();
    if (const auto events = UIEvents()) events->Event_ShaderEvent.Add(this, &StructureShaderPart::_SelectedEvent);
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>())
        picking->Event_UIPickingObjEvent.Add(this, &StructureShaderPart::_PickingEvent);
}

void StructureShaderPart::_PickingEvent(const Ref<EventData>& event) {
    const auto pick = event.As<ObjectPickingSystem::Event::UIPickingObjEventData>();
    if (!pick) return;
    if (!pick->actorEntity || pick->actorEntity->uid() != owner->uid()) {
        if (IsSelectedShadering) Unselect();
        return;
    }
    const auto model = owner->GetModel<BuildingModel>();
    const eBuildingType type = model ? model->BuildingType() : eBuildingType::None;
    // A None type also covers a crop or a missing model, so past this test both the model and its
    // buildingData are set. A structure that is not idle ignores the pick and keeps its selection
    // as it was.
    if (owner->Kind() == eEntityType::Expand || type == eBuildingType::None ||
        owner->ActiveState() != Actor::eState::Idle) {
        return;
    }
    if (!IsSelectedShadering) {
        if (const auto ui = owner->GetPart<ActorUIInteractivePart>())
            ui->PickingAnimation(owner->GetNode()->Position());
        const auto& row = *model->buildingData;
        // Stone has its own effect whatever its size; otherwise 1 by 1 gets 10025 and any other
        // size, such as 2 by 1, gets 10026.
        const int effect = type == eBuildingType::Stone ? 10031 : (row.sizeX == 1 && row.sizeY == 1 ? 10025 : 10026);
        if (effectPart) effectPart->Play(effect, true);
    }
    IsSelectedShadering = true;
    using enum eBuildingType;
    if (type == House || type == Quest || type == Breed || type == Farmland || type == Deco || type == ETC ||
        type == Farm) {
        _StartCurveLightTint();
    }
}

void StructureShaderPart::_OnRemoveEventListener() {
    if (const auto events = UIEvents()) events->Event_ShaderEvent.Remove(this, &StructureShaderPart::_SelectedEvent);
    if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>()) {
        picking->Event_UIPickingObjEvent.Remove(this, &StructureShaderPart::_PickingEvent);
    }
    ActorShaderPart::_OnRemoveEventListener();
}

void StructureShaderPart::SetAllShaderFlashAmount(float amount) {
    for (const auto& renderer : shaderRendererList) {
        if (!renderer) continue;
        MaterialPropertyBlock block;
        block.SetFloat("_FlashAmount", amount);
        renderer->SetPropertyBlock(block);
    }
}

// Writing 0 lasts only because the routine is stopped too; left running, its next step would write
// a new amount.
void StructureShaderPart::Unselect() {
    IsSelectedShadering = false;
    _StopCurveLightTint();
    SetAllShaderFlashAmount(0);
}

void StructureShaderPart::StopFlashEffectAll() {
    Unselect();
}

void StructureShaderPart::RedLightTint(bool on) {
    ChangeLightTintChange(on, 1, 0, 0, 1);
}

void StructureShaderPart::ChangeLightTintChange(bool on, float r, float g, float b, float a) {
    for (const auto& renderer : shaderRendererList) {
        if (!renderer) continue;
        MaterialPropertyBlock block;
        // With on false the block goes out empty, without a _LightTint, and the colour arguments
        // are ignored.
        if (on) block.SetColor("_LightTint", {r, g, b, a});
        renderer->SetPropertyBlock(block);
    }
}

void StructureShaderPart::SetTintColorList() {
    // The list is sized on the first call that finds renderers and keeps that size, so the loop
    // stops at the shorter of the two lists. A missing renderer leaves its entry untouched.
    if (tintcolors.empty()) tintcolors.resize(shaderRendererList.size());
    for (size_t i = 0; i < shaderRendererList.size() && i < tintcolors.size(); ++i) {
        if (shaderRendererList[i]) tintcolors[i] = shaderRendererList[i]->SharedMaterial()->GetColor("_LightTint");
    }
}

void StructureShaderPart::_StartCurveLightTint() {
    for (const auto& renderer : shaderRendererList) {
        if (!renderer) continue;
        MaterialPropertyBlock block;
        block.SetFloat("USE_FLASH", 1);
        renderer->SetPropertyBlock(block);
    }
    StartRoutine(_CurveFlashAmount(this, kFlashStep), kFlashRoutine);
}

void StructureShaderPart::_StopCurveLightTint() {
    for (const auto& renderer : shaderRendererList) {
        if (renderer) renderer->SetPropertyBlock({});
    }
    StopRoutine(kFlashRoutine);
}

// A triangle wave: the amount climbs by 0.02 about every 0.03 seconds, turns after passing 0.2,
// then falls until it passes 0, so each way takes roughly a third of a second. The turn is decided
// after the step, so a value just outside the range is written too.
Routine StructureShaderPart::_CurveFlashAmount(Handle<StructureShaderPart> self, float stepTime) {
    float amount = 0;
    float direction = 1;
    while (self) {
        amount += direction * kFlashDelta;
        if (amount > kFlashTop || amount < 0) direction = -direction;
        self->SetAllShaderFlashAmount(amount);
        co_await Seconds(stepTime);
    }
}

void StructureShaderPart::_SelectedEvent(const Ref<EventData>& event) {
    const auto shader = event.As<UIEventPayloads::ShaderEventData>();
    if (!shader) return;
    const auto model = owner->GetModel<BuildingModel>();
    // This test reads the selection flag, so it must come before the line that clears it. The HUD
    // is freed only for a selected house or crop field.
    if (model && model->buildingData && IsSelectedShadering && shader->IsShaderOff) {
        _StopCurveLightTint();
        SetAllShaderFlashAmount(0);
        const eBuildingType type = model->BuildingType();
        if ((type == eBuildingType::House || type == eBuildingType::Farmland) && hudPart) hudPart->_FreeHud(0);
    }
    IsSelectedShadering = false;
}

void StructureShaderPart::StoneLevelUpMaterialCurveAnim() {
    const auto entities = FieldEntities();
    if (entities && entities->stoneLevelUpMat) {
        for (const auto& renderer : shaderRendererList) {
            if (renderer) renderer->SetSharedMaterial(entities->stoneLevelUpMat);
        }
    }
    // Earlier runs are stopped first, or two routines would write the same property of the shared
    // material in turn.
    StopRoutine(opacityCoroutine);
    StopRoutine(dissolveCoroutine);
    StopRoutine(divideCoroutine);
    const auto presentation = NerovaMainManager::Inst;
    if (!presentation) return;
    opacityCoroutine = StartRoutine(ShaderCoroutine(this, presentation->stoneLevelupOpacityCurve, "_Opacity"));
    dissolveCoroutine = StartRoutine(ShaderCoroutine(this, presentation->stoneLevelupDissolveCurve, "Dissolve"));
    divideCoroutine = StartRoutine(ShaderCoroutine(this, presentation->stoneLevelupDivideCurve, "_Divide"));
}

// The curve and the property name are taken by value because a coroutine's frame keeps its own
// copies, which outlive the caller's temporaries.
Routine StructureShaderPart::ShaderCoroutine(Handle<StructureShaderPart> self, Curve curve, std::string property) {
    if (curve.Keys().empty()) {
        self->RevertMaterial();
        co_return;
    }
    float elapsed = 0;
    // Time advances after the wait, so the first pass writes the curve at 0. The value at EndTime
    // itself is not written; the loop ends there and RevertMaterial is called instead.
    while (elapsed < curve.EndTime()) {
        for (const auto& renderer : self->shaderRendererList) {
            if (renderer) renderer->SharedMaterial()->SetFloat(property, curve.Evaluate(elapsed));
        }
        co_await NextFrame();
        // The part can be gone after a frame's wait, so the handle is tested before anything is
        // read through it again.
        if (!self) co_return;
        elapsed += Time::DeltaTime();
    }
    self->RevertMaterial();
}

}  // namespace Game
