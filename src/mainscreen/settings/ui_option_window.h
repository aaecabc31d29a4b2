// The option popup of the main screen: a row of board buttons that show one board at a time (settings, language,
// notifications, help, review, info), with switches for the music and the stone's talk, and the friend-add code.
#pragma once

#include <string>
#include <vector>

#include "ui/window/popup_ui.h"

namespace Platform {
class Text;
class Toggle;
}  // namespace Platform

namespace Game {

class ActorTalkPart;
class NRVWButton;
class UserDatabase;

class UIOptionWindow : public PopupUI {
public:
    NEROVA_NESTED_ENUM(eToolTipType, None, Setting, Language, Alarm, Help, Review, Info);

    static void Describe(Type<UIOptionWindow>& type);

    void Hide(const Values& values = {}) override;
    void OnClickClose() { Hide({}); }
    void OnClickLayer(int type);
    void SetLayer(eToolTipType type);
    void OnClickToolTipClose();
    void OnClickBtnFaceBook();
    void MainBGMOnOff();
    void TalkOnOff();
    void SetLanguage(std::string language);
    void OpenURLPage(std::string address);
    void SetInfo();
    void OnClickCopyButton();

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    std::string InviteCode() const;

    Handle<Node> ToolTip;
    std::vector<Handle<NRVWButton>> BoardButton;
    std::vector<Handle<Node>> BoardLayers;
    Handle<Toggle> soundonoff;
    Handle<Toggle> Talkonoff;
    Handle<ActorTalkPart> stonetalkpart;
    Handle<Text> Code;
    // The alarm board's switches, as the template gives them.
    std::vector<Handle<Toggle>> AlarmToggle;
    Ref<UserDatabase> userDB;
};

}  // namespace Game
