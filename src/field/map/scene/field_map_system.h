// Loads the field map scene into the main scene before the field is built.
#pragma once

#include "framework/core/system_mono_base.h"

namespace Game {
namespace Map {

// The scene-loading module of the field map system.
class Map : public GameSystemMonoBase {
public:
    void Initialize() override {}
    Routine LoadField(std::string sceneName);
};

}  // namespace Map

class FieldMapSystem : public GameSystemMonoBase {
public:
    void Initialize() override;
    void PreClear() override {}
    void Clear() override { fieldRootGO = nullptr; }

    // Always the framework's main scene; the index names no other map.
    Routine LoadField();
    Routine LoadField(int fieldIndex);
    // The nearest point of the walkable floor within a unit, or the position itself.
    Vector3 GetSamplePositionOnNavMesh(const Vector3& position) const;

    Handle<Map::Map> mapModule;
    Handle<Node> fieldRootGO;

private:
    void _RemovePrevField() { fieldRootGO = nullptr; }
};

}  // namespace Game
