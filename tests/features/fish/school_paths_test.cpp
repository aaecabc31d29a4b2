#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "features/fish/entities/fish_entity.h"
#include "features/fish/school/school_child.h"
#include "field/entities/registry/game_entity_system.h"
#include "platform/core/random.h"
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

// Fish of every kind in all six areas, among decorations close enough to block many of the waypoints they draw, so
// that the paths go through the casts, the retries and the zone changes.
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

// The paths at a fixed seed: where each fish is, which way it faces and where it heads after every frame, and the
// draw that comes after the last one, which shifts if the run drew more or fewer numbers or drew them in another
// order. Making the engine or the fish cheaper must leave this number as it is; a change that means to alter what
// the fish do takes the new one.
TEST(SchoolPaths, AFixedSeedSwimsTheSamePathsEveryRun) {
    constexpr uint64_t kPaths = 11415477716686451327u;
    Player player(CrowdedReef());
    player.LeaveTheTitle();
    const auto fish = FieldEntities()->EntitiesOf<FishEntity>(eEntityType::Fish);
    ASSERT_EQ(fish.size(), static_cast<size_t>(kFish));

    Digest digest;
    for (int frame = 0; frame < 600; ++frame) {
        player.Step();
        for (const auto& one : fish) {
            digest.Add(one->GetNode()->Position());
            digest.Add(one->GetNode()->Rotation());
            digest.Add(one->schoolchild->WayPoint());
        }
    }
    digest.Add(Platform::Random::Value());
    EXPECT_EQ(digest.Value(), kPaths) << "the fish swim other paths at the same seed";
}

}  // namespace
}  // namespace Testing
