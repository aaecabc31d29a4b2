// Plays the cut-scene of an opened item box: the music goes down, the field camera follows the cut-scene's rig and
// the main screen's buttons and the HUD hide until it ends.
//
//     Timelines()->StartEtcBoxTimeline(box, [] { ShowWindow("UIETCSummonWindow"); });
#pragma once

#include "framework/core/system_mono_base.h"
#include "platform/core/action.h"

namespace Game {

class FieldCameraSystem;
class UIEventInteractiveSystem;
class UserAccountSystem;
struct ShopBoxData;

class TimelineSystem : public GameSystemMonoBase {
public:
    void Startup() {}
    void Initialize() override;

    // A second start before the end shows the new box in the same cut-scene.
    void StartEtcBoxTimeline(const Ref<ShopBoxData>& box, Action<> endCallback);
    // Harmless when nothing plays.
    void EndEtcBoxtimeline();
    void HideAllTimeline() { EndEtcBoxtimeline(); }

    Handle<UserAccountSystem> userAccountSystem;
    // Nothing sets it; the field camera is reached through the field's custom camera.
    Handle<FieldCameraSystem> cameraSystem;
    Handle<Node> etcTimelineObject;
    // From the start of a box's cut-scene to its end.
    bool isBoxTimeLine = false;
    Handle<UIEventInteractiveSystem> uiInteractiveSystem;
};

// Empty while no field is loaded.
Handle<TimelineSystem> Timelines();

}  // namespace Game
