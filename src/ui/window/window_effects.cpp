/*
 * Seats a window under its parent, gives its canvases and particle systems their sorting orders,
 * and fires animator triggers that a coroutine can wait on. A caller waits with UntilAnimationEnds
 * after Trigger returned true, because the wait uses the animator without a null check.
 */
#include "ui/window/window_effects.h"

#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/particle_system.h"

namespace Game::WindowEffects {
namespace {

constexpr int kOverCanvasOrder = 5;

void PlaceCanvas(const Handle<Canvas>& canvas, int sortingOrder, int depth) {
    canvas->SetSortingOrder(sortingOrder);
    canvas->GetNode()->SetLocalPosition({0, 0, depth});
    RectTransform::Of(canvas->GetNode())->Stretch();
}

}  // namespace

void Attach(const Handle<Node>& window, const Handle<Node>& parent) {
    window->SetParent(parent, false);
    window->SetLocalPosition(Vector3(0));
    window->SetLocalScale(Vector3(1));
    RectTransform::Of(window)->Stretch();
}

void Place(const Handle<Canvas>& canvas, const Handle<Canvas>& overCanvas, int sortingOrder, int depth, int overDepth) {
    PlaceCanvas(canvas, sortingOrder, depth);
    // At sorting order 20 the second canvas gets 25, which still lies below the next window at 30,
    // since kOrderStep is 10.
    if (overCanvas) PlaceCanvas(overCanvas, sortingOrder + kOverCanvasOrder, depth + overDepth);
}

void OrderParticles(const Handle<Node>& window, int sortingOrder) {
    for (const auto& particles : window->GetComponentsInChildren<ParticleSystem>()) {
        particles->sortingOrder = sortingOrder;
    }
}

bool Trigger(const Handle<Animator>& animator, const std::string& trigger) {
    if (!animator || !animator->IsEnabled()) return false;
    animator->SetTrigger(trigger);
    // Advancing by zero time lets the animator take up the trigger now. Without it a wait begun in
    // the same frame could find the old, finished state and end at once.
    animator->Advance(0);
    return true;
}

Routine UntilAnimationEnds(Handle<Animator> animator) {
    while (animator->IsInTransition()) co_await NextFrame();
    while (animator->CurrentState().normalizedTime < 1) co_await NextFrame();
}

}  // namespace Game::WindowEffects
