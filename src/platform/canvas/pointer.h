// What a finger does to the windows, and the interfaces by which a component hears of it. An event goes to the nearest
// node with such a handler, at or above the node that was hit.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Platform {

// One finger from its press to its release. It is kept up to date, so a routine may hold on to it.
struct PointerEvent {
    int pointerId = 0;
    Vector2 position{0};  // screen pixels
    Vector2 pressPosition{0};
    Vector2 delta{0};
    bool isDown = true;
    bool dragging = false;
    Handle<Node> hit;  // what is under the finger now
    Handle<Node> pressTarget;
    Handle<Node> dragTarget;
};

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const Ref<PointerEvent>& pointer) {}
    // Also when another node starts to drag, and then `dragging` is set.
    virtual void OnPointerUp(const Ref<PointerEvent>& pointer) {}
    // After a release over the same node, without a drag.
    virtual void OnPointerClick(const Ref<PointerEvent>& pointer) {}
    // The finger that pressed has slid off.
    virtual void OnPointerExit(const Ref<PointerEvent>& pointer) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press that may become a drag.
    virtual void OnPrepareDrag(const Ref<PointerEvent>& pointer) {}
    virtual void OnBeginDrag(const Ref<PointerEvent>& pointer) {}
    virtual void OnDrag(const Ref<PointerEvent>& pointer) {}
    virtual void OnEndDrag(const Ref<PointerEvent>& pointer) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float steps) = 0;
};

// The node's running components of one of these kinds.
template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const Handle<Node>& node) {
    if (!node) return {};
    auto handlers = node->GetComponents<Handler>();
    std::erase_if(handlers,
                  [](const auto& handler) { return !handler.template As<Component>()->IsActiveAndEnabled(); });
    return handlers;
}

template <class Handler>
Handle<Node> NearestWith(Handle<Node> node) {
    while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
    return node;
}

}  // namespace Platform
