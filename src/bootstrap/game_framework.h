// The game's framework object, the one component of the resident scene. It chooses the systems, tables and databases,
// and answers the back key and the two developer keys.
#pragma once

#include <string>

#include "bootstrap/frame_define.h"
#include "framework/core/framework.h"

namespace Game {

class PopupUI;
struct ServerVersionData;

class GameFramework : public Framework {
public:
    struct Event : EventElement {
        void Send_ChangedMainScene() { Event_ChangedMainScene(); }

        Handlers<> Event_ChangedMainScene;
    };

    // Starts the game in a fresh engine, against the content network at that address.
    static void Launch(const std::string& contentNetwork);
    static Handle<GameFramework> Get() { return Framework::Get<GameFramework>(); }

    using Framework::LoadMainScene;
    void LoadMainScene(Frame::eMainScene scene) { LoadMainScene(EnumName(scene)); }
    void SetServerVersionData(const Ref<ServerVersionData>& data) { serverVersionData = data; }

    // The field is built, the title has gone and no tutorial plays. Only then does the back key work.
    bool isFinishLoading() const;
    // What the back key does: it closes the top window, or asks whether to quit.
    void ABBAction();
    void GPGSLogout() { StartRoutine(SignOutOfGamesService()); }

    // Cleared when a world build starts and set when it ends.
    bool m_FinishLoading = false;
    // The parents of the systems of a friend's field and of the player's own.
    Handle<Node> FriendRoot;
    Handle<Node> MyRoot;
    // Set by the title's server check.
    Ref<ServerVersionData> serverVersionData;
    Ref<Event> m_FrameEvent = MakeRef<Event>();

protected:
    void _OnStart() override { StartRoutine(Connect()); }
    void _OnInitialize_System() override;
    void _OnInitialize_Game() override;
    void _MakeInstance_Logger() override;
    Ref<IGlobalObjectPoolsBuilder> _MakeGlobalObjectPoolsBuilder() override;
    Handle<ISceneLoader> _MakeInstance_MainSceneLoader() override;
    Handle<SystemMonoBase> _MakeInstance_NetworkSystem() override;

private:
    void Update() override;
    Routine Connect();
    void MakeInterfaceSystems();
    void AskWhetherToQuit();
    Routine SignOutOfGamesService();
    Routine WaitHidingUI(Handle<PopupUI> window);

    // A window that the back key closed is still hiding.
    bool isHidingUI = false;
    // The systems have been made once.
    bool isStarted = false;
};

}  // namespace Game
