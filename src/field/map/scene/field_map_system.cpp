/*
 * Loads the framework's main scene additively through a module component and makes it the active
 * scene. Initialize has to run first, because it adds the module that LoadField calls.
 */
#include "field/map/scene/field_map_system.h"

#include "framework/core/framework.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace Game {

Routine Map::Map::LoadField(std::string sceneName) {
    const Ref<SceneOperation> load = Scenes::Load(sceneName, Scenes::Mode::Additive);
    co_await Until([load] { return load->IsDone(); });
}

void FieldMapSystem::Initialize() {
    mapModule = GetNode()->AddComponent<Map::Map>();
}

Routine FieldMapSystem::LoadField() {
    const std::string name = Framework::Get()->Get_MainSceneName();
    co_await mapModule->LoadField(name);
    // The scene is looked up by name, so this has to wait until the load above is done.
    Scenes::SetActive(Scenes::Find(name));
}

Routine FieldMapSystem::LoadField(int fieldIndex) {
    co_await LoadField();
}

Vector3 FieldMapSystem::GetSamplePositionOnNavMesh(const Vector3& position) const {
    // With no walkable point within one unit the position comes back unchanged, so the result may
    // lie off the mesh.
    return NavMesh::SamplePosition(position, 1.0f).value_or(position);
}

}  // namespace Game
