// Small components of the test and sample scenes: a fish-creation timeline that ends by loading the main scene, a
// spawner for the exploration scene, an additive scene loader, a button that says a feature is not ready, a sample of
// the shared string builder, a holder of framework systems, a test record of a friend, and a map editor's empty
// classes.
#pragma once

#include <string>
#include <vector>

#include "framework/core/system_mono_base.h"
#include "platform/canvas/immediate_gui.h"

namespace Platform {
class VirtualCamera;
}

namespace NN {
class MediationSystem;
}

namespace Game {

class NRVWParticleSystemItem;

class TimelineSample : public MonoBase {
public:
    static void Describe(Type<TimelineSample>& type);

    void Init() { OnEnableCreateFishTimeline(); }
    // Switching the timeline's object on plays it.
    void OnEnableCreateFishTimeline();
    // Bound to the timeline's end signal.
    void TimelineFinish();

    Handle<Node> createFishTimeline;
    Handle<VirtualCamera> createFishVCam;
    Handle<NRVWParticleSystemItem> createFishParticle;
    Action<> endAction;

protected:
    void _OnStart() override { OnEnableCreateFishTimeline(); }
};

class ExplorationSpawnTester : public MonoBase, public GuiPanel {
public:
    static void Describe(Type<ExplorationSpawnTester>& type);

    // The panel's "Click Spawn": a copy on a disc at the far end of the main camera's view along the world's depth.
    void ClickSpawn();

    Handle<Node> spawnTemplate;
    float spawnDistanceFactor = 1;
    float spwanPosRandomRadius = 50;

private:
    void OnGUI() override;
};

class zTestLoadAddtiveScene : public MonoBase {
public:
    static void Describe(Type<zTestLoadAddtiveScene>& type);

    std::vector<std::string> SceneNames;

protected:
    void _OnStart() override;
};

class dummyWorking : public MonoBase {
public:
    static void Describe(Type<dummyWorking>& type);

    // A coming-soon notice, unless an alert is already open.
    void OnClick();
};

class Guide_StringMaker : public MonoBase {
protected:
    void _OnStart() override;
};

class FrameWorkTester : public MonoBase {
public:
    static void Describe(Type<FrameWorkTester>& type);

    std::vector<Handle<GameSystemMonoBase>> gamemonobase;
    std::vector<Handle<SystemMonoBase>> monobase;
    Handle<MediationSystem> mediation;
};

struct TestFriendData {
    int index = 0;
};

}  // namespace Game

namespace MapEditor {

class MapEditorBuildingEntity : public NN::MonoBase {};
class MapEditorFishEntity : public NN::MonoBase {};
class MapEditorObjectFactory : public NN::MonoBase {};
class MapEditorUIBuildingList : public NN::MonoBase {};
class MapEditorUIBuildingObject : public NN::MonoBase {};
class MapEditorUIFishList : public NN::MonoBase {};
class MapEditorUIFishObject : public NN::MonoBase {};
class MapEditorEventManager {};

}  // namespace MapEditor
