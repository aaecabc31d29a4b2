// The two cut-scenes around the world map: the start carries the camera from the field out to the map, and the end
// brings it back. Their timelines' signals call the methods below.
#pragma once

#include "framework/core/mono_base.h"
#include "platform/core/per_run.h"

namespace Platform {
class Camera;
}

namespace Game {

class CustomCamera;

// Where the field camera stood before a cut-scene took over.
struct ExpeditionCameraPlace {
    static void Remember();
    static void Restore(const Handle<CustomCamera>& camera);

    static inline PerRun<Vector3> position;
    static inline PerRun<Quaternion> rotation;
    static inline PerRun<float> distance;
    static inline PerRun<bool> isRemembered;
};

class ExpeditionStartTimeline : public MonoBase {
public:
    static void Describe(Type<ExpeditionStartTimeline>& type);

    void SetData();
    void ShowExpeditionUI();
    void ShowShowFxGroup();
    void HideShowFxGroup();
    void SetDepthOnlyCamera();
    void SetSkyBoxCamera();
    void FinishTimeline();

    std::string worldMapWindowTemplate = "UIWorldMapWindow";
    Handle<Node> startVcamObject;
    Handle<Camera> camera;

protected:
    void _OnEnable() override;
};

class ExpeditionEndTimeline : public MonoBase {
public:
    static void Describe(Type<ExpeditionEndTimeline>& type);

    void ShowShowFxGroup();
    void HideShowFxGroup();
    void FinishTimeline();

    Handle<CustomCamera> customCamera;

protected:
    void _OnEnable() override;
};

}  // namespace Game
