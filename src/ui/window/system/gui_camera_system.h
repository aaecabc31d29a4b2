// Makes the camera that all screen canvases stand in front of, far away from the field.
#pragma once

#include <string>

#include "framework/core/system_mono_base.h"

namespace Platform {
class Camera;
class EventSystem;
}  // namespace Platform

namespace Game {

class GUICameraSystem : public SystemMonoBase {
public:
    void Startup(std::string templatePath) { templateResource = std::move(templatePath); }
    void Initialize() override;

    void ChangeProjectionType(bool orthoOn);
    Handle<Camera> GetCamera() const;
    Handle<EventSystem> GetEventSystem() const;

    std::string templateResource = "GUI/UICamera";
    Handle<Node> guiCamera;
    bool isInitialize = false;

protected:
    virtual void _LoadingResourceTemplate();
};

}  // namespace Game
