/*
 * Checks casts, triggers and mesh colliders, first on small worlds with distances worked out by
 * hand and then on random ones. For the random ones, Scan and TriggerScan work out the right
 * answer by testing every shape, and PhysicsWorld must agree after each round of changes. Both
 * sides read the same nodes and colliders, but Scan also counts enablings by itself, so a test
 * that switches a collider on has to tell it. The generators have fixed seeds, and the order of
 * draws decides which worlds come up.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <random>

#include "platform/physics/physics_world.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Makes a node with one collider of the given type. The node has its position and layer before the
// collider is added; its other settings are changed through the returned handle.
template <class Shape>
Handle<Shape> Place(const std::string& name, Vector3 position, const char* layer = "Default") {
    const Handle<Node> node = Node::Create(name);
    node->SetPosition(position);
    node->SetLayer(Layers::NameToLayer(layer));
    return node->AddComponent<Shape>();
}

// Keeps a log of its own for one node, so a test can ask each side of a touch separately what it
// heard.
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
    // Turned by 45 degrees, the unit box points an edge at the cast, sqrt(0.5) = 0.707 before its
    // centre. So the cast at x = 0 meets it at 9.293, and the one at x = 0.8 passes by.
    Place<BoxCollider>("Box", {0, 0, 10})->GetNode()->SetEulerAngles({0, 45, 0});
    // A sphere takes the largest scale on any axis: 0.5 * 4 = 2, met at 10 - 2 = 8, or at 7 by a
    // cast of radius 1.
    Place<SphereCollider>("Sphere", {10, 0, 10})->GetNode()->SetLocalScale({1, 4, 1});
    // Height counts the round ends, so the straight part reaches 4 / 2 - 0.5 = 1.5 from the
    // centre. At y = 1.4 the side is met at 9.5. At y = 1.9 the cap is met 0.4 above its centre,
    // where it is sqrt(0.25 - 0.16) = 0.3 deep, so at 9.7.
    Place<CapsuleCollider>("Capsule", {20, 0, 10})->SetHeight(4);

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
        // The direction is 3 long on purpose: distances must still come out in world units.
        const auto hit = Physics::SphereCast({origin, {0, 0, 3}}, radius);
        ASSERT_EQ(hit.has_value(), distance.has_value()) << origin.x << " " << origin.y << " " << origin.z;
        if (hit) EXPECT_NEAR(hit->distance, *distance, 1e-3f);
        // AnyHit is given no radius, so it can be compared for thin rays alone.
        if (radius == 0) EXPECT_EQ(Physics::AnyHit({origin, {0, 0, 3}}), distance.has_value());
    }
}

TEST(Physics, ACastKeepsToItsLayersAndLengthAndSeesChangesAtOnce) {
    const Engine engine;
    const auto far = Place<BoxCollider>("Far", {0, 0, 9}, "Building");
    const auto near = Place<BoxCollider>("Near", {0, 0, 5}, "Deco");
    const Ray ray;
    // Hits come nearest first: Near's face is at 4.5 and Far's at 8.5, which puts Far at index 1.
    EXPECT_EQ(Physics::RaycastAll(ray).at(1).collider, far);
    EXPECT_EQ(Physics::Raycast(ray, 100, Layers::Mask({"Building"}))->normal, Vector3(0, 0, -1));
    // The limit of 4 ends before the nearest face at 4.5. For Far, whose face is at 8.5, 9 is
    // enough and 8 is not.
    EXPECT_FALSE(Physics::Raycast(ray, 4));
    EXPECT_FALSE(Physics::AnyHit(ray, 4));
    EXPECT_TRUE(Physics::AnyHit(ray, 9, Layers::Mask({"Building"})));
    EXPECT_FALSE(Physics::AnyHit(ray, 8, Layers::Mask({"Building"})));

    // Now 4 deep, the box begins at 5 - 2 = 3, within the limit that it was beyond before.
    near->SetSize({1, 1, 4});
    EXPECT_EQ(Physics::Raycast(ray, 4)->point, Vector3(0, 0, 3));
    near->SetEnabled(false);
    far->GetNode()->SetPosition({0, 0, 20});
    EXPECT_EQ(Physics::Raycast(ray)->distance, 19.5f);
    // Moved and then put on another layer before any cast, it is met on the new layer only.
    far->GetNode()->SetPosition({0, 0, 12});
    far->GetNode()->SetLayer(Layers::NameToLayer("Deco"));
    // The unit box at 12 has its face at 11.5.
    EXPECT_EQ(Physics::Raycast(ray, 100, Layers::Mask({"Deco"}))->distance, 11.5f);
    EXPECT_FALSE(Physics::Raycast(ray, 100, Layers::Mask({"Building"})));
}

// Each case is a small world and one cast through it, which meets the named colliders in that order. The index files
// colliders by squares 4 units a side, and a cast that asks only whether it hits anything may stop at any of them.
TEST(Physics, ACastMeetsWhatItsPathMeetsOnAndAcrossTheSquaresOfTheIndex) {
    const auto ball = [](const char* name, Vector3 position, const char* layer = "Default") {
        return Place<SphereCollider>(name, position, layer);
    };
    // The direction is the index of the axis the capsule lies along, 0 for x, 1 for y and 2 for z.
    const auto capsule = [](const char* name, Vector3 position, int direction, float height) {
        const auto made = Place<CapsuleCollider>(name, position);
        made->SetDirection(direction);
        made->SetHeight(height);
        return made;
    };
    constexpr int kAll = Layers::kAll;
    // Its answer is dropped. It is there so that the change made next comes after a cast has
    // already dealt with the collider.
    const auto castOnce = [] { PhysicsWorld::Current().HitsAny({.maxDistance = 100}, Layers::kAll); };
    // The colliders are made by a function because they need an engine, which does not exist yet
    // when the table is built. The sweep gives origin, direction, radius and greatest distance, in
    // that order.
    struct Case {
        const char* name;
        std::function<void()> make;
        Sweep sweep;
        int mask;
        std::vector<std::string> hits;
    };
    const Case cases[] = {
        {"a ball across a square's edge",
         [&] { ball("Ball", {4, 0, 10}); },
         {{4.3f, 0, 0}, kForward, 0, 20},
         kAll,
         {"Ball"}},
        {"a ray along a square's edge",
         [&] {
             // x = 8 is a multiple of the square's side, so the ray runs exactly between two
             // columns, with half of either shape on each side.
             Place<BoxCollider>("Box", {8, 0, 10});
             ball("Ball", {8, 0, 21});
         },
         {{8, 0, 0}, kForward, 0, 30},
         kAll,
         {"Box", "Ball"}},
        {"a ray along the edge between two rows",
         [&] { ball("Ball", {-7, 0, -4}); },
         {{0, 0, -4}, -kRight, 0, 30},
         kAll,
         {"Ball"}},
        {"a ball swept along an edge to a ball beside it",
         [&] { ball("Ball", {13.2f, 0, 12}); },
         {{12, 0, 0}, kForward, 1, 30},
         kAll,
         {"Ball"}},
        {"no length", [&] { ball("Ball", {0, 0, 0.6f}); }, {{0, 0, 0}, kForward, 0, 0}, kAll, {}},
        {"no direction", [&] { ball("Ball", {0, 0, 3}); }, {{0, 0, 0}, Vector3(0), 0, 10}, kAll, {}},
        {"a capsule over many squares, met once",
         [&] { capsule("Long", {0, 0, 10}, 0, 30); },
         {{-9, 0, 0}, Normalized(Vector3(1, 0, 1)), 0, 30},
         kAll,
         {"Long"}},
        {"a switched-off collider",
         [&] {
             // Nearer than the other ball, so it would come first in the list if it were still
             // met.
             ball("Off", {0, 0, 5})->SetEnabled(false);
             ball("On", {0, 0, 9});
         },
         {{0, 0, 0}, kForward, 0, 20},
         kAll,
         {"On"}},
        {"a layer outside the mask",
         [&] {
             ball("Deco", {0, 0, 5}, "Deco");
             ball("Ball", {0, 0, 9});
         },
         {{0, 0, 0}, kForward, 0, 20},
         Layers::Mask({"Default"}),
         {"Ball"}},
        {"from within a capsule into another",
         [&] {
             // Lies along z from -1.5 to 1.5, so a cast from 0.5 starts inside it and passes it
             // over. The upright Mate is then met at 5.5.
             capsule("Own", {0, 0, 0}, 2, 3);
             capsule("Mate", {0, 0, 6}, 1, 2);
         },
         {{0, 0, 0.5f}, kForward, 0, 20},
         kAll,
         {"Mate"}},
        {"from within a ball, and nothing beyond",
         [&] { ball("Own", {0, 0, 0}); },
         {{0, 0, 0.2f}, kForward, 0, 20},
         kAll,
         {}},
        {"from the surface of a ball", [&] { ball("Own", {0, 0, -0.5f}); }, {{0, 0, 0}, -kForward, 0, 20}, kAll, {}},
        // Passing over a capsule that the cast starts within must not pass over one that it starts just outside of.
        {"from the next float outside a ball",
         [&] { ball("Near", {0, 0, std::nextafter(0.5f, 1.0f)}); },
         {{0, 0, 0}, kForward, 0, 20},
         kAll,
         {"Near"}},
        {"from just outside a capsule's side",
         [&] { capsule("Side", {0, 0, 0.5001f}, 0, 3); },
         {{0, 0, 0}, kForward, 0, 20},
         kAll,
         {"Side"}},
        // Changed since the last cast, but still on the same square.
        {"a capsule grown",
         [&] {
             // With radius 0.5 it reaches from x = 1.5, out of the path at 0.5. With 1.9 it
             // reaches from 0.1 to 3.9, into the path but not out of its square.
             const auto grown = capsule("Grown", {2, 0, 10}, 1, 2);
             castOnce();
             grown->SetRadius(1.9f);
         },
         {{0.5f, 0, 0}, kForward, 0, 20},
         kAll,
         {"Grown"}},
        {"a ball moved off the path",
         [&] {
             // The path at x = 0.6 crosses the ball where it was, 0.5 to 1.5, but not where it
             // goes, 2.5 to 3.5.
             const auto moved = ball("Moved", {1, 0, 10});
             castOnce();
             moved->GetNode()->SetPosition({3, 0, 10});
         },
         {{0.6f, 0, 0}, kForward, 0, 20},
         kAll,
         {}},
        {"a capsule turned across the path",
         [&] {
             // Upright it covers x from 1.7 to 2.3. Turned about z it lies along x, from 0.2 to
             // 3.8, across the path at 0.6.
             const auto turned = capsule("Turned", {2, 0, 10}, 1, 3.6f);
             turned->SetRadius(0.3f);
             castOnce();
             turned->GetNode()->SetEulerAngles({0, 0, 90});
         },
         {{0.6f, 0, 0}, kForward, 0, 20},
         kAll,
         {"Turned"}},
        {"a capsule put on a masked layer since the last cast",
         [&] {
             // The cast before the change files it under Default; the mask asks for Default, so an
             // outdated layer would show as a hit.
             const auto hidden = capsule("Hidden", {0, 0, 10}, 1, 2);
             castOnce();
             hidden->GetNode()->SetLayer(Layers::NameToLayer("Deco"));
         },
         {{0, 0, 0}, kForward, 0, 20},
         Layers::Mask({"Default"}),
         {}},
    };
    for (const auto& [name, make, sweep, mask, hits] : cases) {
        // A fresh engine for each case keeps the colliders of one out of the next, and it has to
        // exist before make runs.
        const Engine engine;
        make();
        std::vector<std::string> met;
        for (const RaycastHit& hit : PhysicsWorld::Current().CastAll(sweep, mask)) met.push_back(hit.collider->Name());
        EXPECT_EQ(met, hits) << name;
        // The yes-or-no cast takes its own way through the index, so it is held against the full
        // list.
        EXPECT_EQ(PhysicsWorld::Current().HitsAny(sweep, mask), !hits.empty()) << name;
    }
}

// Whether a cast meets a capsule, told without the nearest contact, is whether the cast finds one.
TEST(Physics, ACapsuleIsMetWhereACastFindsAContact) {
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto somewhere = [&] { return Vector3(uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)); };
    int met = 0;
    for (int round = 0; round < 5000; ++round) {
        const Vector3 start = somewhere();
        // In every fourth round both ends are the same point, which makes the capsule a ball.
        const Capsule capsule{start, round % 4 == 0 ? start : somewhere(), uniform(0, 1.5f)};
        // Mostly aimed at a point near the capsule, so that it is met about half the time.
        const Vector3 origin = somewhere() * 2.0f;
        const Vector3 aim = round % 3 == 0 ? somewhere() : capsule.start + somewhere() * 0.5f;
        // Every third round is a ray without thickness and every fifth has no limit; the other
        // rounds draw a radius below 1 and a length below 8.
        const Sweep sweep{origin, Normalized(aim - origin), round % 3 == 1 ? 0 : uniform(0, 1),
                          round % 5 == 0 ? Physics::kNoLimit : uniform(0, 8)};
        const bool isFound = Cast(sweep, capsule).has_value();
        // The quick answer must equal the full one, also for a capsule that the sweep starts
        // inside, which counts as not met.
        ASSERT_EQ(Meets(sweep, capsule), isFound) << "round " << round;
        if (StartsWithin(sweep, capsule)) EXPECT_FALSE(isFound) << "round " << round;
        met += isFound;
    }
    // Enough of both answers to tell them apart.
    EXPECT_GT(met, 500);
    EXPECT_LT(met, 4500);
}

// What a cast should meet, found by testing each collider's shape on its own.
class Scan {
public:
    // Holds the generator by reference, so the generator must outlive it. Tests draw through the
    // same one, so an added draw anywhere changes everything that comes after it.
    explicit Scan(std::mt19937& random) : m_Random(random) {}

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_Random); }
    // Gives 0 to count - 1, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }

    Handle<Collider> Add(const Handle<Node>& node) {
        Handle<Collider> collider;
        switch (Pick(3)) {
            case 0:
                collider = node->AddComponent<BoxCollider>();
                break;
            case 1:
                collider = node->AddComponent<SphereCollider>();
                break;
            default:
                collider = node->AddComponent<CapsuleCollider>();
                break;
        }
        // Adding the component enables it, so its number is taken here. Without one, the lookup in
        // Hits or OrderOf would throw.
        Enabled(collider);
        Reshape(*collider);
        return collider;
    }

    // A large box lies on too many squares for the index's cells.
    void Reshape(Collider& collider) {
        collider.SetCenter(Pick(2) == 0 ? Vector3(0) : Vector3(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)));
        if (auto* box = dynamic_cast<BoxCollider*>(&collider)) {
            // One box in ten may be up to 300 units long, which is 75 squares of 4 units.
            const float most = Pick(10) == 0 ? 300 : 3;
            box->SetSize({Uniform(0.1f, most), Uniform(0.1f, 3), Uniform(0.1f, 3)});
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(&collider)) {
            sphere->SetRadius(Uniform(0.1f, 1.5f));
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider)) {
            capsule->SetRadius(Uniform(0.1f, 1));
            // May be less than twice the radius, which leaves the capsule no straight part.
            capsule->SetHeight(Uniform(0.1f, 6));
            capsule->SetDirection(Pick(3));
        }
    }

    // Enabled in this order, which orders hits at the same distance.
    void Enabled(const Handle<Collider>& collider) { m_Order[collider.Get()] = ++m_Enablings; }

    // Switches the collider, or its whole node, off or on again.
    void Toggle(const Handle<Collider>& collider, bool wholeNode) {
        if (wholeNode) {
            collider->GetNode()->SetActive(!collider->GetNode()->IsActiveSelf());
        } else {
            collider->SetEnabled(!collider->IsEnabled());
        }
        // The toggle flips one of the conditions for being live, so a collider that is live now
        // was not before and takes a new, later number. Switching it on under a node that is off
        // does not count; switching that node on later does.
        if (collider->IsActiveAndEnabled()) Enabled(collider);
    }

    std::vector<std::pair<Collider*, float>> Hits(const std::vector<Handle<Collider>>& colliders, const Sweep& sweep,
                                                  int mask) const {
        // Sorted as tuples: by distance, then by the number of enabling. Those numbers are unique,
        // so the pointers never decide the order.
        std::vector<std::tuple<float, uint64_t, Collider*>> hits;
        for (const Handle<Collider>& collider : colliders) {
            // The layer's bit is shifted down to the lowest place: for layer 3, a mask of 8 gives
            // 1 and a mask of 4 gives 0.
            if (!collider || !collider->IsActiveAndEnabled() || (mask >> collider->GetNode()->Layer() & 1) == 0) {
                continue;
            }
            if (const auto contact = Contact(*collider, sweep)) {
                hits.emplace_back(contact->distance, m_Order.at(collider.Get()), collider.Get());
            }
        }
        std::ranges::sort(hits);
        std::vector<std::pair<Collider*, float>> found;
        for (const auto& [distance, order, collider] : hits) found.emplace_back(collider, distance);
        return found;
    }

    // The shape in the world, made from the collider's fields and its node alone.
    static std::variant<OrientedBox, Capsule> ShapeOf(const Collider& collider) {
        const Node& node = *collider.GetNode();
        const Vector3 middle = node.TransformPoint(collider.Center());
        // A negative scale mirrors a shape but must not give it a negative size.
        const Vector3 scale = glm::abs(node.LossyScale());
        if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
            // The box keeps half sizes: {2, 4, 6} at scale 1 becomes {1, 2, 3}.
            return OrientedBox{middle, glm::abs(box->Size() * node.LossyScale()) / 2.0f, node.Rotation()};
        }
        if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
            // A ball is a capsule whose two ends are the same point, so the casts and overlaps
            // need two kinds of shape and not three.
            return Capsule{middle, middle, sphere->Radius() * std::max({scale.x, scale.y, scale.z})};
        }
        // Takes a reference, so a collider of a fourth kind, such as a mesh, throws here and is
        // not taken for a capsule.
        const auto& capsule = dynamic_cast<const CapsuleCollider&>(collider);
        const int along = capsule.Direction();
        // The thickness follows the larger scale of the two axes across the capsule: along y,
        // index 1, these are 2 and 0.
        const float radius = capsule.Radius() * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
        Vector3 reach{0};
        // Height 4 and radius 0.5 leave 1.5 to either side. Height 1 and radius 0.8 would leave
        // -0.3, which is held at 0 and gives a ball.
        reach[along] = std::max(capsule.Height() * scale[along] / 2 - radius, 0.0f);
        // The scale is already in the length, so the reach now needs turning alone.
        reach = node.TransformDirection(reach);
        return Capsule{middle - reach, middle + reach, radius};
    }

    uint64_t OrderOf(Collider* collider) const { return m_Order.at(collider); }

private:
    static std::optional<Platform::Contact> Contact(const Collider& collider, const Sweep& sweep) {
        // The lambda is generic, so the overload of Cast is chosen by whichever shape the variant
        // holds.
        return std::visit([&](const auto& shape) { return Cast(sweep, shape); }, ShapeOf(collider));
    }

    std::mt19937& m_Random;
    // Entries of destroyed colliders stay behind. A new collider that gets the same address
    // overwrites the old number in Add.
    std::map<Collider*, uint64_t> m_Order;
    uint64_t m_Enablings = 0;
};

TEST(Physics, CastsMeetWhatATestOfEveryColliderMeetsWhileTheyMoveChangeAndGo) {
    const Engine engine;
    std::mt19937 random(7);
    Scan scan(random);
    const int layers[] = {Layers::NameToLayer("Default"), Layers::NameToLayer("Building"), Layers::NameToLayer("Deco")};
    const auto somewhere = [&](float across) {
        return Vector3(scan.Uniform(-across, across), scan.Uniform(-6, 6), scan.Uniform(-across, across));
    };
    std::vector<Handle<Node>> groups;
    // Parents for about a third of the colliders. Moving or scaling a group changes colliders
    // whose own nodes were not touched, and those have to be found in their new place too.
    for (int i = 0; i < 4; ++i) groups.push_back(Node::Create("Group"));
    std::vector<Handle<Collider>> colliders;
    const auto add = [&] {
        const Handle<Node> node = Node::Create("Collider", scan.Pick(3) == 0 ? groups[scan.Pick(4)] : nullptr);
        node->SetLocalPosition(somewhere(30));
        node->SetLayer(layers[scan.Pick(3)]);
        colliders.push_back(scan.Add(node));
    };
    for (int i = 0; i < 120; ++i) add();

    // The last two directions are a hair off an axis. With 1e-7 sideways, a ray crosses one square
    // of 4 units after 4e7 units, so steps along that axis become huge.
    const Vector3 directions[] = {kRight, -kRight, kForward, -kForward, kUp, -kUp, {1, 1e-7f, 0}, {3e-7f, -1, 2e-7f}};
    for (int round = 0; round < 400; ++round) {
        const Handle<Collider> collider = colliders[scan.Pick(static_cast<int>(colliders.size()))];
        const Handle<Node> node = collider->GetNode();
        // Now and then two changes to the same collider come before any cast.
        for (int changes = scan.Pick(3) == 0 ? 2 : 1; changes > 0 && collider; --changes) {
            // Ten equally likely numbers: 8 has no case of its own and falls to the change of
            // parent at the end.
            switch (scan.Pick(10)) {
                case 0:
                    node->SetPosition(somewhere(30));
                    break;
                case 9:
                    // Moves straight up or down, so x and z stay as they were while the height
                    // changes by up to 40.
                    node->SetPosition(node->Position() + Vector3(0, scan.Uniform(-40, 40), 0));
                    break;
                case 1:
                    node->SetLocalEulerAngles({scan.Uniform(0, 90), scan.Uniform(0, 360), 0});
                    break;
                case 2:
                    groups[scan.Pick(4)]->SetPosition(somewhere(20));
                    // A second draw, so the group that is scaled need not be the one that was
                    // moved.
                    groups[scan.Pick(4)]->SetLocalScale(Vector3(scan.Uniform(0.5f, 2)));
                    break;
                case 3:
                    node->SetLayer(layers[scan.Pick(3)]);
                    break;
                case 4:
                    scan.Reshape(*collider);
                    break;
                case 5:
                    scan.Toggle(collider, false);
                    break;
                case 6:
                    scan.Toggle(collider, true);
                    break;
                case 7:
                    // The handles to the destroyed collider become null. That is what erase looks
                    // for next, and it also ends the loop of changes; a new collider then brings
                    // the count back to 120.
                    node->DestroyImmediate();
                    std::erase(colliders, nullptr);
                    add();
                    break;
                default:
                    node->SetParent(scan.Pick(2) == 0 ? groups[scan.Pick(4)] : nullptr);
                    break;
            }
        }

        for (int cast = 0; cast < 20; ++cast) {
            Sweep sweep{.origin = somewhere(35)};
            // A third of them aim at a collider, often the one that has just changed.
            const Handle<Collider> target =
                collider && scan.Pick(2) == 0 ? collider : colliders[scan.Pick(static_cast<int>(colliders.size()))];
            const Vector3 aim = target->GetNode()->Position();
            // All three candidates are made for each cast and one is kept, so the number of draws
            // does not depend on the choice. The middle one spans 6 up and down but 1 sideways, so
            // it leans towards the vertical.
            sweep.direction = std::array{directions[scan.Pick(8)], somewhere(1), aim - sweep.origin}[scan.Pick(3)];
            sweep.direction = Normalized(sweep.direction);
            // Two in five casts are thin rays, two in five are up to 3 wide, and the rest, 10 to
            // 40 wide, sweep over many squares at once.
            sweep.radius =
                std::array{0.0f, scan.Uniform(0, 3), 0.0f, scan.Uniform(0, 3), scan.Uniform(10, 40)}[scan.Pick(5)];
            sweep.maxDistance = scan.Pick(2) == 0 ? Physics::kNoLimit : scan.Uniform(0, 100);
            // All layers, one layer, or two drawn apart, which may turn out to be the same.
            const int mask = std::array{Layers::kAll, 1 << layers[scan.Pick(3)],
                                        1 << layers[scan.Pick(3)] | 1 << layers[scan.Pick(3)]}[scan.Pick(3)];

            const auto expected = scan.Hits(colliders, sweep, mask);
            const auto hits = PhysicsWorld::Current().CastAll(sweep, mask);
            // Stops the test on a difference in number, because the loop below reads both lists by
            // the same index.
            ASSERT_EQ(hits.size(), expected.size()) << "round " << round << ", cast " << cast;
            for (std::size_t i = 0; i < hits.size(); ++i) {
                EXPECT_EQ(hits[i].collider.Get(), expected[i].first) << "round " << round << ", hit " << i;
                // Compared without tolerance, so the arithmetic in ShapeOf has to round just as
                // the world's does; reordering a product there could make this fail.
                EXPECT_EQ(hits[i].distance, expected[i].second);
            }
            ASSERT_EQ(PhysicsWorld::Current().HitsAny(sweep, mask), !expected.empty()) << "round " << round;
        }
    }
}

// Each node's listener writes what it hears, "Self+Other" or "Self-Other", into one log for all.
std::vector<std::string> g_Heard;

// Writes into the common log, unlike Witness, so the order between different nodes is tested as
// well.
class Ear : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(const Handle<Collider>& other) override { g_Heard.push_back(Name() + "+" + other->Name()); }
    void OnTriggerExit(const Handle<Collider>& other) override { g_Heard.push_back(Name() + "-" + other->Name()); }
};

// What the triggers should tell, found by testing every trigger against every collider. A pair that begins to touch
// is told once, in the order in which the trigger and then the other collider were enabled; one that stops touching is
// told in the order in which it began; one whose collider goes is dropped without a word.
class TriggerScan {
public:
    explicit TriggerScan(const Scan& scan) : m_Scan(scan) {}

    // Call it once for each update of the world: it compares with the touches left by the previous
    // call. Ends are told before beginnings.
    std::vector<std::string> Step(const std::vector<Handle<Collider>>& colliders) {
        std::vector<Collider*> live;
        for (const Handle<Collider>& collider : colliders) {
            if (collider && collider->IsActiveAndEnabled()) live.push_back(collider.Get());
        }
        // Both loops over the live colliders follow this order, which gives the pairs the order in
        // which they must be told.
        std::ranges::sort(live, {}, [&](Collider* collider) { return m_Scan.OrderOf(collider); });
        // Must come before anything is told. The pointers of destroyed colliders are merely
        // compared here, while tell would read names through them.
        std::erase_if(m_Touching, [&](const Pair& pair) {
            return std::ranges::count(live, pair.first) == 0 || std::ranges::count(live, pair.second) == 0;
        });

        std::vector<Pair> now;
        for (Collider* trigger : live) {
            if (!trigger->IsTrigger()) continue;
            for (Collider* other : live) {
                // Colliders on the same node do not tell of each other, and this also keeps a
                // trigger from meeting itself.
                if (other->GetNode() == trigger->GetNode() || !Touch(*trigger, *other)) continue;
                // Two triggers that touch come up twice, as (A, B) and as (B, A). The second is
                // dropped, so the one enabled first stays in front.
                if (!Holds(now, {other, trigger})) now.emplace_back(trigger, other);
            }
        }
        std::vector<std::string> heard;
        // Both nodes hear of it, the first of the pair before the second: "A+B" and then "B+A".
        const auto tell = [&](const Pair& pair, const char* sign) {
            heard.push_back(pair.first->Name() + sign + pair.second->Name());
            heard.push_back(pair.second->Name() + sign + pair.first->Name());
        };
        std::vector<Pair> entered;
        for (const Pair& pair : now) {
            // Looks for the pair both ways round: if A stops being a trigger while B becomes one,
            // (A, B) turns into (B, A) but the touch goes on.
            if (!Holds(m_Touching, pair) && !Holds(m_Touching, {pair.second, pair.first})) entered.push_back(pair);
        }
        // The condition also tells the end of the touch as it picks the pair for removal. The list
        // is in order of beginning, so the ends are told in that order.
        std::erase_if(m_Touching, [&](const Pair& pair) {
            if (Holds(now, pair) || Holds(now, {pair.second, pair.first})) return false;
            tell(pair, "-");
            return true;
        });
        for (const Pair& pair : entered) tell(pair, "+");
        // Appended at the back, which keeps the list in the order in which touches began.
        m_Touching.insert(m_Touching.end(), entered.begin(), entered.end());
        return heard;
    }

private:
    using Pair = std::pair<Collider*, Collider*>;

    // The order within the pair counts, so callers that want either order ask twice.
    static bool Holds(const std::vector<Pair>& pairs, const Pair& pair) { return std::ranges::count(pairs, pair) > 0; }
    static bool Touch(const Collider& a, const Collider& b) {
        return std::visit(
            [](const auto& one, const auto& two) {
                // Overlap need not exist for both orders of two different shapes. Where this order
                // does not compile, the arguments are swapped, as touching is the same either way.
                if constexpr (requires { Overlap(one, two); }) {
                    return Overlap(one, two);
                } else {
                    return Overlap(two, one);
                }
            },
            Scan::ShapeOf(a), Scan::ShapeOf(b));
    }

    const Scan& m_Scan;
    std::vector<Pair> m_Touching;
};

TEST(Physics, TriggersTellWhatATestOfEveryPairTellsWhileTheyMoveChangeAndGo) {
    const Engine engine;
    std::mt19937 random(5);
    Scan scan(random);
    TriggerScan expected(scan);
    const auto somewhere = [&](float across) {
        return Vector3(scan.Uniform(-across, across), scan.Uniform(-2, 2), scan.Uniform(-across, across));
    };
    std::vector<Handle<Node>> groups;
    for (int i = 0; i < 3; ++i) groups.push_back(Node::Create("Group"));
    std::vector<Handle<Collider>> colliders;
    int made = 0;
    const auto add = [&] {
        const Handle<Node> node =
            Node::Create("C" + std::to_string(made++), scan.Pick(3) == 0 ? groups[scan.Pick(3)] : nullptr);
        node->SetLocalPosition(somewhere(12));
        node->AddComponent<Ear>();
        colliders.push_back(scan.Add(node));
        // About one in four is a trigger; touches between two others are not told.
        colliders.back()->SetIsTrigger(scan.Pick(4) == 0);
    };
    for (int i = 0; i < 60; ++i) add();
    // The log is emptied so that the first round starts with nothing in it, as TriggerScan does.
    g_Heard.clear();

    for (int round = 0; round < 300; ++round) {
        // Most rounds move a few fish-like colliders, as frames do; some change one collider in another way.
        for (int fish = 0; fish < 8; ++fish) {
            // The same collider may be picked more than once, so up to eight move.
            const Handle<Node> node = colliders[scan.Pick(static_cast<int>(colliders.size()))]->GetNode();
            node->SetPosition(node->Position() + somewhere(1.5f));
        }
        const Handle<Collider> collider = colliders[scan.Pick(static_cast<int>(colliders.size()))];
        const Handle<Node> node = collider->GetNode();
        // Ten of the twelve numbers change something; in the other two the round has the small
        // moves alone.
        switch (scan.Pick(12)) {
            case 0:
                node->SetPosition(somewhere(12));
                break;
            case 1:
                node->SetLocalEulerAngles({scan.Uniform(0, 90), scan.Uniform(0, 360), 0});
                break;
            case 2:
                groups[scan.Pick(3)]->SetPosition(somewhere(4));
                break;
            case 3:
                // TriggerScan takes no notice of layers, so a change of layer must neither begin
                // nor end a touch.
                node->SetLayer(Layers::NameToLayer(scan.Pick(2) == 0 ? "Default" : "Deco"));
                break;
            case 4:
                scan.Reshape(*collider);
                break;
            case 5:
                // A collider that stops or starts being a trigger is tested again only once it changes.
                collider->SetIsTrigger(!collider->IsTrigger());
                // This small nudge is the change that has the collider tested again.
                node->SetPosition(node->Position() + kUp * 0.01f);
                break;
            case 6:
                scan.Toggle(collider, false);
                break;
            case 7:
                scan.Toggle(collider, true);
                break;
            case 8:
                node->DestroyImmediate();
                std::erase(colliders, nullptr);
                add();
                break;
            case 9:
                node->SetParent(scan.Pick(2) == 0 ? groups[scan.Pick(3)] : nullptr);
                break;
            default:
                break;
        }
        // Called directly, as this test takes no engine steps; one call here goes with one call of
        // expected.Step.
        PhysicsWorld::Current().UpdateTriggers();
        ASSERT_EQ(std::exchange(g_Heard, {}), expected.Step(colliders)) << "round " << round;
    }
}

// A mesh collider takes the model its node shows when a cast first needs it, even if casts on other layers came first.
TEST(Physics, AMeshColliderTakesTheModelItsNodeHasByTheFirstCastOnItsLayer) {
    const Engine engine;
    const auto floor = Place<MeshCollider>("Floor", {0, 2, 0}, "Terrain");
    const auto shown = floor->GetNode()->AddComponent<MeshRenderer>();
    Place<BoxCollider>("Box", {0, 0, 5});
    // Meets the box on Default while the floor has no mesh yet. This must not settle the floor's
    // shape as empty.
    EXPECT_TRUE(Physics::Raycast(Ray(), 10, Layers::Mask({"Default"})));
    shown->mesh = Mesh::Find("Terrain_Sand");
    // Looks down from 10 at a floor near 2, well within the length of 20.
    EXPECT_TRUE(Physics::Raycast({{1, 10, 1}, -kUp}, 20, Layers::Mask({"Terrain"})));
}

TEST(Physics, TheTerrainHasNoSeamsAndIsOpenFromBelow) {
    const Engine engine;
    Place<MeshCollider>("Floor", {0, 2, 0}, "Terrain")->SetSharedMesh(Mesh::Find("Terrain_Sand"));
    // Takes 29 points along a diagonal. Multiples of 1.5 are exact in a float, so the last one,
    // 21, is reached.
    for (float x = -21; x <= 21; x += 1.5f) {
        const auto hit = Physics::Raycast({{x, 10, x}, -kUp});
        ASSERT_TRUE(hit) << x;
        EXPECT_NEAR(hit->point.y, 2, 0.3f);
        // A normal this upright means a slope below about 18 degrees, which the next comparison
        // relies on.
        EXPECT_GT(hit->normal.y, 0.95f);
        // On nearly level ground a ball of radius 1 stops one unit before the ray does: 7 where
        // the ray goes 8. The tolerance covers the slope.
        EXPECT_NEAR(Physics::SphereCast({{x, 10, x}, -kUp}, 1).value().distance, hit->distance - 1, 0.05f);
    }
    EXPECT_FALSE(Physics::Raycast({{1, -5, 1}, kUp}));
    // The first point is about half a unit above the floor, within the distance of 1; the second
    // is about 3 above it.
    EXPECT_TRUE(NavMesh::SamplePosition({1, 2.5f, 1}, 1));
    EXPECT_FALSE(NavMesh::SamplePosition({1, 5, 1}, 1));
}

TEST(Physics, BothSidesHearOfATriggerOnce) {
    Engine engine;
    const auto zone = Place<BoxCollider>("Zone", {0, 0, 0});
    const auto rock = Place<BoxCollider>("Rock", {0, 0, 0});
    // Beside the corner of the zone: from (0.9, 0.9) to (0.5, 0.5) is 0.57, more than the radius
    // of 0.5. Its bounding box overlaps the zone, but the ball does not touch it.
    const auto fish = Place<SphereCollider>("Fish", {0.9f, 0.9f, 0});
    zone->SetIsTrigger(true);
    const auto atZone = zone->GetNode()->AddComponent<Witness>();
    const auto atFish = fish->GetNode()->AddComponent<Witness>();
    const auto moveFish = [&](float x) {
        fish->GetNode()->SetPosition({x, 0, 0});
        engine.Step();
    };

    engine.Step();
    EXPECT_THAT(atZone->Take(), ElementsAre("+Rock"));
    // At x = 0.9 the gap to the box is 0.4, less than the radius, so the touch begins. At 0.5 it
    // goes on and must not be told again.
    moveFish(0.9f);
    moveFish(0.5f);
    // Now both are triggers, which must not make a second pair. The rock goes before the next
    // step, so the fish does not hear of it, and the zone is told no end for it.
    fish->SetIsTrigger(true);
    rock->GetNode()->DestroyImmediate();
    moveFish(0.4f);
    // At 3 the fish is clear of the zone, so both sides hear the end once.
    moveFish(3);
    EXPECT_THAT(atZone->Take(), ElementsAre("+Fish", "-Fish"));
    EXPECT_THAT(atFish->Take(), ElementsAre("+Zone", "-Zone"));
    engine.Step();
    EXPECT_THAT(atZone->Take(), IsEmpty());
}

}  // namespace
}  // namespace Platform
