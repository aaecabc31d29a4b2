// The endless undersea run of "ExplorationScene": terrain chunks recycled ahead of a moving viewpoint, and symbols
// that drift past it. Nothing in the game loads the scene; its one button goes back to the reef.
#pragma once

#include <string>
#include <vector>

#include "framework/core/mono_base.h"
#include "platform/core/per_run.h"

namespace Game {

class ExplorationSpawner;

// What a run is made of, loaded by name from the templates.
class ExplorationData : public MonoBase {
public:
    static void Describe(Type<ExplorationData>& type);

    std::string moveObj;
    std::vector<std::string> terrainChunk;
    int terrainDistance = 305;
    int SpawnForwardPoint = 350;
    int SpawnBackwardpoint = -50;
    int terrainSpeed = 0;
};

class ExplorationManager : public MonoBase {
public:
    static constexpr Vector3 moveVector = {0, 0, 1};
    static inline PerRun<Handle<ExplorationManager>> Inst;

    static void Describe(Type<ExplorationManager>& type);

    void Init();
    // Moves a chunk that has fallen behind to the front of the ring.
    void DisappearTerrain(const Handle<Node>& chunk);
    void OnClickBtnBack2World();
    // What the run was made from; none until Init has loaded it. Inside the manager the class is named as
    // `class ExplorationData`, since this accessor hides the plain name.
    Handle<class ExplorationData> ExplorationData() const { return explorationData; }

    std::string explorationDataName;
    Handle<Node> moveObj;
    Handle<Node> lastChuck;
    Handle<class ExplorationData> explorationData;

protected:
    void _OnAwake() override;
    void _OnDestroy() override;
};

class ExplorationMoveObj : public MonoBase {
public:
    static void Describe(Type<ExplorationMoveObj>& type);

    Handle<Node> target;
    int moveSpeed = 10;
    Vector3 moveVector{0};

protected:
    void _OnStart() override;
    void FixedUpdate() override;
};

class ExplorationTerrain : public MonoBase {
public:
    static void Describe(Type<ExplorationTerrain>& type);

protected:
    void Update() override;
    void FixedUpdate() override;
};

class ExplorationSpawner : public MonoBase {
public:
    static void Describe(Type<ExplorationSpawner>& type);

    void Spawn();
    Handle<Node> GetObject();

    Handle<Node> target;
    int symbolSpeed_Min = 20;
    int symbolSpeed_Max = 50;
    int count = 10;
    float spawnDelay = 0.1f;
    float startDelay = 0.1f;
    float loopDelay = 30;
    std::string templateName;
    int poolSize = 5;
    bool inited = false;

protected:
    void _OnStart() override { Spawn(); }

private:
    Routine Spawning();
};

class ExplorationSymbolObj : public MonoBase {
public:
    static void Describe(Type<ExplorationSymbolObj>& type);

    void SetData(const Handle<ExplorationSpawner>& owner);
    void Init();
    Routine StartInit();

    Handle<ExplorationSpawner> spawner;
    float speed = 0;

protected:
    void FixedUpdate() override;
};

// Goes once its time is up.
class ExplorationSpawnItem : public MonoBase {
public:
    static void Describe(Type<ExplorationSpawnItem>& type);

    float delay = 0;
    float startTime = std::numeric_limits<float>::denorm_min();

protected:
    void Update() override;
};

}  // namespace Game
