/*
 * Tests the scene layer: the life of nodes and components, their places in the world, routines,
 * XML templates with their references, type lookup and the loading of scenes. Probe components
 * write each hook and method call to one shared list, which a test empties with Calls() to check
 * both content and order. Templates are registered from inline XML by Load and either inspected
 * directly or copied with Instantiate. Effects that wait for a frame, such as destruction,
 * OnStart, routine waits and scene changes, appear only after engine.Step() or Run().
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/assets/markup.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/type.h"
#include "platform/scene/world_place.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global because the engine constructs the components and no test can hand them a recorder. The
// fixture's constructor clears it, so no calls leak from one test into the next.
std::vector<std::string> g_Calls;

// Makes the values known by name, which lets a template write depth="Deep".
NEROVA_ENUM(eDepth, Shallow, Deep);

// The recorder of most tests. Its hooks are private overrides that the engine reaches through the
// base class, and each leaves one line in g_Calls.
class Probe : public Component {
public:
    // The names given here are those a template uses: number as an attribute, Ping in a binding
    // such as "#Buddy.Ping(4)".
    static void Describe(Type<Probe>& type) { type.Field("number", &Probe::number).Method("Ping", &Probe::Ping); }

    void Ping(int value) { Note("ping " + std::to_string(value)); }
    // Begins with the component's name, which is that of its node, so calls from several probes
    // can be told apart.
    void Note(const std::string& what) { g_Calls.push_back(Name() + " " + what); }

    // Sets the number before it waits, so it is 1 as soon as the routine starts and n + 1 after n
    // seconds. It also waits after the last number: Count(1) takes one second. The coroutine works
    // on this object and must not outlive it.
    Routine Count(int upTo) {
        for (int count = 1; count <= upTo; ++count) {
            number = count;
            co_await Seconds(1);
        }
    }

    int number = 0;

private:
    // Records the number at creation, which shows whether a template's fields were set before the
    // hook ran.
    void OnCreate() override { Note("create " + std::to_string(number)); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
NEROVA_COMPONENT(Probe);

// A plain value, not a component. It can be described all the same, which lets a template fill a
// list of them with item elements.
struct Stop {
    static void Describe(Type<Stop>& type) { type.Field("at", &Stop::at).Field("depth", &Stop::depth); }
    Handle<Node> at;
    eDepth depth = eDepth::Shallow;
};

class Diver : public Probe {
public:
    // Describes only what Diver adds; number and Ping stay available through Probe, so a template
    // may set number on a Diver.
    static void Describe(Type<Diver>& type) {
        type.Field("buddy", &Diver::buddy)
            .Field("route", &Diver::route)
            .Field("onSurface", &Diver::onSurface)
            .Field("crew", &Diver::crew);
    }
    Handle<Probe> buddy;
    std::vector<Handle<Node>> crew;
    std::vector<Stop> route;
    // Calls written as text, separated by semicolons. A call without a node name goes to a
    // component on the same node.
    Bindings<> onSurface;
};
NEROVA_COMPONENT(Diver);

// Names its members once; the mast only as the markup knows it.
class Lookout : public Probe {
public:
    static void Describe(Type<Lookout>& type);
    void Spot(int count) { Note("spot " + std::to_string(count)); }
    int range = 0;
    Handle<Node> m_Mast;
};
NEROVA_COMPONENT(Lookout);

// The macro registers members under their own names, while the mast is added by hand because its
// name in templates differs from that of its member.
void Lookout::Describe(Type<Lookout>& type) {
    NEROVA_DESCRIBE_MEMBERS(type, FIELDS(range), METHODS(Spot));
    type.Field("mast", &Lookout::m_Mast);
}

class Buoy : public Component {
public:
    static void Describe(Type<Buoy>& type);
    void Ring() { ++rings; }
    void Sink(int depth) { sunk = depth; }
    int rings = 0;
    int sunk = 0;
    std::string colour;
};
NEROVA_COMPONENT(Buoy);
// Defines the Describe that the class only declares. The field sunk is not listed, so a template
// can change it only through Sink.
NEROVA_DESCRIBE(Buoy, FIELDS(colour, rings), METHODS(Ring, Sink));

// A ship is a hull and sails, both afloat through one shared base, and hides its ballast.
class Floating {
public:
    // A virtual member makes the class polymorphic, which dynamic casts between it and the other
    // bases need. It is no Component itself.
    virtual ~Floating() = default;
    virtual void Bob() = 0;
    static void Describe(Type<Floating>& type) { type.Field("draught", &Floating::draught); }
    float draught = 0;
};
NEROVA_COMPONENT(Floating);

// The virtual base matters: a class that derives from both Hull and Sailing then holds one
// Floating and one draught instead of two ambiguous ones.
class Hull : public Component, public virtual Floating {
public:
    static void Describe(Type<Hull>& type) { type.Field("planks", &Hull::planks); }
    int planks = 0;
};
NEROVA_COMPONENT(Hull);

class Sailing : public virtual Floating {
public:
    static void Describe(Type<Sailing>& type) { type.Field("sails", &Sailing::sails); }
    int sails = 0;
};
NEROVA_COMPONENT(Sailing);

class Ballast {
public:
    virtual ~Ballast() = default;
    virtual void Sink() = 0;
    static void Describe(Type<Ballast>& type) { type.Field("stones", &Ballast::stones); }
    int stones = 0;
};
NEROVA_COMPONENT(Ballast);

// Private inheritance keeps a cast from outside from reaching Ballast, so neither lookup nor
// templates may find it here. The one Bob serves both paths to the shared Floating.
class Schooner : public Hull, public Sailing, private Ballast {
public:
    static void Describe(Type<Schooner>& type) { type.Field("masts", &Schooner::masts); }
    void Bob() override {}
    void Sink() override {}
    int masts = 0;
};
NEROVA_COMPONENT(Schooner);

// Boats whose component part lies behind their ballast: a dinghy's through its hull, a raft's as a virtual base.
class Dinghy : public Ballast, public Hull {
public:
    // With Ballast first, the Component part does not start where the object does, so a lookup
    // that reuses the raw address would return a wrong pointer.
    void Bob() override {}
    void Sink() override {}
};

class Raft : public Ballast, public virtual Component {
public:
    // A virtual base cannot be cast down statically, so going from the Component to the Raft takes
    // a dynamic cast.
    void Sink() override {}
};

// Each test gets a new fixture and with it a new Engine, and starts with an empty list of calls.
class SceneTest : public testing::Test {
protected:
    SceneTest() { g_Calls.clear(); }

    // Returns the calls and empties the list in one go, so each check sees only what happened
    // since the one before.
    static std::vector<std::string> Calls() { return std::exchange(g_Calls, {}); }
    // Counts 30 steps to the second, so Run(2) makes 60.
    void Run(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 30); ++frame) engine.Step();
    }
    // Registers the text under one fixed name, so a later call replaces the earlier template and
    // errors name Test.xml. The returned root is the template itself: its components run no hooks,
    // which only a copy made by Instantiate does.
    static Handle<Node> Load(const std::string& xml) {
        Resources::Provide("templates/Test.xml", xml);
        return Resources::LoadTemplate("Test");
    }

    Engine engine;
};

TEST_F(SceneTest, HooksFollowTheLifeOfANode) {
    const Handle<Node> node = Node::Create("A");
    node->SetActive(false);
    const Handle<Probe> probe = node->AddComponent<Probe>();
    // A component on an inactive node is not even created; all its hooks wait for the activation.
    EXPECT_THAT(Calls(), ElementsAre());
    node->SetActive(true);
    // Creation and enabling happen within SetActive, while the start is left to the next step.
    EXPECT_THAT(Calls(), ElementsAre("A create 0", "A enable"));

    node->Destroy();
    // Destruction waits for the step, so the handle still holds. Within that step the overdue
    // start comes first, then disable and destroy, and only then does the handle turn empty.
    EXPECT_TRUE(probe);
    engine.Step();
    EXPECT_THAT(Calls(), ElementsAre("A start", "A disable", "A destroy"));
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, ANewParentKeepsEitherTheWorldOrTheLocalPlace) {
    const Handle<Node> parent = Node::Create("Parent"), child = Node::Create("Child");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vector3(2));
    child->SetPosition({12, 0, 0});
    child->SetParent(parent);
    // The child lies 2 along world x from the parent. A yaw of 90 degrees carries local z onto
    // world x, so that is 2 along local z, and the parent's scale of 2 halves it to 1.
    EXPECT_LT(Distance(child->LocalPosition(), Vector3(0, 0, 1)), 1e-5f);
    parent->SetPosition({0, 5, 0});
    // The offset of (2, 0, 0) moves along with the parent: (0, 5, 0) + (2, 0, 0).
    EXPECT_LT(Distance(child->Position(), Vector3(2, 5, 0)), 1e-5f);
    // With false the local place (0, 0, 1) is kept, and without a parent it becomes the world
    // place.
    child->SetParent(nullptr, false);
    EXPECT_LT(Distance(child->Position(), Vector3(0, 0, 1)), 1e-5f);
}

// The world rotation and scale are kept from the last time the node was read, and must come out as the products over
// its ancestors, bit for bit, whatever changed in between.
TEST_F(SceneTest, AWorldRotationAndScaleEqualTheProductsOverTheAncestorsAfterEveryChange) {
    // The fixed seed repeats the same sequence in each run on the same library, so a failing round
    // can be reproduced.
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // From the root down, as the engine multiplies them.
    const auto chain = [](const Node& node) {
        std::vector<const Node*> line{&node};
        while (line.back()->Parent()) line.push_back(line.back()->Parent().Get());
        std::ranges::reverse(line);
        return line;
    };
    // Floating-point products depend on how they are grouped, so for equal bits the reference must
    // multiply in the same order, from the root down.
    const auto rotation = [&](const Node& node) {
        Quaternion product = chain(node).front()->LocalRotation();
        for (const Node* below : chain(node) | std::views::drop(1)) product = product * below->LocalRotation();
        return product;
    };
    const auto scale = [&](const Node& node) {
        Vector3 product = chain(node).front()->LocalScale();
        for (const Node* below : chain(node) | std::views::drop(1)) product = product * below->LocalScale();
        return product;
    };
    std::vector<Handle<Node>> nodes;
    // A parent is picked only from nodes made earlier, so the tree has no loops. The first node
    // needs its own case, since pick(0) would have an empty range.
    for (int i = 0; i < 12; ++i) nodes.push_back(Node::Create("Node", i == 0 ? nullptr : nodes[pick(i)]));

    for (int round = 0; round < 2000; ++round) {
        const Handle<Node> node = nodes[pick(12)];
        switch (pick(7)) {
            case 0:
                node->SetLocalRotation(Euler(uniform(-180, 180), uniform(-180, 180), uniform(-180, 180)));
                break;
            case 1:
                node->SetRotation(Euler(uniform(-180, 180), uniform(-180, 180), 0));
                break;
            case 2:
                // Heights may be negative, which mirrors, and about one depth in eight is 0, a
                // scale that cannot be divided out again.
                node->SetLocalScale({uniform(0.2f, 3), uniform(-2, 2), pick(8) == 0 ? 0 : uniform(0.2f, 3)});
                break;
            case 3:
                node->Rotate({uniform(-30, 30), uniform(-30, 30), 0});
                break;
            case 4: {
                const Handle<Node> parent = nodes[pick(12)];
                // A parent from below the node would close a loop, so such a pick changes nothing.
                // Otherwise a quarter of the moves go to the top level, and half keep the world
                // place.
                if (!parent->IsChildOf(node)) node->SetParent(pick(4) == 0 ? nullptr : parent, pick(2) == 0);
                break;
            }
            case 5:
                node->LookAt(Vector3(uniform(-9, 9), uniform(-9, 9), uniform(-9, 9)));
                break;
            default:
                node->SetPosition(Vector3(uniform(-9, 9), uniform(-9, 9), uniform(-9, 9)));
                break;
        }
        // Some are read after each change and some only now and then, so that stale values would show.
        for (const Handle<Node>& each : nodes) {
            // Leaves about two thirds of the nodes unread, so changes pile up on them before the
            // next read.
            if (pick(3) != 0) continue;
            const Quaternion expected = rotation(*each);
            ASSERT_EQ(each->Rotation(), expected) << "round " << round;
            ASSERT_EQ(each->LossyScale(), scale(*each)) << "round " << round;
            // Forward must come from the current rotation too, not from a direction kept since an
            // earlier read.
            ASSERT_EQ(each->Forward(), expected * kForward) << "round " << round;
        }
    }
}

// A place worked out from the parent's matrix must give the bits of the node's own matrix, whatever changed above or
// at the node since either was last read: zeros of negative sign, infinities and NaN among the places.
TEST_F(SceneTest, APlaceWorkedOutFromTheParentHasTheBitsOfPositionAfterEveryChange) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Comparing with == would take -0 for 0 and would fail on NaN even if the bits agree, so the
    // raw bits are compared.
    const auto bits = [](const Vector3& value) {
        std::array<uint32_t, 3> parts{};
        std::memcpy(parts.data(), &value, sizeof(value));
        return parts;
    };
    const Handle<Node> root = Node::Create("Root");
    const Handle<Node> middle = Node::Create("Middle", root);
    const Handle<Node> child = Node::Create("Child", middle);
    const Handle<Node> leaf = Node::Create("Leaf", child);
    const Handle<Node> other = Node::Create("Other");
    const std::vector<Handle<Node>> nodes{root, middle, child, leaf, other};
    // The changes add up in this order. Flattening other, for instance, comes before the child
    // moves under it, so the world place must be kept beneath a scale of 0.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"root moved", [&] { root->SetLocalPosition({3, -5, 0.25f}); }},
        {"middle turned", [&] { middle->SetLocalRotation(Euler(10, 20, 30)); }},
        {"middle scaled", [&] { middle->SetLocalScale({2, -0.5f, 3}); }},
        {"child placed", [&] { child->SetLocalPosition({1.5f, -0.0f, 7}); }},
        {"leaf at minus zero", [&] { leaf->SetLocalPosition({-0.0f, -0.0f, -0.0f}); }},
        {"root turned", [&] { root->SetLocalRotation(Euler(0, 90, 0)); }},
        {"child set in the world", [&] { child->SetPosition({-2, 4, 1}); }},
        {"other turned", [&] { other->SetLocalRotation(Euler(45, 0, 15)); }},
        {"other flattened", [&] { other->SetLocalScale({1, 1, 0}); }},
        {"child moved under other", [&] { child->SetParent(other, true); }},
        {"child moved back keeping its local place", [&] { child->SetParent(middle, false); }},
        {"middle scaled to nothing", [&] { middle->SetLocalScale({0, 1, 1}); }},
        {"leaf at infinity", [&] { leaf->SetLocalPosition({kInfinity, 1, -kInfinity}); }},
        {"leaf at NaN", [&] { leaf->SetLocalPosition({kNaN, 0, -0.0f}); }},
        {"child at the root", [&] { child->SetParent(nullptr, true); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // Worked out first, while the nodes' own matrices are still stale.
        std::vector<std::array<uint32_t, 3>> places;
        // Covers all nodes before any Position() is read, because reading one could refresh the
        // matrices of its ancestors and hide a stale value.
        for (const Handle<Node>& node : nodes) places.push_back(bits(PlaceInWorld(*node)));
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_EQ(places[i], bits(nodes[i]->Position())) << change << ": " << nodes[i]->Name();
        }
    }
}

// Unturned parents and a scale of 1 let a place or a rotation pass through unchanged, which must give the bits of the
// full turn and division: a zero of negative sign, an infinity and NaN among them.
TEST_F(SceneTest, APlaceAndARotationSetUnderUnturnedParentsHaveTheBitsOfTheFullTurn) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const auto bits = [](const auto& value) {
        // The size follows from the type, three floats for a place and four for a rotation, so one
        // lambda serves both.
        std::array<uint32_t, sizeof(value) / sizeof(float)> parts{};
        std::memcpy(parts.data(), &value, sizeof(value));
        return parts;
    };
    const Handle<Node> root = Node::Create("Root");
    const Handle<Node> middle = Node::Create("Middle", root);
    const Handle<Node> child = Node::Create("Child", middle);
    root->SetLocalPosition({0, -5, 0});
    // Level by level from the root, as the engine undoes them.
    const auto local = [&](Vector3 place) {
        // Takes the place (1.5, -2, 3) under a middle scaled by (2, 1, 0): the root's offset of -5
        // gives (1.5, 3, 3), and the division gives (0.75, 3, 0).
        for (const Handle<Node>& level : {root, middle}) {
            place = glm::conjugate(level->LocalRotation()) * (place - level->LocalPosition());
            for (int axis = 0; axis < 3; ++axis) {
                const float scale = level->LocalScale()[axis];
                // A scale of 0 would otherwise yield an infinity or NaN; the local coordinate is 0
                // by definition.
                place[axis] = scale == 0 ? 0 : place[axis] / scale;
            }
        }
        return place;
    };
    const Vector3 places[] = {{1.5f, -2, 3}, {0, -0.0f, 5}, {-0.0f, -0.0f, -0.0f}, {kInfinity, 1, 2}, {kNaN, 0, -0.0f}};
    const Quaternion rotations[] = {Euler(10, 20, 30), {1, 0, 0, 0}, {-0.0f, 0, 1, -0.0f}, {0.5f, -0.5f, 0.5f, -0.5f}};
    // The stages add up: first the parents are neither turned nor scaled, then the middle one is
    // scaled, and last it is turned as well. So both the short way and the full computation are
    // compared with the same reference.
    for (const int parents : {0, 1, 2}) {
        if (parents == 1) middle->SetLocalScale({2, 1, 0});
        if (parents == 2) middle->SetLocalRotation(Euler(0, 90, 0));
        for (const Vector3& place : places) {
            child->SetPosition(place);
            EXPECT_EQ(bits(child->LocalPosition()), bits(local(place))) << parents << ": " << place.x << " " << place.z;
        }
        for (const Quaternion& rotation : rotations) {
            child->SetRotation(rotation);
            const Quaternion expected = glm::normalize(glm::inverse(middle->Rotation()) * rotation);
            EXPECT_EQ(bits(child->LocalRotation()), bits(expected))
                << parents << ": " << rotation.w << " " << rotation.x;
        }
    }
}

TEST_F(SceneTest, ARoutineOutlivesDisablingButNotDeactivation) {
    const Handle<Probe> probe = Node::Create("A")->AddComponent<Probe>();
    const RoutineHandle routine = probe->StartRoutine(probe->Count(9));
    // The routine runs up to its first wait inside StartRoutine, before any step.
    EXPECT_EQ(probe->number, 1);
    probe->SetEnabled(false);
    Run(2);
    // Two seconds on, the count has gone from 1 to 3 although the component is disabled.
    EXPECT_EQ(probe->number, 3);

    // Seconds waits in scaled time, so with a scale of 0 frames pass but the count stands still.
    Time::SetTimeScale(0);
    Run(2);
    EXPECT_EQ(probe->number, 3);
    Time::SetTimeScale(1);

    // The delayed call belongs to the probe but is no routine: deactivating the node ends the
    // count at once, yet the call still arrives and sets 50.
    probe->CallLater(0.5f, {probe, [probe] { probe->number = 50; }});
    probe->GetNode()->SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    Run(2);
    EXPECT_EQ(probe->number, 50);
}

// Stopping all routines also stops this one, but only at its next wait: 7 is still written and 8
// never is. The handle is taken by value, so the coroutine keeps its own copy across waits.
Routine StopOnTheWay(Handle<Probe> probe) {
    co_await probe->Count(1);
    probe->StopAllRoutines();
    probe->number = 7;
    co_await NextFrame();
    probe->number = 8;
}

Routine FollowNothing() {
    // Waiting a frame first makes the exception arise within a step and not in the call to
    // StartRoutine.
    co_await NextFrame();
    Handle<Probe>()->Ping(0);
}

TEST_F(SceneTest, ARoutineMayStopItselfAndAnExceptionCostsOnlyItsRoutine) {
    const Handle<Probe> probe = Node::Create("A")->AddComponent<Probe>();
    // The failing routine starts first, so the other one reaches 7 only if the exception does not
    // stop those that follow.
    probe->StartRoutine(FollowNothing());
    probe->StartRoutine(StopOnTheWay(probe));
    Run(2);
    EXPECT_EQ(probe->number, 7);
    // The exception is logged as a fault rather than passed on to the caller of Step, and taking
    // it here lets the test check it.
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("empty reference")));
}

TEST_F(SceneTest, ARoutineEndsWithTheObjectWhoseMethodItIs) {
    const Handle<Probe> host = Node::Create("A")->AddComponent<Probe>();
    const Handle<Probe> guest = Node::Create("B")->AddComponent<Probe>();
    // The host runs the routine, but its body uses the guest's members. It must therefore end with
    // the guest, even though the host lives on.
    const RoutineHandle routine = host->StartRoutine(guest->Count(9));
    guest->Destroy();
    Run(2);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndIsCreatedWithItsFieldsSet) {
    // The count of 1 is a default that the using template overrides with 2. The slot marks where
    // the nodes written inside the use element go.
    Resources::Provide("templates/Kit/Pair.xml", R"(
        <template count="1">
          <node><node name="Buddy"><Probe number="${count}"/></node><slot/></node>
        </template>)");
    const Handle<Node> copy = Instantiate(Load(R"xml(
        <use template="Kit/Pair" count="2">
          <Diver number="5" buddy="#Buddy" onSurface="Ping(3); #Buddy.Ping(4)">
            <route><item at="#Buddy" depth="Deep"/></route>
          </Diver>
          <node name="Buddy"><Probe number="9"/></node>
        </use>)xml"));
    // Parents come before children, and the numbers are already set at creation. The list also
    // begins with the copy, which shows that loading the template itself ran no hooks.
    EXPECT_THAT(Calls(), ElementsAre("Test(Clone) create 5", "Test(Clone) enable", "Buddy create 2", "Buddy enable",
                                     "Buddy create 9", "Buddy enable"));

    const Handle<Diver> diver = copy->GetComponent<Diver>();
    // References must lead to nodes of the copy and not to those of the template it was made from.
    EXPECT_EQ(diver->buddy->GetNode(), copy->GetChild(1));
    EXPECT_EQ(diver->route.at(0).at, copy->GetChild(1));
    EXPECT_EQ(diver->route.at(0).depth, eDepth::Deep);
    diver->onSurface();
    // The calls run in the order written. The first names no node and so reaches the diver itself,
    // which has Ping from Probe.
    EXPECT_THAT(Calls(), ElementsAre("Test(Clone) ping 3", "Buddy ping 4"));
}

TEST_F(SceneTest, ARepeatNumbersItsCopiesAndARangeReferencesThemAll) {
    // The Diver stands before the nodes it names, so references can be resolved only once the
    // whole tree exists. The range {2..3} expands to Cell2/Seat and Cell3/Seat, in that order.
    const Handle<Node> root = Load(R"xml(
        <node>
          <Diver crew="#Cell1, #Cell{2..3}/Seat, #Spare"/>
          <repeat count="3" from="1">
            <node name="Cell${index}"><Probe number="${index}"/><node name="Seat"><Probe number="${index}"/></node></node>
          </repeat>
          <repeat count="0"><node name="Never"/></repeat>
          <node name="Spare"/>
        </node>)xml");
    std::vector<std::string> crew;
    for (const Handle<Node>& member : root->GetComponent<Diver>()->crew) {
        const Handle<Probe> probe = member->GetComponent<Probe>();
        // Spare carries no probe and is listed by its name alone.
        crew.push_back(member->Name() + (probe ? " " + std::to_string(probe->number) : ""));
    }
    EXPECT_THAT(crew, ElementsAre("Cell1 1", "Seat 2", "Seat 3", "Spare"));
    // Three cells and Spare; a repeat with a count of 0 adds nothing.
    EXPECT_EQ(root->ChildCount(), 4);
}

TEST_F(SceneTest, AReferenceReachesTheFirstNodeOfItsNameBelowTheNearestAncestorThatHasOne) {
    // Each diver's crew names "Seat" and "Last"; a probe's number tells which node a name reached.
    const Handle<Node> root = Load(R"xml(
        <node name="Root">
          <node name="A"><node name="Seat"><Probe number="1"/></node></node>
          <node name="B">
            <node name="C"><Diver number="10" crew="#Seat, #Last"/></node>
            <node name="D"><node name="Seat"><Probe number="2"/></node></node>
          </node>
          <node name="E"><Diver number="20" crew="#Seat"/><node name="Seat"><Probe number="4"/></node></node>
          <node name="F">
            <node name="G"><node name="H"><Diver number="30" crew="#Seat, #Last, #B/D/Seat"/></node></node>
            <node name="Last"><Probe number="5"/></node>
          </node>
          <node name="Seat"><Diver number="40" crew="#Seat, #Last"/></node>
          <node name="Last"><Probe number="6"/></node>
          <node name="Q">
            <node name="P"><node name="Mark"><Probe number="7"/></node></node>
            <node name="P"><Diver number="50" crew="#Mark"/></node>
          </node>
        </node>)xml");
    // Keyed by the number of the referring diver, with the numbers reached in the order its crew
    // lists them.
    std::map<int, std::vector<int>> reached;
    for (const Handle<Diver>& diver : root->GetComponentsInChildren<Diver>(true)) {
        for (const Handle<Node>& member : diver->crew)
            reached[diver->number].push_back(member->GetComponent<Probe>()->number);
    }
    // Diver 10 in C finds no Seat there, goes up to B and takes D's, number 2. Last is not below B
    // either, so the search widens to Root, where F's Last, number 5, comes before Root's own
    // child, number 6, in document order.
    const std::map<int, std::vector<int>> expected{
        {10, {2, 5}},  // a later sibling's subtree; then, past its ancestor's subtree, a cousin before the root's own
        {20, {4}},     // the referring node's own subtree first
        {30, {1, 5, 2}},  // an earlier subtree at the root, a later sibling of an ancestor, a path from the root
        {40, {40, 5}},    // the referring node itself
        {50, {7}},        // an earlier sibling that bears the name of the ancestor already searched
    };
    EXPECT_EQ(reached, expected);
}

TEST_F(SceneTest, AMemberNamedOnceIsKnownByItsOwnNameAndARenamedOneOnlyByItsMarkupName) {
    const Handle<Node> root = Load(R"xml(
        <node>
          <Lookout number="2" range="40" mast="#Mast"/>
          <node name="Mast"/>
          <node name="Float"><Buoy colour="red" rings="1"/><Diver onSurface="Ring; Sink(12); #Crow.Spot(3)"/></node>
          <node name="Crow"><Lookout/></node>
        </node>)xml");
    const Handle<Lookout> lookout = root->GetComponent<Lookout>();
    EXPECT_EQ(lookout->number, 2);
    EXPECT_EQ(lookout->range, 40);
    EXPECT_EQ(lookout->m_Mast, root->GetChild(0));

    const Handle<Node> buoyNode = root->GetChild(1);
    // Ring and Sink name no node and find the Buoy beside the Diver; Ring is written without
    // brackets because it takes no argument.
    buoyNode->GetComponent<Diver>()->onSurface();
    const Handle<Buoy> buoy = buoyNode->GetComponent<Buoy>();
    EXPECT_EQ(buoy->colour, "red");
    // The template sets 1 and the binding rings once more.
    EXPECT_EQ(buoy->rings, 2);
    EXPECT_EQ(buoy->sunk, 12);
    EXPECT_THAT(Calls(), testing::Contains("Crow spot 3"));

    EXPECT_THAT([&] { Load("<node>\n<node name='Mast'/><Lookout m_Mast='#Mast'/>\n</node>"); },
                testing::ThrowsMessage<MarkupError>(HasSubstr("Test.xml:2: ")));
}

TEST_F(SceneTest, AComponentIsEachRegisteredClassThatACastReachesOnceWithItsOwnFirst) {
    // Each attribute belongs to a different class of the hierarchy, so setting them all needs the
    // fields of the bases, the shared virtual one included.
    const Handle<Node> node = Load(R"xml(<node><Schooner masts="2" planks="40" sails="3" draught="1.5"/></node>)xml");
    const Handle<Schooner> ship = node->GetComponent<Schooner>();
    EXPECT_EQ(std::tuple(ship->masts, ship->planks, ship->sails, ship->draught), std::tuple(2, 40, 3, 1.5f));

    const std::vector<TypeInfo*>& types = TypeInfo::AllOf(*ship);
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front()->name, "Schooner");
    // The object's own class comes first and is left out here; the rest are ordered by name.
    EXPECT_TRUE(std::ranges::is_sorted(types | std::views::drop(1), {}, &TypeInfo::name));
    for (const char* name : {"Floating", "Hull", "Sailing", "Ballast", "Probe", "Buoy"}) {
        const TypeInfo* type = TypeInfo::Find(name);
        ASSERT_TRUE(type) << name;
        // A type is listed once if the cast reaches it and not at all otherwise. Floating counts
        // once although two paths lead to it, and Ballast not at all because it is a private base.
        EXPECT_EQ(std::ranges::count(types, type), type->cast(&*ship) ? 1 : 0) << name;
    }
    // Fields of a private base stay hidden in the same way, so setting one in a template is an
    // error.
    EXPECT_FALSE(TypeInfo::FindField(*ship, "stones"));
    EXPECT_THROW(Load(R"xml(<node><Schooner stones="9"/></node>)xml"), MarkupError);
}

// Many classes of component, every other one a Probe, so that the answers for one wanted class outnumber the places
// kept for them.
template <int N>
class Kind : public std::conditional_t<N % 2 == 1, Probe, Component> {};

template <int... N>
std::vector<Handle<Node>> NodesOfEachKind(std::integer_sequence<int, N...>) {
    std::vector<Handle<Node>> nodes;
    ((nodes.push_back(Node::Create("Kind" + std::to_string(N))), nodes.back()->AddComponent<Kind<N>>()), ...);
    return nodes;
}

TEST_F(SceneTest, ANodeFindsItsComponentsByEachPublicBaseAndInterfaceAmongManyClasses) {
    const Handle<Node> node = Load(R"xml(<node><Schooner masts="2"/></node>)xml");
    const Handle<Schooner> ship = node->GetComponent<Schooner>();
    EXPECT_EQ(node->GetComponent<Hull>().Get(), ship.Get());
    // The Floating part lies elsewhere in the object than its start, so the comparison uses the
    // pointer that the compiler adjusts.
    EXPECT_EQ(node->GetComponent<Floating>().Get(), static_cast<Floating*>(ship.Get()));
    EXPECT_EQ(node->GetComponent<Sailing>().Get(), static_cast<Sailing*>(ship.Get()));
    // A ship inherits Ballast privately and it is not found; the dinghy and the raft below inherit
    // it publicly, and there it is.
    EXPECT_FALSE(node->GetComponent<Ballast>());
    EXPECT_FALSE(node->GetComponent<Probe>());
    const Handle<Dinghy> dinghy = Node::Create("Dinghy")->AddComponent<Dinghy>();
    const Handle<Node> dinghyNode = dinghy->GetNode();
    EXPECT_EQ(dinghyNode->GetComponent<Dinghy>().Get(), dinghy.Get());
    EXPECT_EQ(dinghyNode->GetComponent<Hull>().Get(), static_cast<Hull*>(dinghy.Get()));
    EXPECT_EQ(dinghyNode->GetComponent<Ballast>().Get(), static_cast<Ballast*>(dinghy.Get()));
    const Handle<Raft> raft = Node::Create("Raft")->AddComponent<Raft>();
    const Handle<Node> raftNode = raft->GetNode();
    EXPECT_EQ(raftNode->GetComponent<Raft>().Get(), raft.Get());
    EXPECT_EQ(raftNode->GetComponent<Component>().Get(), static_cast<Component*>(raft.Get()));
    EXPECT_EQ(raftNode->GetComponent<Ballast>().Get(), static_cast<Ballast*>(raft.Get()));
    EXPECT_FALSE(raftNode->GetComponent<Hull>());

    const std::vector<Handle<Node>> nodes = NodesOfEachKind(std::make_integer_sequence<int, 160>());
    // The second round asks in reverse order, so an answer kept from the first is met again after
    // others have competed for its place.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            const size_t kind = round == 0 ? i : nodes.size() - 1 - i;
            EXPECT_EQ(bool(nodes[kind]->GetComponent<Probe>()), kind % 2 == 1) << kind;
            EXPECT_TRUE(nodes[kind]->GetComponent<Component>()) << kind;
            EXPECT_FALSE(nodes[kind]->GetComponent<Floating>()) << kind;
        }
    }
}

TEST_F(SceneTest, AMistakeInATemplateNamesItsFileAndLine) {
    // Each mistake alone fills the second line of the file. Among them are a template that uses
    // itself, a parameter that was never given, a range that runs backwards and one with a single
    // dot.
    for (const char* mistake : {"<Nothing/>", "<Probe size='1'/>", "<Probe number='many'/>", "<Diver buddy='#Lost'/>",
                                "<Diver onSurface='Pong'/>", "<use template='Lost'/>", "<node layer='Sky'/>",
                                "<use template='Test'/>", "<node name='${who}'/>", "<node></wrong>", "<repeat/>",
                                "<repeat count='two'/>", "<Diver crew='#Cell{3..1}'/>", "<Diver crew='#Cell{1.3}'/>"}) {
        EXPECT_THAT([&] { Load(fmt::format("<node>\n{}\n</node>", mistake)); },
                    testing::ThrowsMessage<MarkupError>(HasSubstr("content/templates/Test.xml:2: ")))
            << mistake;
    }
}

// A downloaded template that nests without end would otherwise exhaust the stack of every step that walks it.
TEST_F(SceneTest, ATemplateNestsSixtyFourDeepAtMost) {
    const auto nested = [](int depth) {
        std::string xml;
        for (int level = 0; level < depth; ++level) xml += "<node name='Level'>";
        for (int level = 0; level < depth; ++level) xml += "</node>";
        return xml;
    };
    EXPECT_TRUE(Load(nested(64)));
    // One level past the limit checks the exact bound; 100'000 levels check that nesting is
    // refused before anything recurses through all of it.
    for (const int depth : {65, 100'000}) {
        EXPECT_THAT([&] { Load(nested(depth)); },
                    testing::ThrowsMessage<MarkupError>(HasSubstr("Test.xml:1: elements nest more than 64 deep")));
    }
}

TEST_F(SceneTest, ScenesComeAndGoInALaterFrameAndSpareWhatWasMovedOut) {
    Resources::Provide("scenes/Reef.xml", "<scene><node name='A'><Probe/></node><node name='B'/></scene>");
    const Ref<SceneOperation> loading = Scenes::Load("Reef", Scenes::Mode::Additive);
    const Handle<Scene> scene = Scenes::Find("Reef");
    // The scene can be found as soon as loading is requested, but counts as loaded only after a
    // step.
    EXPECT_FALSE(scene->IsLoaded());
    engine.Step();
    ASSERT_TRUE(loading->IsDone() && scene->IsLoaded());

    const Handle<Node> a = Node::FindInScenes("A"), b = Node::FindInScenes("B");
    // Moves B out of the scene, so unloading must not take it along.
    Scenes::KeepAcrossScenes(b);
    Scenes::Unload(scene);
    // Unloading waits for the next step as well, so A is still there.
    EXPECT_TRUE(a);
    engine.Step();
    EXPECT_FALSE(scene || a);
    EXPECT_TRUE(b);
}

}  // namespace
}  // namespace Platform
