// The states of the title flow, in the order in which the flow passes them, and the few that it never enters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bootstrap/content/version_manager.h"
#include "bootstrap/title/title_fsm.h"
#include "net/net_packet.h"
#include "net/network_system.h"
#include "net/reply_listener.h"

namespace Platform {
class WebRequest;
}

namespace Game {

struct AccountCreateRecvPacket;
struct AccountInfoRecvPacket;
struct AchievementListRecvPacket;
struct BuffListRecvPacket;
struct BuildingListRecvpacket;
struct CheckPlatformExistRecvPacket;
struct ExpeditionListRecvPacket;
struct FishCollectionReqRecvPacket;
struct FriendListRecvPacket;
struct GuestBookListRecvPacket;
struct LikeListRecvPacket;
struct PostBoxListRecvPacket;
struct PrevRankInfoRecvPacket;
struct RandomShopListRecvPacket;
struct ReqAuthLoginRecvPacket;
struct ReqProductionListRecvPacket;
struct RequestLandmarkInfoRecvPacket;
struct StoreBoxRefreshRecvPacket;
struct StoreInfoRecvPacket;
struct TimeGetRecvPacket;

class GameClientConfig;
class GameNetSendPacket;
class GameNetworkConfig;
class GameNetworkSystem;
class TitleSystem;
class UITitlePopupWindow;
class UITitleProgressWindow;
struct ServerVersionData;

// The notices of the title, and the one that ends the game when a step cannot go on.
namespace TitleNotice {

Handle<UITitlePopupWindow> Window();
// Quit only.
void ShowError(const std::string& description);
void ShowUpdate();
void ShowMaintenance(const ServerVersionData& document);

}  // namespace TitleNotice

// Reads the two documents that say whether and where this client may play.
class TitleState_ServerCheck : public TitleFSMState {
protected:
    void _OnEnter() override;

private:
    Routine Check();

    // The pace at which the downloads are polled.
    const float m_WaitSecond = 1;
    Handle<GameNetworkConfig> m_NetworkConfig;
    Handle<GameClientConfig> m_ClientConfig;
    Ref<WebRequest> m_Request;
    Ref<ServerVersionData> m_ServerVersionData;
};

// Brings the game data, the texts and the bundles up to the content network's, and builds the tables.
class TitleState_DataPatch : public TitleFSMState {
public:
    // The text of a download of that many kilobytes.
    static std::string SizeText(float kilobytes);

    int totalCount = 0;
    int currentCount = 0;
    std::string desc;
    float currentSizeSum = 0;
    float currentSize = 0;
    std::optional<AssetBundleSaveItem> currentDownload;
    bool wait = false;
    // Parks the patch while the player has a question to answer.
    const Wait waitUntil = Until([this] { return !wait; });
    Handle<UITitleProgressWindow> progressWindow;
    Handle<GameClientConfig> gameClientConfig;
    Handle<GameNetworkConfig> gameNetworkConfig;
    Ref<WebRequest> webReq;
    AssetBundleFileManager assetbundleFileInfo;

protected:
    void _OnEnter() override;

private:
    Routine Patch();
    // Stops the patch with the quit-only notice. A download that fails, or a file that cannot be read, would
    // otherwise leave the player before a bar that never moves, with nothing to press.
    void Fail(const std::string& error, const std::string& url);
    // With the request's error, or, when it arrived whole, the words for a download that cannot be used.
    void Fail(const Ref<WebRequest>& request, const std::string& url);
    void SetProgress(float amount);
    void AskConsent();
    Routine LoadBundle(AssetBundleSaveItem item, std::string url);
    bool m_HasFailed = false;
};

// An older patch of bundles alone, which the flow no longer adds.
class TitleState_Patch : public TitleFSMState {
protected:
    void _OnEnter() override;

private:
    Routine Patch();
};

class TitleState_ServerLogin : public TitleFSMState {
protected:
    void _OnEnter() override;

private:
    Routine OpenLoginWindow();
};

// Waits for a sign-in through the platform, or as a guest.
class TitleState_PlatformService : public TitleFSMState {
protected:
    void _OnEnter() override;

private:
    Routine WaitForSignIn();
};

class TitleState_SocialLogin : public TitleFSMState {
protected:
    void _OnEnter() override;

private:
    Routine WaitForSocialNetwork();
};

// Asks the server which accounts the signed-in ids have, and settles the kind of sign-in of this run.
class TitleState_VerifyAccount : public TitleFSMState {
public:
    void FailCheckPlatform();
    // Settles the kind of sign-in from the accounts of each platform id, or asks the player.
    void Decide(const std::vector<uint64_t>& gameUIDs, const std::vector<int>& codes);

    bool waitSceneChange = false;
    Handle<UITitlePopupWindow> popup;
    Handle<TitleSystem> titleSystem;

protected:
    void _OnEnter() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnRecvPacket(const Ref<CheckPlatformExistRecvPacket>& reply);
    void AskAboutFacebookAccount();
    void AskAboutAccount();
    Routine WaitSceneChange();
    Routine RequestLogin();

    ReplyListener m_Replies;
};

class TitleState_Clause : public TitleFSMState {
protected:
    void _OnEnter() override;
};

class TitleState_RequestSignUp : public TitleFSMState {
protected:
    void _OnEnter() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnRecvPacket(const Ref<ReqAuthLoginRecvPacket>& reply);

    ReplyListener m_Replies;
};

class TitleState_GDPR : public TitleFSMState {
protected:
    void _OnEnter() override;
};

class TitleState_MakeNickname : public TitleFSMState {
protected:
    void _OnEnter() override;
};

class TitleState_CreateAccount : public TitleFSMState {
protected:
    void _OnEnter() override;
};

class TitleState_Firebase : public TitleFSMState {
protected:
    void _OnEnter() override { StartRoutine(Wait()); }

private:
    Routine Wait();
};

class TitleState_ShowLogo : public TitleFSMState {
protected:
    void _OnEnter() override { StartRoutine(Show()); }

private:
    Routine Show();
};

// Loads the player's state, one request after another, into the user database.
class TitleState_Request : public TitleFSMState {
public:
    std::vector<Ref<GameNetSendPacket>> sendPacketList;
    Handle<NetworkSystem> netSystem;
    Handle<GameNetworkSystem> gameNetSystem;
    int sendPacketIndex = -1;

protected:
    void _OnInitialize() override { sendPacketList.clear(); }
    void _OnEnter() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void MakeSequence();
    void SendNext(const Ref<GameNetSendPacket>& packet);
    void OnAccountInfo(const Ref<AccountInfoRecvPacket>& reply);
    void OnAccountCreate(const Ref<AccountCreateRecvPacket>& reply);
    void OnStoreInfo(const Ref<StoreInfoRecvPacket>& reply);
    void OnFishCollectionReq(const Ref<FishCollectionReqRecvPacket>& reply);
    void OnExpeditionList(const Ref<ExpeditionListRecvPacket>& reply);
    void OnBuildingList(const Ref<BuildingListRecvpacket>& reply);
    void OnLandmarkInfo(const Ref<RequestLandmarkInfoRecvPacket>& reply);
    void OnTimeGet(const Ref<TimeGetRecvPacket>& reply);
    void OnProductionList(const Ref<ReqProductionListRecvPacket>& reply);
    void OnPostBoxList(const Ref<PostBoxListRecvPacket>& reply);
    void OnBuffList(const Ref<BuffListRecvPacket>& reply);
    void OnAchievementList(const Ref<AchievementListRecvPacket>& reply);
    void OnFriendList(const Ref<FriendListRecvPacket>& reply);
    void OnRandomShopList(const Ref<RandomShopListRecvPacket>& reply);
    void OnStoreBoxRefresh(const Ref<StoreBoxRefreshRecvPacket>& reply);
    void OnGuestBookList(const Ref<GuestBookListRecvPacket>& reply);
    void OnPrevRankInfo(const Ref<PrevRankInfoRecvPacket>& reply);
    void OnLikeList(const Ref<LikeListRecvPacket>& reply);
    void OnOtherReply(const Ref<NetRecvPacket>& reply);
    void CreateAccount();
    void Advance();
    ReplyListener m_Replies;
};

class TitleState_Movie : public TitleFSMState {
public:
    void OnVideoEnd();

protected:
    void _OnEnter() override { SendEvent(Title::eEvent::Movie_Sucess); }
};

class TitleState_ResourceLoading : public TitleFSMState {
protected:
    void _OnEnter() override { StartRoutine(Load()); }

private:
    Routine Load();
};

class TitleState_MoveNextScene : public TitleFSMState {
public:
    void OpenTouchToStart(Action<> action);

protected:
    void _OnEnter() override { StartRoutine(Move()); }

private:
    Routine Move();
};

}  // namespace Game
