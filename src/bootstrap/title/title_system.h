// The title scene's system: its events, the requests of signing in, and the opening of the patched game data.
#pragma once

#include <string>

#include "framework/core/framework.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "net/network_system.h"

namespace Game {

struct CreateNicknameRecvPacket;
struct ReqAuthLoginRecvPacket;

class TitleSystem : public GameSystemMonoBase {
public:
    struct Event : EventElement {
        struct TitleEventData : EventData {
            bool isSuccess = true;
        };
        using Handle_TitleEvent = Handlers<Ref<TitleEventData>>;

        void Send_SqliteLoaddResult(bool isSuccess) { Send(Event_SqliteLoaded, isSuccess); }
        void Send_LoginResult(bool isSuccess) { Send(Event_Login, isSuccess); }
        void Send_NicknameResult(bool isSuccess) { Send(Event_Nickname, isSuccess); }
        void Send_ConnectWorldResult(bool isSuccess) { Send(Event_ConnectWorldServer, isSuccess); }
        void Send_EnterWorldResult(bool isSuccess) { Send(Event_EnterWorldServer, isSuccess); }

        Handle_TitleEvent Event_SqliteLoaded;
        Handle_TitleEvent Event_Login;
        Handle_TitleEvent Event_Nickname;
        Handle_TitleEvent Event_ConnectWorldServer;
        Handle_TitleEvent Event_EnterWorldServer;

    private:
        static void Send(const Handle_TitleEvent& handlers, bool isSuccess);
    };

    static Handle<TitleSystem> Get() { return Framework::GetGameSystem<TitleSystem>(); }

    void Initialize() override;
    void Clear() override;

    void ReqSignUp();
    void CheckPlatformExist();
    void MakeNickname(const std::string& nickname);
    void ReqFishList();
    void ReqFishBookList();
    void ReqExpeditionList();
    void ReqBuildingList();
    void ReqLandmarkTime();
    void ReqServerTime();
    void ReqProductionList();
    void ReqPostBoxList();

    // Opens the game data and builds every table. False, and nothing built, when the database cannot be read.
    Routine Prepare_DB();
    bool isDatabaseReady = false;

    std::string chached_AccountID;
    Ref<Event> myEvent;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // Every reply of the title's ids, all of them successes. Only a sign-in and a new name are read here; the states
    // read the rest with their own listeners, and this one lets the progress checks see them too.
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);
    void TakeGameUID(uint64_t gameUID);

    Handle<NetworkSystem> netSystem;
    Handle<NetworkSystem> gameNetSystem;
};

}  // namespace Game
