/*
 * Replaces the content scene in one routine: it resets alerts, optionally fades, unloads the old
 * scene, loads the new one additively and waits for it. The public load calls only choose the
 * flags and start that routine, without waiting for its end. currentOrvenScene and isLoadedScene
 * carry the state from one load to the next. MainSceneLoader uses the virtual hooks between the
 * steps to keep its cached SceneBase in step.
 */
#include "ui/scene/scene_loader.h"

#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "platform/scene/scene.h"
#include "ui/scene/scene_base.h"
#include "ui/window/system/alert_popup.h"
#include "ui/window/system/fade_screen.h"

namespace Game {
namespace {

// The field covers its own loading.
constexpr const char* kSceneWithoutFade = "Main_Scene";
constexpr float kFadeScreenSeconds = 1.2f;

Handle<ISceneLoader> MakeMainSceneLoader() {
    const auto loader = Framework::MakeMonoSystem<MainSceneLoader>();
    loader->Initialize();
    return loader;
}

const Hooks::Fill kFillSceneLoader(Hooks::MakeMainSceneLoader, MakeMainSceneLoader);

}  // namespace

void SceneLoader::LoadScene(const std::string& sceneName, int delayFrameForStability) {
    StartRoutine(_LoadScene(sceneName, false, false, delayFrameForStability));
}

void SceneLoader::LoadSceneAndFadeOut(const std::string& sceneName, int delayFrameForStability) {
    StartRoutine(_LoadScene(sceneName, true, false, delayFrameForStability));
}

void SceneLoader::LoadSceneAndFadeOutIn(const std::string& sceneName, int delayFrame) {
    StartRoutine(_LoadScene(sceneName, true, true, delayFrame));
}

std::string SceneLoader::currentSceneName() const {
    // Both tests matter: during the first load currentOrvenScene may already be set while the flag
    // is still false, and the name stays empty.
    return isLoadedScene && currentOrvenScene ? currentOrvenScene->Name() : "";
}

Handle<MonoBase> SceneLoader::CurrentSceneComponent() const {
    if (!currentOrvenScene) return nullptr;
    const std::vector<Handle<Node>> roots = currentOrvenScene->Roots();
    return roots.empty() ? nullptr : roots.front()->GetComponent<SceneBase>();
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first co_await.
Routine SceneLoader::_LoadScene(std::string sceneName, bool fadeOut, bool, int frames) {
    // Read before the unloading, since _OnUnloadedPrevScene needs the name when the scene is
    // already gone.
    const std::string previous = currentSceneName();
    _OnPrpareLoadScene(sceneName);
    if (const auto alerts = Framework::GetSystem<AlertPopup>()) alerts->Reset();

    if (fadeOut) {
        const auto fade = Framework::GetSystem<FadeScreen>();
        if (fade && sceneName != kSceneWithoutFade) fade->Open(kFadeScreenSeconds);
        // Waits 0.25 seconds, not the 1.2 given to Open, and also for Main_Scene, where no fade
        // screen is opened.
        co_await Seconds(ms_FadeTime);
    }

    if (currentOrvenScene && currentOrvenScene->IsLoaded()) {
        _OnUnloadPrevScene(previous);
        co_await Scenes::Unload(currentOrvenScene);
        _OnUnloadedPrevScene(previous);
    }

    _OnPreLoadScene(sceneName);
    co_await _OnPreprocess_LoadScene();
    // Additive keeps the boot scene loaded; Single would remove it.
    Scenes::Load(sceneName, Scenes::Mode::Additive);
    currentOrvenScene = Scenes::Find(sceneName);
    _OnPostLoadScene(sceneName);
    while (!currentOrvenScene || !currentOrvenScene->IsLoaded()) co_await NextFrame();

    // Set after the wait, so the activation and the completion hook both work on a loaded scene.
    isLoadedScene = true;
    if (doActiveloadedScene) Scenes::SetActive(currentOrvenScene);
    _OnCompleteLoadScene(sceneName);
    co_await GO::StabilityFrameDelay(frames);
}

void MainSceneLoader::Initialize() {
    // The base sets doActiveloadedScene to false, so it has to run before the flag is set to true
    // below.
    SceneLoader::Initialize();
    m_CurrentScene = nullptr;
    doActiveloadedScene = true;
}

Handle<SceneBase> MainSceneLoader::currentScene() const {
    if (!m_CurrentScene) _SaveCurrentScene();
    return m_CurrentScene;
}

Handle<MonoBase> MainSceneLoader::CurrentSceneComponent() const {
    return currentScene().As<MonoBase>();
}

void MainSceneLoader::_SaveCurrentScene() const {
    // Names the base version on purpose. The override calls currentScene, which comes back here
    // while the cache is empty, and the two would recurse without end. The assignment is
    // unconditional, so an old component cached by a read during the fade is replaced when the
    // load completes.
    m_CurrentScene = SceneLoader::CurrentSceneComponent().As<SceneBase>();
}

}  // namespace Game
