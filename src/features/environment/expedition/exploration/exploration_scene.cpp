/*
 * Builds an endless run along z from templates that one data object names. ExplorationManager
 * loads that data first, since the chunk names, their spacing and the name of moveObj all come
 * from it. Terrain and symbols look the manager up through Inst on each tick and stand still while
 * there is none. A chunk that falls behind moveObj is handed back to the manager, which puts it in
 * front of lastChuck. Spawners hang pooled symbols under moveObj, so the symbols travel with it
 * while they drift on their own.
 */
#include "features/environment/expedition/exploration/exploration_scene.h"

#include "bootstrap/frame_define.h"
#include "bootstrap/game_framework.h"
#include "field/map/appreciation/orbit_camera.h"
#include "framework/util/go.h"
#include "platform/canvas/template_pool.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

NEROVA_DESCRIBE(ExplorationData,
                FIELDS(moveObj, terrainChunk, terrainDistance, SpawnForwardPoint, SpawnBackwardpoint, terrainSpeed));
NEROVA_COMPONENT(ExplorationData);

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExplorationManager, FIELDS(explorationDataName), METHODS(OnClickBtnBack2World));
NEROVA_COMPONENT(ExplorationManager);

// Inst is set before Init, so code that runs while the templates are being made can already find
// the manager.
void ExplorationManager::_OnAwake() {
    *Inst = this;
    Init();
}

// Clears Inst only while it still points here; a manager that has taken the place since then stays
// registered.
void ExplorationManager::_OnDestroy() {
    if (*Inst == Handle<ExplorationManager>(this)) *Inst = nullptr;
    MonoBase::_OnDestroy();
}

// Each early return leaves the later handles empty, and for that reason the terrain code tests the
// data and moveObj before using them.
void ExplorationManager::Init() {
    const auto data = GO::MakeSceneNodeFromTemplate(explorationDataName, true);
    if (!data) return;
    data->SetParent(GetNode(), false);
    // The data node only holds values to be read, so it is switched off.
    data->SetActive(false);
    explorationData = data->GetComponent<class ExplorationData>();
    if (!explorationData) return;
    for (size_t i = 0; i < explorationData->terrainChunk.size(); ++i) {
        const auto chunk = GO::MakeSceneNodeFromTemplate(explorationData->terrainChunk[i], true);
        if (!chunk) continue;
        chunk->SetParent(GetNode(), false);
        // With the default distance of 305 the chunks stand at z 0, 305 and 610. A template that
        // fails to load leaves its slot empty, and lastChuck stays on the last chunk that was
        // made.
        chunk->SetLocalPosition({0, 0, static_cast<float>(i) * explorationData->terrainDistance});
        lastChuck = chunk;
    }
    moveObj = GO::MakeSceneNodeFromTemplate(explorationData->moveObj, true);
}

// The new place is counted from lastChuck and not from the chunk's own position, which keeps the
// spacing exact however late the call comes. With lastChuck at 610 the chunk goes to 915 and
// becomes lastChuck itself, so the next one lands at 1220.
void ExplorationManager::DisappearTerrain(const Handle<Node>& chunk) {
    if (!chunk || !lastChuck || !explorationData) return;
    chunk->SetLocalPosition(lastChuck->LocalPosition() +
                            Vector3(0, 0, static_cast<float>(explorationData->terrainDistance)));
    lastChuck = chunk;
}

void ExplorationManager::OnClickBtnBack2World() {
    if (const auto game = GameFramework::Get()) game->LoadMainScene(Frame::eMainScene::Main_Scene);
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExplorationMoveObj, FIELDS(target, moveSpeed));
NEROVA_COMPONENT(ExplorationMoveObj);

// moveSpeed is turned into a vector once, here; a later change to moveSpeed alone has no effect.
void ExplorationMoveObj::_OnStart() {
    moveVector = {0, 0, static_cast<float>(moveSpeed)};
    const auto camera = Camera::Main();
    if (const auto orbit = camera ? camera->GetNode()->GetComponent<OrbitCamera>() : nullptr) {
        orbit->SetCameraTarget(target);
    }
}

// At speed 10, a fixed step of 0.02 seconds moves the node 0.2 units.
void ExplorationMoveObj::FixedUpdate() {
    GetNode()->SetPosition(GetNode()->Position() + moveVector * Time::FixedDeltaTime());
}

// ---------------------------------------------------------------------------------------------------------------

void ExplorationTerrain::Describe(Type<ExplorationTerrain>&) {}
NEROVA_COMPONENT(ExplorationTerrain);

// Shifts the chunk itself along z, on top of the movement of moveObj. A terrainSpeed of 0 leaves
// it in place and a negative one brings it towards lower z.
void ExplorationTerrain::Update() {
    const auto manager = *ExplorationManager::Inst;
    const auto data = manager ? manager->ExplorationData() : nullptr;
    if (!data) return;
    GetNode()->SetPosition(GetNode()->Position() +
                           static_cast<float>(data->terrainSpeed) * ExplorationManager::moveVector * Time::DeltaTime());
}

void ExplorationTerrain::FixedUpdate() {
    const auto manager = *ExplorationManager::Inst;
    const auto data = manager ? manager->ExplorationData() : nullptr;
    if (!data || !manager->moveObj) return;
    // With SpawnBackwardpoint at -50 and moveObj at z 400, a chunk is recycled once its own z is
    // 350 or less.
    if (GetNode()->Position().z <= manager->moveObj->Position().z + data->SpawnBackwardpoint) {
        manager->DisappearTerrain(GetNode());
    }
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExplorationSpawner, FIELDS(target, symbolSpeed_Min, symbolSpeed_Max, count, spawnDelay, startDelay,
                                           loopDelay, templateName, poolSize));
NEROVA_COMPONENT(ExplorationSpawner);

void ExplorationSpawner::Spawn() {
    StartRoutine(Spawning());
}

// The pool is prepared at the first request only; inited keeps later calls from preparing it
// again.
Handle<Node> ExplorationSpawner::GetObject() {
    if (!inited) {
        TemplatePool::Prepare(templateName, poolSize);
        inited = true;
    }
    return TemplatePool::Take(templateName, poolSize);
}

// Runs in waves for as long as the routine lives. By default 10 symbols come 0.1 seconds apart and
// 30 seconds of rest follow, so a wave starts about every 31 seconds. The wait after each symbol
// is kept even when the pool gives none.
Routine ExplorationSpawner::Spawning() {
    co_await Seconds(startDelay);
    while (true) {
        for (int i = 0; i < count; ++i) {
            const auto manager = *ExplorationManager::Inst;
            if (const auto symbol = GetObject()) {
                // The parent is set before SetData, because Init writes a local position that has
                // to be read in the frame of moveObj.
                symbol->SetParent(manager ? manager->moveObj : nullptr, false);
                // A symbol from the pool may already carry the component, which is then reused and
                // given its new spawner.
                if (const auto drifting = symbol->GetOrAddComponent<ExplorationSymbolObj>()) {
                    drifting->SetData(Handle<ExplorationSpawner>(this));
                }
            }
            co_await Seconds(spawnDelay);
        }
        co_await Seconds(loopDelay);
    }
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExplorationSymbolObj, FIELDS(speed));
NEROVA_COMPONENT(ExplorationSymbolObj);

void ExplorationSymbolObj::SetData(const Handle<ExplorationSpawner>& owner) {
    spawner = owner;
    Init();
}

// Also called again by FixedUpdate to restart a symbol that has left the range, so it draws a new
// place and a new speed each time.
void ExplorationSymbolObj::Init() {
    if (!spawner) return;
    const Handle<Node> box = spawner->GetNode();
    const Vector3 size = box->LocalScale();
    // The spawner's scale serves as the size of a box centred on it: a size of 40 on x gives an
    // offset between -20 and 20.
    const Vector3 offset(Random::Range(0.0f, size.x) - size.x / 2, Random::Range(0.0f, size.y) - size.y / 2,
                         Random::Range(0.0f, size.z) - size.z / 2);
    GetNode()->SetLocalPosition(box->LocalPosition() + offset);
    speed = static_cast<float>(Random::Range(spawner->symbolSpeed_Min, spawner->symbolSpeed_Max));
    if (spawner->target) {
        GetNode()->LookAt(spawner->target->Position());
    } else if (box->LocalPosition().z > 0) {
        GetNode()->SetLocalRotation(GetNode()->LocalRotation() * Euler({0, 180, 0}));
    }
}

Routine ExplorationSymbolObj::StartInit() {
    Init();
    co_await NextFrame();
}

void ExplorationSymbolObj::FixedUpdate() {
    const auto manager = *ExplorationManager::Inst;
    if (!manager || !spawner) return;
    const Vector3 step = GetNode()->Forward() * speed * Time::FixedDeltaTime();
    GetNode()->SetPosition(GetNode()->Position() + step);
    if (!spawner->target) {
        const float z = GetNode()->LocalPosition().z;
        const auto data = manager->ExplorationData();
        // Without a target the symbol never goes back to the pool here; it starts over once its
        // local z is below -50 or above 350, by the default limits.
        if (data && (z < data->SpawnBackwardpoint || z > data->SpawnForwardPoint)) Init();
        return;
    }
    // The reach grows with the speed. At speed 50 and a fixed step of 0.02 seconds one step is 1
    // unit long, so the symbol is returned within 100 units of the target.
    if (glm::distance(spawner->target->LocalPosition(), GetNode()->LocalPosition()) <= 100 * glm::length(step)) {
        TemplatePool::Return(GetNode());
    }
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(ExplorationSpawnItem, FIELDS(delay));
NEROVA_COMPONENT(ExplorationSpawnItem);

void ExplorationSpawnItem::Update() {
    // The smallest positive float marks a start that is not set yet, so the time counts from the
    // first Update. With a delay of 3 and a first Update at 12, the node goes in the first Update
    // after 15.
    if (startTime == std::numeric_limits<float>::denorm_min()) startTime = Time::Now();
    if (Time::Now() > startTime + delay) GetNode()->Destroy();
}

}  // namespace Game
