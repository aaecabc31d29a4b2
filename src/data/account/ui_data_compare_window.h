// Shows the player's data on this device beside the server's copy, and offers to restart with the server's.
//
//     ShowWindow("UIDataCompareWindow", {MakeRef<NetUserData>(server), gameUID});
#pragma once

#include <cstdint>

#include "data/player/account.h"
#include "ui/window/popup_ui.h"

namespace Game {

class GamePlatformSystem;
class GameUserInputSystem;
class UserDatabase;

class UIDataCompareWindow : public PopupUI {
public:
    static void Describe(Type<UIDataCompareWindow>& type);

    void OnClickUseServerData();

    uint64_t targetGameUID = 0;
    NetUserData serverUserData;
    NetUserData myUserData;
    Handle<Node> t_myData;
    Handle<Node> t_serverData;
    // Fetched when the window is made ready; nothing here reads them.
    Handle<GamePlatformSystem> gamePlatformSystem;
    Handle<GameUserInputSystem> gameUserInputSystem;
    Ref<UserDatabase> userDB;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;

private:
    static void Fill(const Handle<Node>& panel, const NetUserData& data);
};

}  // namespace Game
