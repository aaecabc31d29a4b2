#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/render/mesh.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class Shape>
Handle<Shape> Place(const std::string& name, Vector3 position, const char* layer = "Default") {
    const Handle<Node> node = Node::Create(name);
    node->SetPosition(position);
    node->SetLayer(Layers::NameToLayer(layer));
    return node->AddComponent<Shape>();
}

class Witness : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(const Handle<Collider>& other) override { events.push_back("+" + other->Name()); }
    void OnTriggerExit(const Handle<Collider>& other) override { events.push_back("-" + other->Name()); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    std::vector<std::string> events;
};

TEST(Physics, CastsMeetEachShapeWhereItsNodePutsIt) {
    const Engine engine;
    Place<BoxCollider>("Box", {0, 0, 10})->GetNode()->SetEulerAngles({0, 45, 0});
    Place<SphereCollider>("Sphere", {10, 0, 10})->GetNode()->SetLocalScale({1, 4, 1});
    Place<CapsuleCollider>("Capsule", {20, 0, 10})->height = 4;

    const std::tuple<Vector3, float, std::optional<float>> cases[] = {
        {{0, 0, 0}, 0, 10 - std::sqrt(0.5f)},
        {{0.8f, 0, 0}, 0, std::nullopt},
        {{0, 0, 10}, 0, std::nullopt},
        {{10, 0, 0}, 0, 8},
        {{10, 0, 0}, 1, 7},
        {{10, 0, 13}, 0, std::nullopt},
        {{20, 1.4f, 0}, 0, 9.5f},
        {{20, 1.9f, 0}, 0, 9.7f},
        {{20, 2.1f, 0}, 0, std::nullopt},
    };
    for (const auto& [origin, radius, distance] : cases) {
        const auto hit = Physics::SphereCast({origin, {0, 0, 3}}, radius);
        ASSERT_EQ(hit.has_value(), distance.has_value()) << origin.x << " " << origin.y << " " << origin.z;
        if (hit) EXPECT_NEAR(hit->distance, *distance, 1e-3f);
        if (radius == 0) EXPECT_EQ(Physics::AnyHit({origin, {0, 0, 3}}), distance.has_value());
    }
}

TEST(Physics, ACastKeepsToItsLayersAndLengthAndSeesChangesAtOnce) {
    const Engine engine;
    const auto far = Place<BoxCollider>("Far", {0, 0, 9}, "Building");
    const auto near = Place<BoxCollider>("Near", {0, 0, 5}, "Deco");
    const Ray ray;
    EXPECT_EQ(Physics::RaycastAll(ray).at(1).collider, far);
    EXPECT_EQ(Physics::Raycast(ray, 100, Layers::Mask({"Building"}))->normal, Vector3(0, 0, -1));
    EXPECT_FALSE(Physics::Raycast(ray, 4));
    EXPECT_FALSE(Physics::AnyHit(ray, 4));
    EXPECT_TRUE(Physics::AnyHit(ray, 9, Layers::Mask({"Building"})));
    EXPECT_FALSE(Physics::AnyHit(ray, 8, Layers::Mask({"Building"})));

    near->size.z = 4;
    EXPECT_EQ(Physics::Raycast(ray, 4)->point, Vector3(0, 0, 3));
    near->SetEnabled(false);
    far->GetNode()->SetPosition({0, 0, 20});
    EXPECT_EQ(Physics::Raycast(ray)->distance, 19.5f);
}

TEST(Physics, TheTerrainHasNoSeamsAndIsOpenFromBelow) {
    const Engine engine;
    Place<MeshCollider>("Floor", {0, 2, 0}, "Terrain")->SetSharedMesh(Mesh::Find("Terrain_Sand"));
    for (float x = -21; x <= 21; x += 1.5f) {
        const auto hit = Physics::Raycast({{x, 10, x}, -kUp});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->point.y, 2, 0.3f);
        EXPECT_GT(hit->normal.y, 0.95f);
        EXPECT_NEAR(Physics::SphereCast({{x, 10, x}, -kUp}, 1).value().distance, hit->distance - 1, 0.05f);
    }
    EXPECT_FALSE(Physics::Raycast({{1, -5, 1}, kUp}));
    EXPECT_TRUE(NavMesh::SamplePosition({1, 2.5f, 1}, 1));
    EXPECT_FALSE(NavMesh::SamplePosition({1, 5, 1}, 1));
}

TEST(Physics, BothSidesHearOfATriggerOnce) {
    Engine engine;
    const auto zone = Place<BoxCollider>("Zone", {0, 0, 0});
    const auto rock = Place<BoxCollider>("Rock", {0, 0, 0});
    const auto fish = Place<SphereCollider>("Fish", {0.9f, 0.9f, 0});
    zone->isTrigger = true;
    const auto atZone = zone->GetNode()->AddComponent<Witness>();
    const auto atFish = fish->GetNode()->AddComponent<Witness>();
    const auto moveFish = [&](float x) {
        fish->GetNode()->SetPosition({x, 0, 0});
        engine.Step();
    };

    engine.Step();
    EXPECT_THAT(atZone->Take(), ElementsAre("+Rock"));
    moveFish(0.9f);
    moveFish(0.5f);
    fish->isTrigger = true;
    rock->GetNode()->DestroyImmediate();
    moveFish(0.4f);
    moveFish(3);
    EXPECT_THAT(atZone->Take(), ElementsAre("+Fish", "-Fish"));
    EXPECT_THAT(atFish->Take(), ElementsAre("+Zone", "-Zone"));
    engine.Step();
    EXPECT_THAT(atZone->Take(), IsEmpty());
}

}  // namespace
}  // namespace Platform
