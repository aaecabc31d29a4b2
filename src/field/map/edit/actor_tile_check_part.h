// While an object is held in edit mode, decides every frame whether it may be put down where it is, tints it green or
// red and tells the edit panel.
#pragma once

#include <vector>

#include "field/entities/actor/actor_part.h"
#include "framework/core/system_mono_base.h"

namespace Game {

class BuildingModel;
class GameEntitySystem;
class StructureEntity;
class StructureShaderPart;
class UIEventInteractiveSystem;

class ActorTileCheckPart : public ActorPart {
public:
    void Initialize() override;
    // A reused entity comes with a new model; the part takes it up as it did the first.
    void InitializeRecycle() override;

    void CheckTile();
    void FreeTile();
    bool IsChecking() const { return m_Check.IsRunning(); }
    // The shader parts of the objects carried with the held one, tinted along with it.
    std::vector<Handle<StructureShaderPart>> otherShaderPartList;

    Ref<BuildingModel> buildingModel;
    Handle<ActorEntity> actor;
    Handle<StructureShaderPart> shaderpart;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;

private:
    void TakeOwner();
    Routine CheckRoutine();
    bool IsPlaceable() const;
    void SetEnablePlace(bool placeable);
    void Tint(const Color& color, bool on);

    RoutineHandle m_Check;
};

// The field's map tool. Its one hook has nothing left to collect.
class TileControlSystem : public GameSystemMonoBase {
public:
    void Startup() {}
    void Initialize() override;
    void CollectMapData() {}

    Handle<class SnappingTarget> snappingTarget;
    Handle<GameEntitySystem> gameEntitySystem;
};

}  // namespace Game
