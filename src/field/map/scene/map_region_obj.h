// One area of the field map: its terrain, the animator that shows it open or locked, and its opening cut-scene.
#pragma once

#include "platform/scene/component.h"

namespace Platform {
class Animator;
class Timeline;
}  // namespace Platform

class MapRegionObj : public Platform::Component {
public:
    static void Describe(Platform::Type<MapRegionObj>& type);

    void ShowRegion(bool open);
    void SetMapAnimator(bool open);
    // False when the area has no cut-scene.
    bool ShowTimeline(bool show);

    // What the cut-scene calls at its marked points.
    void OpenExpandResultUI();
    void HideExpandResultUI();
    void BrustEffectStart();

    int terrainID = 0;
    Platform::Handle<Platform::Animator> animator;
    Platform::Handle<Platform::Timeline> playableDirector;
    Platform::Handle<Platform::Node> targetMapObject;

private:
    void OnCreate() override;
    void SetTerrainLayer(bool open);
};
