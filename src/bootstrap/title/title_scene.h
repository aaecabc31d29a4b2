// The root of "Title_Scene". It builds the title state machine, starts it at the server check, watches the network,
// and takes the title away once the field is ready: through the video for a new player, or a touch for a returning one.
#pragma once

#include <string>

#include "bootstrap/frame_define.h"
#include "bootstrap/title/title_define.h"
#include "ui/scene/scene_base.h"

namespace Platform {
class Canvas;
class CanvasGroup;
class Camera;
class Image;
class Text;
class VideoPlayer;
struct SpriteAtlas;
}  // namespace Platform

namespace Game {

class GameClientConfig;
class TitleFSMNodeState;
class UISystemPopup;

class TitleScene : public SceneBaseT<TitleScene, Frame::ePopupWindow, Title::eUIPage, Title::eStageView> {
public:
    static void Describe(Type<TitleScene>& type);

    const Handle<TitleFSMNodeState>& titleFSM() const { return m_TitleFSM; }
    const std::string& Adid() const { return m_Adid; }

    void SetVersionInfo();
    void ShowGameUID(int32_t gameUID);
    void SetPatchVersionInfo(const std::string& text);

    // The field is ready. A player who has finished the scenario tutorial touches to start; otherwise the title goes
    // by itself, through the video if the account is new.
    void TitleSceneCompleatSet(Action<> endAction);
    void TitlesSceneCompleatNextTutorial(Action<> endAction);

    void PlayVideo(Action<> endAction);
    void OnClickVideoSkip();
    Routine BlendToUnloadScene(Action<> endAction);
    Routine CrossFadeAlphaImage(Handle<Image> image, float alpha, float duration, bool ignoreTimeScale,
                                float startDelay, float endDelay, Action<> endAction);
    void SwapCanvasCamera(const Handle<Camera>& camera);
    Routine DownloadAsset(std::string url, std::string fileName, Action<> completion);
    Routine GetFileSize(std::string url, Action<int64_t> result);
    void EditorShowPopup();

    Handle<UISystemPopup> popup;
    Action<> skipend;
    Action<> videoEnd;
    Handle<Image> bg;
    Handle<CanvasGroup> bgGroup;
    Handle<Text> verInfo;
    Handle<Text> serverInfo;
    Handle<Text> patchVerInfo;
    Handle<Node> VideoDim;
    Handle<Image> logoImage;
    Handle<GameClientConfig> gameClientConfig;
    Handle<Canvas> canvasTarget;
    Handle<VideoPlayer> vplayer;
    Handle<Node> eff;
    Ref<SpriteAtlas> spriteAtlas;
    Ref<SpriteAtlas> bgAtlas;
    Handle<Node> titleUIRoot;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnDestroy() override;
    Routine _OnSceneStartPipeLine() override;

private:
    void Update() override;
    void _BuildMainState();
    void OnSqliteLoaded(const Ref<EventData>& data);
    void ShowNoNetworkPopup();
    void FadeBackground(Action<> then);
    void UnloadTitle();
    void RestoreSound();
    void OnVideoEnded();
    void OnVideoError(std::string error);
    Routine ShowTouchToStart(Action<> endAction);
    Routine FadeOutLogoAndUnload();
    Routine AfterVideoStarted();

    Handle<TitleFSMNodeState> m_TitleFSM;
    std::string m_Adid;
    bool m_IsNoNetworkShown = false;
    bool m_IsVideoSubscribed = false;
};

}  // namespace Game
