// What game windows and loading windows do alike: taking a place in the drawing order, and playing Show and Hide.
#pragma once

#include "framework/core/object.h"
#include "platform/scene/component.h"

namespace Platform {
class Animator;
class Canvas;
}  // namespace Platform

namespace Game::WindowEffects {

// From one window of a stack to the next.
inline constexpr int kOrderStep = 10;
inline constexpr int kDepthStep = -500;

// Makes the node a child that covers its parent.
void Attach(const Handle<Node>& window, const Handle<Node>& parent);
// The second canvas is optional, and lies just above the first.
void Place(const Handle<Canvas>& canvas, const Handle<Canvas>& overCanvas, int sortingOrder, int depth, int overDepth);
void OrderParticles(const Handle<Node>& window, int sortingOrder);

// False when there is no enabled animator, and so nothing to wait for.
bool Trigger(const Handle<Animator>& animator, const std::string& trigger);
Routine UntilAnimationEnds(Handle<Animator> animator);

}  // namespace Game::WindowEffects
