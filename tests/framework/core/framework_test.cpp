#include <gmock/gmock.h>

#include "framework/core/response.h"
#include "framework/core/singleton.h"
#include "framework/core/static_routine.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/scene/type.h"
#include "tests/support/framework_fixture.h"

namespace NN {
namespace {

using testing::ElementsAre;

PerRun<std::vector<std::string>> g_Calls;

// Empties the list as it reads it, so each check covers only the calls since the last one.
std::vector<std::string> TakeCalls() {
    return std::exchange(*g_Calls, {});
}

// Adds the same two notes to any base that has PreClear and Clear; the letter tells in the list
// which kind of object was called.
template <class Base, char Letter>
struct Noting : Base {
    void PreClear() override { g_Calls->push_back(Format("pre {0}", Letter)); }
    void Clear() override { g_Calls->push_back(Format("clear {0}", Letter)); }
};

using LastingSystem = Noting<GameSystemBase, 'L'>;
using SceneSystem = Noting<GameSystemMonoBase, 'S'>;
using Database = Noting<GameDatabaseBase, 'D'>;
using Table = Noting<TableDataBase, 'T'>;

struct SubLogger : Logger {};

struct Loader : SystemMonoBase, ISceneLoader {
    void LoadScene(const std::string& name) override { g_Calls->push_back("load " + name); }
    void LoadSceneAndFadeOut(const std::string& name) override { g_Calls->push_back("fade to " + name); }
    Handle<MonoBase> CurrentSceneComponent() const override { return nullptr; }
};

struct SampleGame : Framework {
    void _MakeInstance_Logger() override {
        // The plain word shows that the logger is made after `standard` is set and before there is
        // a Checker. A later start finds this no longer true and notes "logger again".
        g_Calls->push_back(standard && !GetSystem<Checker>() ? "logger" : "logger again");
        MakeSystem<SubLogger, Logger>();
    }
    Handle<ISceneLoader> _MakeInstance_MainSceneLoader() override {
        // Shows that the object pools are there before the scene loader is made.
        g_Calls->push_back(globalObjectPools ? "loader" : "loader without pools");
        return MakeMonoSystem<Loader>();
    }
    void _OnInitialize_Game() override {
        g_Calls->push_back("game");
        MakeGameSystem<LastingSystem>(false);
        MakeTable<Table>();
        MakeGameDatabase<Database>();
    }
};

Routine AskForTheSceneSystem() {
    co_await NextFrame();
    g_Calls->push_back("asks");
    // The system is absent when this runs, so the fault ends the routine here and "goes on" is
    // never noted.
    Framework::RequireGameSystem<SceneSystem>();
    g_Calls->push_back("goes on");
}

struct SampleConfig : ConfigurationData {
    static void Describe(Type<SampleConfig>& type) { type.Field("port", &SampleConfig::port); }
    int port = 0;
};
NEROVA_COMPONENT(SampleConfig);

struct Payload : EventData {
    int depth = 0;
};

struct TideEvent : EventElement {
    void Send_Rise(int depth) {
        // The payload comes from the pool and is filled just before the listeners get it.
        SendPooled<Payload>(Event_Rise, [&](Payload& payload) { payload.depth = depth; });
    }
    void Clear() override { g_Calls->push_back("clear event"); }

    Handle_EventData Event_Rise;
};

struct Listener : MonoBase {
    // Notes the node's name and the depth together, so "a2" means that listener a heard a rise of
    // 2.
    void OnRise(const Ref<EventData>& data) { g_Calls->push_back(Name() + ToString(data.As<Payload>()->depth)); }
    void _OnAddEventListener() override { Framework::GetEvent<TideEvent>()->Event_Rise.Add(this, &Listener::OnRise); }
    void _OnRemoveEventListener() override { g_Calls->push_back("remove " + Name()); }
};

struct PlainSingleton : Sgt<PlainSingleton> {};

using FrameworkCore = FrameworkFixture;

}  // namespace

TEST(FrameworkStartUp, MakesItsSystemsInOrderAndAResetKeepsOnlyThose) {
    Engine engine;
    const auto game = GO::MakeSceneNode<SampleGame>();
    EXPECT_FALSE(Framework::GetSystem<Logger>());
    game->OnClickConnectToSelectServer();
    EXPECT_THAT(TakeCalls(), ElementsAre("logger", "loader", "game", "fade to Intro_Scene"));

    const auto logger = Framework::GetSystem<Logger>();
    EXPECT_TRUE(logger.As<SubLogger>());
    // The subclass was registered under Logger, so asking for a Logger again gives back that
    // object instead of a second one.
    EXPECT_EQ(Framework::MakeSystem<Logger>(), logger);
    const auto system = Framework::GetGameSystem<LastingSystem>();
    const auto table = Framework::GetTable<Table>();
    const auto database = Framework::GetGameDatabase<Database>();
    Framework::MakeMonoGameSystem<SceneSystem>(true);
    Framework::MakeEvent<TideEvent>(false);

    game->Rebooting(false);
    game->ResetFramework();
    // All PreClear calls come before the first Clear, so a system can still reach the others while
    // it prepares. Databases follow the systems, and the table is replaced without a call of its
    // own. Then the start-up runs again.
    EXPECT_THAT(TakeCalls(), ElementsAre("load Reboot_Scene", "pre L", "pre S", "clear L", "clear S", "clear D",
                                         "logger again", "loader", "game", "fade to Intro_Scene"));
    EXPECT_EQ(Framework::GetSystem<Logger>(), logger);
    EXPECT_NE(Framework::GetGameSystem<LastingSystem>(), system);
    EXPECT_NE(Framework::GetTable<Table>(), table);
    EXPECT_NE(Framework::GetGameDatabase<Database>(), database);
    EXPECT_FALSE(Framework::GetGameSystem<SceneSystem>());
    EXPECT_FALSE(Framework::GetEvent<TideEvent>());
}

TEST(FrameworkStartUp, ScalesTheFirstMeasuredScreenAndReadsItsSettings) {
    Engine engine;
    Screen::SetSize(1080, 2340);
    Resources::Provide("templates/System/ConfigRepository.xml",
                       R"(<node><ConfigurationDataRepository/><SampleConfig port="15500"/></node>)");
    Resources::Provide("templates/Scaled.xml", R"(<node><Framework ScreenScale="0.75"/></node>)");
    // Two copies, but the scale is applied once: 1080 x 0.75 = 810 and 2340 x 0.75 = 1755. Scaling
    // again would shrink the screen further.
    for (int copy = 0; copy < 2; ++copy) Instantiate(Resources::LoadTemplate("Scaled"));
    EXPECT_EQ(std::pair(Screen::Width(), Screen::Height()), std::pair(810, 1755));
    EXPECT_EQ(Framework::GetConfiguration<SampleConfig>()->port, 15500);
    // Settings are found by their exact class, so asking for the base does not return the
    // SampleConfig.
    EXPECT_FALSE(Framework::GetConfiguration<ConfigurationData>());
}

TEST_F(FrameworkCore, ASceneChangeEndsOnlyWhatDependsOnTheScene) {
    AddGameSystem<LastingSystem>();
    const Handle<Node> node = AddGameSystem<SceneSystem>(true)->GetNode();
    EXPECT_EQ(AddGameSystem<SceneSystem>(true)->GetNode(), node);
    Framework::MakeEvent<TideEvent>(true);
    Framework::MakeEvent<EventElement>(false);
    // The event already exists as a lasting one, and asking again with true does not tie it to the
    // scene: it outlives the change below.
    Framework::MakeEvent<EventElement>(true);

    framework->CallPreClearBySceneDependencySystem();
    framework->RemoveSceneDependencySystem();
    Step();
    // The lasting system gets neither call, as it does not belong to the scene.
    EXPECT_THAT(TakeCalls(), ElementsAre("pre S", "clear S", "clear event"));
    EXPECT_FALSE(node || Framework::GetGameSystem<SceneSystem>() || Framework::GetEvent<TideEvent>());
    EXPECT_TRUE(Framework::GetGameSystem<LastingSystem>() && Framework::GetEvent<EventElement>());

    // Where the object must be there, its absence is a fault that names its class, and the road goes no further.
    EXPECT_EQ(Framework::RequireGameSystem<LastingSystem>(), Framework::GetGameSystem<LastingSystem>());
    EXPECT_THROW(Framework::RequireEvent<TideEvent>(), Error);
    StaticRoutine::Run(AskForTheSceneSystem());
    Step(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("asks"));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(testing::HasSubstr(TypeName(typeid(SceneSystem)))));
}

TEST_F(FrameworkCore, TheFrameworkRegistryRefusesGameSystems) {
    const int nodes = framework->systemManager->GetNode()->ChildCount();
    EXPECT_FALSE(Framework::MakeSystem<LastingSystem>());
    EXPECT_FALSE(Framework::MakeMonoSystem<SceneSystem>());
    Step();
    // A refused system must not leave an empty node behind either; the step lets a node that is
    // being removed go first.
    EXPECT_EQ(framework->systemManager->GetNode()->ChildCount(), nodes);
}

TEST_F(FrameworkCore, EventsReachListenersOnceAndInOrder) {
    const auto event = Framework::MakeEvent<TideEvent>(false);
    event->Send_Rise(1);
    // Without listeners no payload is taken, so its pool has not even been made.
    EXPECT_FALSE(framework->globalObjectPools->poolContainer.ContainsKey(typeid(Payload)));

    const auto first = GO::MakeSceneNode<Listener>("a", false);
    const auto second = GO::MakeSceneNode<Listener>("b", false);
    // Listener a is added twice but hears each rise once, and keeps its place before b.
    for (const auto& listener : {first, second, first}) listener->_AddEventListener();
    event->Send_Rise(2);
    first->GetNode()->DestroyImmediate();
    event->Send_Rise(3);
    EXPECT_THAT(TakeCalls(), ElementsAre("a2", "b2", "remove a", "b3"));
    // One payload served both rises, since it went back to the pool after each.
    EXPECT_EQ(framework->globalObjectPools->poolContainer.Get(typeid(Payload))->totalPoolCount(), 1);
}

TEST_F(FrameworkCore, APooledObjectReturnsWithItsLastHolderOrByForce) {
    // Starts the pool with one object and lets it grow by ten when it runs out.
    Framework::AssignPoolObj<Payload>(1, 10);
    const auto pool = framework->globalObjectPools->poolContainer.Get(typeid(Payload));
    const auto payload = Framework::GetPoolObj<Payload>();
    payload->AssignReference();
    Framework::FreePoolObj(payload);
    // Taking the object and AssignReference make two holders, so the first release leaves it out
    // of the pool and the second returns it.
    EXPECT_EQ(pool->resourceCount(), 0);
    Framework::FreePoolObj(payload);
    EXPECT_EQ(Framework::GetPoolObj<Payload>(), payload);

    payload->AssignReference();
    Framework::FreePoolObj(payload, true);
    // An object already returned, one that never came from the pool and a null are each ignored,
    // so the count stays at 1.
    for (const auto& notOut : {payload, MakeRef<Payload>(), Ref<Payload>()}) Framework::FreePoolObj(notOut);
    EXPECT_EQ(pool->resourceCount(), 1);

    Framework::GetPoolObj<Payload>();
    const auto outliving = Framework::GetPoolObj<Payload>();
    // The first call took the only object and the second found the pool empty, so it grew: 1 + 10
    // = 11.
    EXPECT_EQ(pool->totalPoolCount(), 11);
    framework->ResetFramework();
    Framework::FreePoolObj(outliving);
    // The pool went with the reset, so a late release cuts the object's tie to it instead of
    // putting it back.
    EXPECT_FALSE(outliving->isCreatedAtPool);
}

TEST_F(FrameworkCore, AResetFreesTheSingletonsThatAreNotStatic) {
    const auto plain = PlainSingleton::instance();
    // Marks this one to outlive a reset; the routine runner below is left unmarked and is
    // replaced.
    plain->SetStaticSingletone(true);
    const auto component = StaticRoutine::instance();
    framework->ResetFramework();
    EXPECT_EQ(PlainSingleton::instance(), plain);
    const auto successor = StaticRoutine::instance();
    Step();
    EXPECT_FALSE(component);

    framework->ResetFramework();
    Step();
    EXPECT_FALSE(successor);
    // An explicit release ends even a singleton marked as static, and the next call makes a new
    // one.
    plain->FreeInstance();
    EXPECT_NE(PlainSingleton::instance(), plain);
}

TEST_F(FrameworkCore, AReceiverWaitsAtLeastAFrameForItsAnswer) {
    const auto receiver = ResponseAsyncReciver::Get(framework->GetNode());
    const auto answer = MakeRef<ResponseResult>();
    EXPECT_FALSE(answer->isSuccess() || answer->IsSignedResult());
    answer->InitFail("Closed");

    const RoutineHandle waiting = StaticRoutine::Run(receiver->WaitForResponse());
    Step(3);
    receiver->responseHandle()(answer);
    // The answer is only stored when it arrives; the waiting routine sees it in the next frame.
    EXPECT_TRUE(waiting.IsRunning());
    Step();
    EXPECT_FALSE(waiting.IsRunning() || receiver->isSuccess() || receiver->GetResultData<ResponseObjectResultData>());
    EXPECT_EQ(receiver->result()->resultCode(), "Closed");
    // The receiver can be used again: the old answer does not end a new wait at once.
    EXPECT_TRUE(StaticRoutine::Run(receiver->WaitForResponse()).IsRunning());
}

}  // namespace NN
