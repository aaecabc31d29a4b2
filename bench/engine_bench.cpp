// What a frame costs: the engine's own work, casts and triggers, and drawing.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/assets/resources.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/render_queue.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr int kMovers = 200;

// Adds to the position it has in each frame, so the offsets pile up rather than swing about a
// fixed point.
class Mover : public Component {
    void Update() override {
        GetNode()->SetLocalPosition(GetNode()->LocalPosition() + kUp * std::sin(Time::Now()) * 0.01f);
    }
};

// The routine waits for a billion seconds, so the node stays idle through a run while its wait is
// still pending.
class Sleeper : public Component {
    void OnStart() override { StartRoutine(Sleep()); }
    Routine Sleep() { co_await Seconds(1e9f); }
};

// Sets cells 3 units apart in rows of 20, with integer division giving the row: index 45 stands at
// (15, 0, 6). Equal indices share a spot.
Handle<Node> OnGrid(int index) {
    constexpr int kColumns = 20;
    const Handle<Node> node = Node::Create("Cell");
    node->SetPosition(Vector3(index % kColumns, 0, index / kColumns) * 3.0f);
    return node;
}

// The first step stays outside the timed loop, so that work done once, such as starting the
// components, does not weigh on the figure.
void StepFrames(benchmark::State& state, Engine& engine) {
    engine.Step();
    for (auto _ : state) engine.Step();
}

// Should take 0.1 ms at most.
void MoversAmongIdleNodes(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 5000; ++i) OnGrid(i)->AddComponent<Sleeper>();
    for (int i = 0; i < kMovers; ++i) OnGrid(i)->AddComponent<Mover>();
    StepFrames(state, engine);
}
BENCHMARK(MoversAmongIdleNodes)->Unit(benchmark::kMillisecond);

// An open dialog that nothing changes: its layout and its texts are not worked out again in every frame.
void AnUnchangedDialog(benchmark::State& state) {
    Engine engine;
    Screen::SetSize(1280, 720);
    Instantiate(Resources::LoadTemplate("Showcase/Dialog"));
    StepFrames(state, engine);
}
BENCHMARK(AnUnchangedDialog)->Unit(benchmark::kMicrosecond);

void MoversAmongTriggers(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kMovers; ++i) {
        OnGrid(i)->AddComponent<BoxCollider>()->SetIsTrigger(true);
        // Movers take cells 190 to 389 and triggers 0 to 199, so the two share just the ten cells
        // from 190 on.
        OnGrid(i + kMovers - 10)->AddComponent<SphereCollider>()->GetNode()->AddComponent<Mover>();
    }
    StepFrames(state, engine);
}
BENCHMARK(MoversAmongTriggers)->Unit(benchmark::kMillisecond);

void RayOntoTerrain(benchmark::State& state) {
    const Engine engine;
    Node::Create("Floor")->AddComponent<MeshCollider>()->SetSharedMesh(Mesh::Find("Terrain_Basin"));
    // The ray drops 0.6 for each unit forward and would pass height 0 near (6.3, 0, 3.3). No frame
    // is stepped, so the cast alone is timed.
    for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({{3, 20, -30}, {0.1f, -0.6f, 1}}));
}
BENCHMARK(RayOntoTerrain)->Unit(benchmark::kMicrosecond);

// Should take 33 ms at most, also without a graphics card.
void DrawTheReef(benchmark::State& state) {
    // Has to come before the display is made, as SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Display display(Display::Mode::Window);
    Engine engine;
    Scenes::Load("Reef");
    StepFrames(state, engine);

    // Collected after the loop, so that counting adds nothing to a frame's time.
    RenderQueue queue;
    queue.Collect(View::Of(*Camera::Main()), ~0, DrawList());
    state.counters["triangles"] = queue.TriangleCount();
    state.counters["batches"] = static_cast<double>(queue.MeshBatches().size());
}
BENCHMARK(DrawTheReef)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Platform
