// Owns the one listener, which a camera may borrow.
#pragma once

#include "framework/core/system_mono_base.h"

namespace Platform {
class Camera;
}

namespace Game {

class AudioListenerManager : public SystemMonoBase {
public:
    void AssignListener(const Handle<Camera>& camera);
    void ReturnListener(const Handle<Camera>& camera);

    // Nothing sets it.
    Handle<Camera> currentAssignCamera;
    Handle<Node> audioListener;

private:
    void _OnAwake() override;
};

}  // namespace Game
