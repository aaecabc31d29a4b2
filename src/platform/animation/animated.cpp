/*
 * Keeps a per-run list of enabled Animated components and advances them in the engine's animation
 * phase. OnEnable lists a component, and the sweep after the loop drops those that are gone or
 * disabled.
 */
#include "platform/animation/animated.h"

#include "platform/core/log.h"
#include "platform/core/per_run.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"

namespace Platform {

static PerRun<std::vector<Handle<Animated>>> g_Animated;

void AdvanceAnimated() {
    const float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    std::vector<Handle<Animated>>& all = *g_Animated;
    // A component enabled during an Advance lands behind count and waits for the next frame;
    // indexing stays valid while the list grows.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        Animated* animated = all[i].Get();
        if (!animated || !animated->IsActiveAndEnabled()) continue;
        Guarded("an animation", [&] { animated->Advance(animated->ignoreTimeScale ? unscaled : scaled); });
    }
    std::erase_if(all, [](const Handle<Animated>& animated) {
        return !animated || !(animated->m_IsListed = animated->IsActiveAndEnabled());
    });
}

static const Engine::Hook kAdvance(Engine::Phase::Animation, AdvanceAnimated);

NEROVA_DESCRIBE(Animated, FIELDS(ignoreTimeScale));
NEROVA_COMPONENT(Animated);

void Animated::OnEnable() {
    // The flag stays set until the sweep, so going off and on between two sweeps does not list a
    // component twice.
    if (!std::exchange(m_IsListed, true)) g_Animated->emplace_back(this);
}

}  // namespace Platform
