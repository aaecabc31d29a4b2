// The one framework object. It owns the registries, makes the systems in their order, and starts and resets the game.
// Each step of start-up is virtual, so that the game's subclass replaces single steps while the order stays here.
#pragma once

#include <string>
#include <typeinfo>

#include "framework/core/configuration.h"
#include "framework/core/event.h"
#include "framework/core/logger.h"
#include "framework/core/registries.h"
#include "framework/core/scene_loader.h"
#include "framework/core/standard_system.h"
#include "platform/core/per_run.h"

namespace NN {

class Framework : public MonoBase {
public:
    static void Describe(Type<Framework>& type);

    template <class T = Framework>
    static Handle<T> Get() {
        return instance.As<T>();
    }

    // A look-up gives nothing for a class that is not registered, or when there is no framework. Make gives the
    // registered object or a new one; except for events, the caller initialises it.
    template <class T, class TBase = T>
    static SystemRef<T> GetSystem() {
        return instance ? instance->systemManager->GetSystem<T, TBase>() : nullptr;
    }
    template <class T, class TBase = T>
    static Ref<T> MakeSystem() {
        return instance->systemManager->MakeSystem<T, TBase>();
    }
    template <class T, class TBase = T>
    static Handle<T> MakeMonoSystem() {
        return instance->systemManager->MakeMonoSystem<T, TBase>();
    }

    template <class T>
    static SystemRef<T> GetGameSystem() {
        return instance ? instance->gameSystemManager->GetSystem<T>() : nullptr;
    }
    template <class T, class TBase = T>
    static Ref<T> MakeGameSystem(bool isSceneDependency) {
        return instance->gameSystemManager->MakeSystem<T, TBase>(isSceneDependency);
    }
    template <class T>
    static Handle<T> MakeMonoGameSystem(bool isSceneDependency) {
        return instance->gameSystemManager->MakeMonoSystem<T>(isSceneDependency);
    }

    template <class T>
    static Ref<T> GetTable() {
        return instance ? instance->tableDataManager->GetTable<T>() : nullptr;
    }
    template <class T>
    static Ref<T> MakeTable() {
        return instance->tableDataManager->MakeTable<T>();
    }

    template <class T>
    static Ref<T> GetGameDatabase() {
        return instance ? instance->gameDatabaseManager->GetGameDatabase<T>() : nullptr;
    }
    template <class T>
    static Ref<T> MakeGameDatabase() {
        return instance->gameDatabaseManager->MakeGameDatabase<T>();
    }

    template <class T>
    static Ref<T> GetEvent() {
        return instance ? instance->eventManager->Get<T>() : nullptr;
    }
    template <class T>
    static Ref<T> MakeEvent(bool isSceneDependency) {
        return instance->eventManager->Make<T>(isSceneDependency);
    }
    template <class T>
    static void RemoveEvent() {
        instance->eventManager->Remove<T>();
    }

    // The same look-ups for a road on which the object always exists, such as a table or a database that start-up
    // makes: a missing one throws, which the engine reports as a fault where it called into the game, where the Get
    // above would let the caller go on without it. Use Get where the object may be absent.
    template <class T, class TBase = T>
    static SystemRef<T> RequireSystem() {
        return Required<T>(GetSystem<T, TBase>());
    }
    template <class T>
    static SystemRef<T> RequireGameSystem() {
        return Required<T>(GetGameSystem<T>());
    }
    template <class T>
    static Ref<T> RequireTable() {
        return Required<T>(GetTable<T>());
    }
    template <class T>
    static Ref<T> RequireGameDatabase() {
        return Required<T>(GetGameDatabase<T>());
    }
    template <class T>
    static Ref<T> RequireEvent() {
        return Required<T>(GetEvent<T>());
    }

    template <class T, class TBase = T>
    static Handle<T> GetConfiguration() {
        return instance && instance->configuration ? instance->configuration->GetConfiguration<T, TBase>() : nullptr;
    }

    template <class T>
    static Ref<T> GetPoolObj() {
        return instance->globalObjectPools->Get<T>();
    }
    template <class T>
    static void AssignPoolObj() {
        instance->globalObjectPools->Assign<T>();
    }
    template <class T>
    static void AssignPoolObj(int initPoolCount, int growCount) {
        instance->globalObjectPools->Assign<T>(initPoolCount, growCount);
    }
    static void FreePoolObj(const Ref<PoolObjectBase>& object, bool isForce = false);

    // The second step of start-up, after creation: the systems, the game's own, and the first scene.
    void OnClickConnectToSelectServer();
    // Drops the singletons, game systems, tables, databases and events, and runs the second step again.
    virtual void ResetFramework();
    // Loads the reboot scene, which resets the framework.
    void Rebooting(bool isRebooting);
    void LoadMainScene(const std::string& sceneName);
    void BuildTableDataManager() { tableDataManager->Build(); }

    const std::string& Get_MainSceneName() const { return mainScene; }
    template <class T = MonoBase>
    Handle<T> currentScene() const {
        return mainSceneLoader->CurrentSceneComponent().As<T>();
    }

    // The scene loader calls the first when the old scene starts to unload, and the second once it has gone.
    void CallPreClearBySceneDependencySystem();
    void RemoveSceneDependencySystem();

    static inline Handle<Framework> instance;

    int frameRate = 30;
    // Empty for none.
    std::string firstSceneName = "Intro_Scene";
    std::string rebootingScene = "Reboot_Scene";
    std::string emptyScene = "Empty_Scene";
    // The field map.
    std::string mainScene = "Nerova_Main_new_map";
    Handle<Node> MainBGM;
    float ScreenScale = 1;
    // The size of the screen before it was first scaled, measured once in a run, so that a second framework object
    // does not scale the scaled size again.
    static constexpr int kNotMeasured = 2147483647;
    struct OriginalSize {
        int pixels = kNotMeasured;
    };
    static inline PerRun<OriginalSize> originalWidth;
    static inline PerRun<OriginalSize> originalHeight;

    Handle<SystemManager> systemManager;
    Handle<GameSystemManager> gameSystemManager;
    Ref<GameDatabaseManager> gameDatabaseManager;
    Ref<TableDataManager> tableDataManager;
    Ref<EventManager> eventManager;
    Ref<ConfigurationSystem> configuration;
    Ref<GlobalObjectPools> globalObjectPools;
    // The loader and the network system are the game's classes, which the framework cannot name; it holds them by
    // what it asks of them.
    Handle<ISceneLoader> mainSceneLoader;
    Ref<StandardSystem> standard;
    Handle<SystemMonoBase> network;

protected:
    void _OnAwake() override;

    // Creation.
    virtual void _Initialize_FrameworkEvent();
    virtual void _Initialize_System();
    virtual void _CreateConfigurationSystem();

    // The second step.
    virtual void _OnInitialize_System();
    virtual void _Initialize_Game() { _OnInitialize_Game(); }
    virtual void _OnInitialize_Game() {}
    virtual void _StartStartScene();

    virtual void _CreateStandardSystem();
    virtual void _CreateDiagnosticsSystem();
    virtual void _CreateGlobalObjectPools();
    virtual void _CreateSceneLoaderSystem() { mainSceneLoader = _MakeInstance_MainSceneLoader(); }
    virtual void _CreateNetworkSystem() { network = _MakeInstance_NetworkSystem(); }
    // Not part of the framework's own sequence.
    virtual void _CreatePlatformSystem();

    virtual void _MakeInstance_Logger();
    virtual void _MakeInstance_Checker();
    virtual Ref<IGlobalObjectPoolsBuilder> _MakeGlobalObjectPoolsBuilder();
    virtual Handle<ISceneLoader> _MakeInstance_MainSceneLoader();
    virtual Handle<SystemMonoBase> _MakeInstance_NetworkSystem() { return nullptr; }

private:
    template <class T, class Found>
    static Found Required(Found found) {
        if (!found) throw Error("there is no " + TypeName(typeid(T)));
        return found;
    }
};

}  // namespace NN
