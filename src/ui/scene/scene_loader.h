// Keeps one content scene loaded on top of the boot scene, and replaces it. Start a load only when none is running.
#pragma once

#include <string>

#include "framework/core/scene_loader.h"
#include "framework/core/system_mono_base.h"

namespace Platform {
class Scene;
}

namespace Game {

class SceneBase;

class SceneLoader : public SystemMonoBase, public ISceneLoader {
public:
    static constexpr int ms_DelayFrameForStability = 3;
    static constexpr float ms_FadeTime = 0.25f;

    void Initialize() override { doActiveloadedScene = false; }

    void LoadScene(const std::string& sceneName) override { LoadScene(sceneName, ms_DelayFrameForStability); }
    void LoadScene(const std::string& sceneName, int delayFrameForStability);
    // The fade screen stays up until the new scene closes it.
    void LoadSceneAndFadeOut(const std::string& sceneName) override {
        LoadSceneAndFadeOut(sceneName, ms_DelayFrameForStability);
    }
    void LoadSceneAndFadeOut(const std::string& sceneName, int delayFrameForStability);
    void LoadSceneAndFadeOutIn(const std::string& sceneName, int delayFrame = ms_DelayFrameForStability);

    // Empty until the first load has finished.
    std::string currentSceneName() const;
    Handle<MonoBase> CurrentSceneComponent() const override;

    bool isLoadedScene = false;
    Handle<Scene> currentOrvenScene;
    bool doActiveloadedScene = false;

protected:
    // The scenes close the fade screen themselves, so a load does not act on the fade-in flag.
    virtual Routine _LoadScene(std::string sceneName, bool fadeOut, bool fadeIn, int frames);

    // In the order of a load. The first load skips the two about the previous scene.
    virtual void _OnPrpareLoadScene(const std::string& sceneName) {}
    virtual void _OnUnloadPrevScene(const std::string& prevSceneName) {}
    virtual void _OnUnloadedPrevScene(const std::string& prevSceneName) {}
    virtual void _OnPreLoadScene(const std::string& sceneName) {}
    virtual Routine _OnPreprocess_LoadScene() { co_return; }
    virtual void _OnPostLoadScene(const std::string& sceneName) {}
    virtual void _OnCompleteLoadScene(const std::string& sceneName) {}
};

class MainSceneLoader : public SceneLoader {
public:
    void Initialize() override;

    // The SceneBase on the scene's first root. While a load runs it is looked up again at every read.
    Handle<SceneBase> currentScene() const;
    Handle<MonoBase> CurrentSceneComponent() const override;

    // Raised just before the unloading starts.
    Handlers<std::string> Event_UnloadedPrevScene;

protected:
    void _OnPrpareLoadScene(const std::string& sceneName) override { m_CurrentScene = nullptr; }
    void _OnUnloadPrevScene(const std::string& prevSceneName) override { Event_UnloadedPrevScene(prevSceneName); }
    void _OnCompleteLoadScene(const std::string& sceneName) override { _SaveCurrentScene(); }
    void _SaveCurrentScene() const;

private:
    // A read fills it when it is empty.
    mutable Handle<SceneBase> m_CurrentScene;
};

}  // namespace Game
