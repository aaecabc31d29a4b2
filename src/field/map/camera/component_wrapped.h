// The base of the small components that act on the scene's main camera: the node is found at first use and kept.
#pragma once

#include "framework/core/object.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace Game {

class ComponentWrapped : public Component {
public:
    // The main camera's node; a node carries its own transform, so the two are one here.
    Handle<Node> SceneNode() {
        if (!cachedGO) {
            if (const Handle<Camera> main = Camera::Main()) cachedGO = main->GetNode();
        }
        return cachedGO;
    }
    Handle<Node> Transform() {
        if (!cachedTransform) cachedTransform = SceneNode();
        return cachedTransform;
    }

private:
    Handle<Node> cachedGO;
    Handle<Node> cachedTransform;
};

}  // namespace Game
