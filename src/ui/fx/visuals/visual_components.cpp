/*
 * Holds small effects that work independently of one another. Most of them write to a node,
 * material or renderer on every update, using described fields or components found on their own
 * node. SortingOrderChanger acts only when it is called, and RandomAniCycleSpeed draws its values
 * at creation and applies them once at start.
 */
#include "ui/fx/visuals/visual_components.h"

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event.h"

namespace Game {

NEROVA_DESCRIBE(BillboardObject, FIELDS(Camera, Active, AutoInitCamera, isPerspective, state, camT, contT));
NEROVA_COMPONENT(BillboardObject);

void BillboardObject::OnCreate() {
    // This switch is separate from the Active field, which Update tests itself. Active is true by
    // default, but that alone does not start the component.
    SetEnabled(false);
}

void BillboardObject::Update() {
    if (!Active || !camT || !contT) return;
    const Vector3 camera = camT->Position();
    const Vector3 own = contT->Position();
    switch (state) {
        case BillboardState::None:
            if (isPerspective) {
                contT->LookAt(camera);
            } else {
                // Looks along the camera's direction instead of at its position, so billboards
                // sharing a camera stay parallel wherever they stand. From (1, 0, 5) with a
                // forward of (0, 0, 1) the target is (1, 0, 6). Passing the camera's up vector
                // makes the object roll with it.
                contT->LookAt(own + camT->Forward(), camT->Up());
            }
            break;
        case BillboardState::LookX:
            // Keeping its own x removes that component from the direction, so the object turns
            // about the x axis only. From (2, 0, 0) with the camera at (5, 3, -4) the target is
            // (2, 3, -4). The next two cases do the same for y and z.
            contT->LookAt({own.x, camera.y, camera.z});
            break;
        case BillboardState::LookY:
            contT->LookAt({camera.x, own.y, camera.z});
            break;
        case BillboardState::LookZ:
            contT->LookAt({camera.x, camera.y, own.z});
            break;
    }
}

void BillboardObject::OnChangeCamera(const Ref<EventData>& data) {
    const auto change = data.As<UIEvent::ChangeCameraEventData>();
    // An event without a camera, or for another menu, leaves camT as it was, so the billboard
    // keeps following the previous camera.
    if (!change || !change->cam) return;
    if (change->cur_Sel_Menu != Define_UI::eMenu::NormalView && change->cur_Sel_Menu != Define_UI::eMenu::FreeView) {
        return;
    }
    camT = change->cam->GetNode();
}

NEROVA_DESCRIBE(UVScroll, FIELDS(speed));
NEROVA_COMPONENT(UVScroll);

void UVScroll::OnCreate() {
    if (const auto renderer = GetComponent<Renderer>()) mainmaterial = renderer->GetMaterial();
}

void UVScroll::Update() {
    if (!mainmaterial) return;
    Vector2 offset = mainmaterial->mainTextureOffset + speed * Time::DeltaTime();
    // Wraps x into the range from 0 to 1: 1.03 becomes 0.03 and -0.2 becomes 0.8. A repeating
    // texture looks the same, and the value does not grow until float precision suffers.
    offset.x -= std::floor(offset.x);
    mainmaterial->mainTextureOffset = offset;
}

NEROVA_DESCRIBE(MaterialPropertyChanger,
                FIELDS(materials, fogStart, fogEnd, fogDensity, fogYStartPos, fogHeight, fogColor));
NEROVA_COMPONENT(MaterialPropertyChanger);

void MaterialPropertyChanger::Update() {
    for (const auto& material : materials) {
        if (!material) continue;
        // Testing each property lets the list mix materials that have only some of them. The
        // values are written on every update, so a field changed at run time shows without a
        // further call.
        const auto setFloat = [&](const char* name, float value) {
            if (material->HasProperty(name)) material->SetFloat(name, value);
        };
        setFloat(FogStart, fogStart);
        setFloat(FogEnd, fogEnd);
        setFloat(FogDensity, fogDensity);
        if (material->HasProperty(FogColor)) material->SetColor(FogColor, fogColor);
        setFloat(FogYStartPos, fogYStartPos);
        setFloat(FogHeight, fogHeight);
    }
}

NEROVA_DESCRIBE(SortingOrderChanger, FIELDS(target, sortingOrder));
NEROVA_COMPONENT(SortingOrderChanger);

void SortingOrderChanger::SetOrder(int order) {
    if (!target) return;
    target->sortingOrder = order;
    // Records the order last applied through this method; without a target both values stay
    // unchanged.
    sortingOrder = order;
}

NEROVA_DESCRIBE(RandomAniCycleSpeed, FIELDS(anim));
NEROVA_COMPONENT(RandomAniCycleSpeed);

void RandomAniCycleSpeed::OnCreate() {
    // Replaces whatever the described field held with the animator on this node.
    anim = GetComponent<Animator>();
    // An integer draw below 1 is always 0.
    cycleoffset = static_cast<float>(Random::Range(0, 1));
    randomspeed = Random::Range(0.3f, 1.0f);
}

void RandomAniCycleSpeed::OnStart() {
    if (!anim) return;
    anim->SetFloat("cycleoffset", cycleoffset);
    anim->speed = randomspeed;
}

NEROVA_DESCRIBE(anim, FIELDS(DEFAULT_POWER, MIN_TIME, MAX_TIME));
NEROVA_COMPONENT(anim);

void anim::OnStart() {
    prop_ = {};
    a_ = DEFAULT_POWER;
}

void anim::Update() {
    const float t = Time::Now();
    if (MIN_TIME <= t && t <= MAX_TIME) a_ -= DEFAULT_POWER / (MAX_TIME - MIN_TIME) * (t - MIN_TIME);
    // The block is emptied and refilled at each update, so it carries _EdgePower alone. It goes to
    // this renderer instead of being written into the material.
    prop_.Clear();
    prop_.SetFloat("_EdgePower", a_);
    if (const auto renderer = GetComponent<Renderer>()) renderer->SetPropertyBlock(prop_);
}

NEROVA_COMPONENT(GravityController);
NEROVA_COMPONENT(particleScaler);

}  // namespace Game
