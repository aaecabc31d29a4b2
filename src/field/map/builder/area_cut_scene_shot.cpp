/*
 * Copies the virtual camera's pose to the map's cut-scene camera before switching it on, so that
 * the camera does not start from a stale place.
 */
#include "field/map/builder/area_cut_scene_shot.h"

#include "field/map/builder/map_expand_manager.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_COMPONENT(AreaCutSceneShot);

void AreaCutSceneShot::OnEnable() {
    const Handle<MapExpandManager> map = MapExpandManager::Get();
    if (!map || !map->worldCam) return;
    // Without a virtual camera the pose stays as it was, yet the camera still turns on.
    if (map->worldVcam) {
        map->worldCam->SetPosition(map->worldVcam->Position());
        map->worldCam->SetRotation(map->worldVcam->Rotation());
    }
    map->worldCam->SetActive(true);
}

}  // namespace Game
