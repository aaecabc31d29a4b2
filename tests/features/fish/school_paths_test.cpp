#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "field/entities/registry/game_entity_system.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "tests/support/player.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kFishKinds[] = {101, 102, 103, 104, 201, 202, 203, 204, 301, 302, 303, 304, 401, 402, 403, 404,
                              501, 502, 503, 504, 601, 602, 603, 604, 701, 702, 703, 704, 801, 802, 803, 804};
constexpr int kFish = 64;
constexpr int kDecorations = 96;
constexpr int kFirstDecoration = 5001;
constexpr int kDecorationKinds = 23;
constexpr float kAreaMiddles[][2] = {{0, 0}, {36, 0}, {-36, 0}, {0, 36}, {0, -36}, {36, 36}};

// Fish of every kind in all six areas, crowded enough that their casts toward the waypoints they draw often meet
// another fish, so that the paths go through the casts, the retries and the zone changes. The decorations lie on the
// floor, well below the fish, and never stop a cast.
Account CrowdedReef() {
    Account account = Account().Level(10).TutorialsDone().Areas(std::size(kAreaMiddles)).NoPollution();
    for (int i = 0; i < kFish; ++i) account.Fish(kFishKinds[i % std::size(kFishKinds)], 1 + i % 3);
    for (int i = 0; i < kDecorations; ++i) {
        const auto& middle = kAreaMiddles[i % std::size(kAreaMiddles)];
        const int cell = i / static_cast<int>(std::size(kAreaMiddles));
        const float x = middle[0] - 12 + 6.0f * static_cast<float>(cell % 4);
        const float z = middle[1] - 12 + 6.0f * static_cast<float>(cell / 4);
        account.Decoration(kFirstDecoration + i % kDecorationKinds, x, 0, z);
    }
    return account;
}

// FNV-1a over the exact bits, so that a difference in the last place shows.
class Digest {
public:
    void Add(float value) {
        const auto bits = std::bit_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) m_Value = (m_Value ^ ((bits >> shift) & 0xff)) * 0x100000001b3;
    }
    void Add(const Vector3& vector) {
        for (int axis = 0; axis < 3; ++axis) Add(vector[axis]);
    }
    void Add(const Quaternion& rotation) {
        for (int part = 0; part < 4; ++part) Add(rotation[part]);
    }
    uint64_t Value() const { return m_Value; }

private:
    uint64_t m_Value = 0xcbf29ce484222325;
};

// What a run changes in the field once it is open, to reach what the plain field never does: fish under a turned and
// scaled parent, casts stopped on the other obstacle layers after the layer that stopped the last one, and avoidance.
struct Variation {
    bool turnedRoot = false;
    bool obstacles = false;
    bool avoidance = false;
};

// Avoidance is a switch for all fish; a run that turns it on turns it off again however it ends.
class AvoidanceSwitch {
public:
    explicit AvoidanceSwitch(bool on) { NRVW_SchoolChild::UseAvoidance = on; }
    AvoidanceSwitch(const AvoidanceSwitch&) = delete;
    AvoidanceSwitch& operator=(const AvoidanceSwitch&) = delete;
    ~AvoidanceSwitch() { NRVW_SchoolChild::UseAvoidance = false; }
};

// Rocks at the depth where the fish swim, half on each of the two obstacle layers besides the fish's own.
void PlaceObstacles() {
    constexpr int kRocks = 40;
    for (int i = 0; i < kRocks; ++i) {
        const Handle<Node> rock = Node::Create("Rock");
        rock->SetLayer(Layers::NameToLayer(i % 2 == 0 ? "Plane" : "BuildingBio"));
        const auto step = static_cast<float>(i);
        rock->SetPosition({-40 + 2.1f * step, 4 + 2.0f * static_cast<float>(i % 5), -30 + 1.7f * step});
        rock->AddComponent<BoxCollider>()->SetSize(Vector3(3));
    }
}

// Where each fish is, which way it faces and where it heads after every frame, and the draw that comes after the last
// one, which shifts if the run drew more or fewer numbers or drew them in another order.
uint64_t Paths(const Variation& variation, int frames) {
    const AvoidanceSwitch avoidance(variation.avoidance);
    Player player(CrowdedReef());
    player.LeaveTheTitle();
    if (variation.turnedRoot) {
        const Handle<Node> root = Node::FindInScenes("Main_Scene/EntityRoot");
        root->SetLocalRotation(Euler(3, 37, -2));
        root->SetLocalScale({1.25f, 1, 0.8f});
    }
    if (variation.obstacles) PlaceObstacles();
    const auto fish = FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish);
    EXPECT_EQ(fish.size(), static_cast<size_t>(kFish));

    Digest digest;
    for (int frame = 0; frame < frames; ++frame) {
        player.Step();
        for (const auto& one : fish) {
            digest.Add(one->GetNode()->Position());
            digest.Add(one->GetNode()->Rotation());
            digest.Add(one->schoolchild->WayPoint());
        }
    }
    digest.Add(Platform::Random::Value());
    return digest.Value();
}

// The paths at a fixed seed. Making the engine or the fish cheaper must leave these numbers as they are; a change
// that means to alter what the fish do takes the new ones.
TEST(SchoolPaths, AFixedSeedSwimsTheSamePathsEveryRun) {
    const struct {
        const char* name;
        Variation variation;
        int frames;
        uint64_t paths;
    } runs[] = {
        {"the plain field", {}, 600, 11415477716686451327u},
        {"under a turned and scaled root, among rocks",
         {.turnedRoot = true, .obstacles = true},
         300,
         9988459424076201646u},
        {"with avoidance, under a turned and scaled root, among rocks",
         {.turnedRoot = true, .obstacles = true, .avoidance = true},
         300,
         2986581810693846768u},
    };
    for (const auto& run : runs) {
        EXPECT_EQ(Paths(run.variation, run.frames), run.paths)
            << "the fish swim other paths at the same seed in " << run.name;
    }
}

}  // namespace
}  // namespace Testing
