// Makes the field's camera rig from its template and hands the field camera to the rest of the game.
#pragma once

#include <string>

#include "framework/core/system_mono_base.h"

namespace Game {

class CustomCamera;
class GameModeModel;

class FieldCameraSystem : public GameSystemMonoBase {
public:
    void Initialize() override;
    void SetMode(const Ref<GameModeModel>& model) { gameModeModel = model; }

    std::string resourceFullPath = "Camera/GameCamera";
    Ref<GameModeModel> gameModeModel;
    Handle<CustomCamera> customCamera;
};

// The field camera, or nothing while no field is loaded.
Handle<CustomCamera> FieldCamera();

}  // namespace Game
