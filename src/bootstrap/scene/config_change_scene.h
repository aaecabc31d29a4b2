// "ConfigChange_Scene", a developers' scene that chooses the server before the game connects. No game code loads it.
#pragma once

#include "bootstrap/frame_define.h"
#include "bootstrap/title/title_define.h"
#include "ui/scene/scene_base.h"

namespace Platform {
class InputField;
class Toggle;
}  // namespace Platform

namespace Game {

class GameNetworkConfig;

namespace ConfigChange {

class ConfigChangeScene : public SceneBaseT<ConfigChangeScene, Frame::ePopupWindow, Title::eUIPage, Title::eStageView> {
public:
    static void Describe(Type<ConfigChangeScene>& type);

    void OnClickDevelop();
    void OnClickQA();
    void OnClickReview();
    void OnClickLive();
    void OnClicStart();
    // The two machines of the developers' own network.
    void OnClickDeveloperMachine(int index);
    void OnClickClear();
    void OnClickGPGSLogout();
    void OnClickAssetBundleUse() {}

    Handle<Toggle> assetBundleToggle;
    Handle<InputField> ipInput;
    Handle<InputField> portInput;
    Handle<GameNetworkConfig> netConfig;
    // The two machines' addresses, which the scene may name in place of these.
    std::vector<std::string> developerMachines = {"http://192.168.0.10", "http://192.168.0.11"};

protected:
    void _OnStart() override;
    Routine _OnSceneStartPipeLine() override;

private:
    void StartGame();
};

}  // namespace ConfigChange
}  // namespace Game
