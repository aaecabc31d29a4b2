/*
 * Builds the camera rig from its template under the system's own node and keeps its CustomCamera,
 * which FieldCamera() looks up for callers.
 */
#include "field/map/camera/field_camera_system.h"

#include "field/entities/models/game_mode_model.h"
#include "field/map/camera/custom_camera.h"
#include "framework/core/framework.h"
#include "framework/util/go.h"

namespace Game {

void FieldCameraSystem::Initialize() {
    const Handle<Node> rig = GO::MakeSceneNodeFromTemplate(resourceFullPath, true);
    if (!rig) return;
    rig->SetParent(GetNode(), false);
    // Searched after SetParent, because the rig is not below this node before.
    customCamera = GetNode()->GetComponentInChildren<CustomCamera>();
}

Handle<CustomCamera> FieldCamera() {
    const auto system = Framework::GetGameSystem<FieldCameraSystem>();
    return system ? system->customCamera : nullptr;
}

}  // namespace Game
