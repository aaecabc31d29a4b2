// Two debugging aids for a scene: one shows every exception that the engine catches in the log popup and freezes the
// game, the other saves what a camera sees as a dated PNG file.
#pragma once

#include <string>

#include "framework/core/system_mono_base.h"
#include "platform/core/log.h"

namespace Platform {
class Camera;
}

namespace Game {

class LogCaptureSystem : public SystemMonoBase {
public:
    // Registers the handler exactly once, however often it is called.
    void Initialize() override;
    void CaptureLogThread(std::string condition, std::string stackTrace, Log::MessageType type);
    void Startup(const std::string& name);

    // The engine's number for an exception.
    int ShowType = 4;

protected:
    void _OnDestroy() override;
};

class CaptureScreen : public MonoBase {
public:
    static void Describe(Type<CaptureScreen>& type);

    void ClickScreenShot();

    Handle<Camera> camera;
    int resWidth = 0;
    int resHeight = 0;
    std::string path;

protected:
    void _OnAwake() override;
};

// Gives a developer scene the framework's start-up, which the game otherwise gets from its first scene, and then
// initialises the scene's own systems.
class DevSceneStartup : public Component {
public:
    static void Describe(Type<DevSceneStartup>& type);

    std::vector<Handle<SystemMonoBase>> systems;
    // Whether the scene shows the game's own texts.
    bool texts = false;

private:
    void OnCreate() override;
    void OnStart() override;
    static void LoadPackedTexts();
};

}  // namespace Game
