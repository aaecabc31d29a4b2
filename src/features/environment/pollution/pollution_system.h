// The player's cleaning: the own field's clean information and the visited friend's, the random pollutants that grow
// back on a timer, the friend-help count that recharges, and the ten cleaning requests with their replies.
#pragma once

#include <cstdint>
#include <vector>

#include "data/rows/enums.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/system_mono_base.h"
#include "net/net_packet.h"
#include "net/reply_listener.h"
#include "protocol/messages/Clean.pb.h"
#include "protocol/messages/Friend.pb.h"

namespace Game {

struct CleanAreaRewardRecvPacket;
struct CleanAreaStartRecvPacket;
struct CleanFixRewardRecvPacket;
struct CleanHelpCountAddWithADRecvPacket;
struct CleanHelpCountAddWithCashRecvPacket;
struct CleanInfoRecvPacket;
struct CleanRandomCreateRecvPacket;
struct CleanRandomRewardRecvPacket;
struct CleanRandomStartRecvPacket;
struct CleanSubTimeRecvPacket;
class GameNetworkSystem;
class GameRule_ConstantTable;
class GiftBoxEntity;
class PollutionEntity;
class UIEventInteractiveSystem;
class UserAccountSystem;

class PollutionSystem : public GameSystemMonoBase {
public:
    using Clean_Info_Response = CommonLib::Protocol::Clean_Info_Response;
    using Friend_Clean_Info_Response = CommonLib::Protocol::Friend_Clean_Info_Response;
    using CleanRandom = CommonLib::Protocol::CleanRandom;
    using FriendClean = CommonLib::Protocol::FriendClean;
    using FriendInfo = CommonLib::Protocol::FriendInfo;

    static Handle<PollutionSystem> Get();

    void Initialize() override;
    void Update() override;

    const Ref<Clean_Info_Response>& NetCleanInfo() const { return netCleanInfo; }
    const Ref<Friend_Clean_Info_Response>& NetFriendCleanInfo() const { return netFriendCleanInfo; }
    void SetNetFriendCleanInfo(Ref<Friend_Clean_Info_Response> info) { netFriendCleanInfo = std::move(info); }
    int CleanHelpCount() const { return netCleanInfo ? netCleanInfo->cleanhelpcount() : 0; }
    void SetCleanHelpCount(int count);
    int CleanHelpPoint() const { return netCleanInfo ? netCleanInfo->cleanpoint() : 0; }
    void SetCleanHelpPoint(int points);
    int64_t CleanHelpCountLastUpdateTick() const {
        return netCleanInfo ? netCleanInfo->cleanhelpcountlastupdatetick() : 0;
    }
    void SetCleanHelpCountLastUpdateTick(int64_t tick);
    // The most random pollutants that the open areas hold.
    int CleanRandomMaxCount() const;

    // Each gives the first match, or none.
    const CleanRandom* GetMyRandomClean(int nodeID) const;
    const FriendInfo* GetMyFriendHelpInfo(uint32_t friendUID) const;
    FriendClean* GetFriendCleanData(int nodeID) const;
    const FriendInfo* GetFriendHelpInfo(uint32_t friendUID) const;
    bool HasPollution(int nodeID) const;
    Handle<GiftBoxEntity> FindGiftboxEntity() const;

    // A cleaned pollutant's entity and record go, once its disappearing has played.
    void RemovePollution(EntityUID uid);

    void NetSend_CleanInfo();
    void NetSend_CleanFixReward(const Action<>& callback, bool isTicket);
    void NetSend_CleanAreaStart(int nodeID, const Action<>& callback);
    void NetSend_CleanAreaReward(int nodeID, const Handle<PollutionEntity>& entity);
    void NetSend_CleanRandomStart(int nodeID, int pollutantID, const Action<>& callback);
    void NetSend_CleanRandomReward(int nodeID, int pollutantID, const Handle<PollutionEntity>& entity);
    void NetSend_CleanRandomCreate(const std::vector<int16_t>& emptyNodes, const Action<>& callback);
    void NetSend_CleanSubTime(int16_t nodeID, int16_t pollutantID, const Action<>& callback, bool isTicket);
    void NetSend_CleanHelpCountAddWithCash(const Action<>& callback);
    void NetSend_CleanHelpCountAddWithAD(const Action<>& callback, bool isTicket);
    // For developers: asks for random pollutants at once, leaving the timer alone.
    void EditorSendRandomClean();

    int32_t GiftBoxMaxCount = 0;
    int64_t GiftBoxCreateIntervalTick = 0;
    int64_t CleanRandomCreateIntervalTick = 0;
    EntityUID giftboxUID = kEmptyEntityUID;

    // The replies that it hears, all of them successes: the one handler tells their kinds apart.
    void OnEventNet_Result(const Ref<NetRecvPacket>& packet);
    void OnCleanInfo(const Ref<CleanInfoRecvPacket>& reply);
    void OnCleanHelpCountAddWithCash(const Ref<CleanHelpCountAddWithCashRecvPacket>& reply);
    void OnCleanHelpCountAddWithAD(const Ref<CleanHelpCountAddWithADRecvPacket>& reply);
    void OnCleanRandomCreate(const Ref<CleanRandomCreateRecvPacket>& reply);
    void OnCleanAreaStart(const Ref<CleanAreaStartRecvPacket>& reply);
    void OnCleanRandomStart(const Ref<CleanRandomStartRecvPacket>& reply);
    void OnCleanFixReward(const Ref<CleanFixRewardRecvPacket>& reply);
    void OnCleanAreaReward(const Ref<CleanAreaRewardRecvPacket>& reply);
    void OnCleanRandomReward(const Ref<CleanRandomRewardRecvPacket>& reply);
    void OnCleanSubTime(const Ref<CleanSubTimeRecvPacket>& reply);

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    // An area's or a random pollutant's reward, once the pollutant has played its disappearing.
    template <class Reward>
    void OnCleanReward(const Ref<Reward>& packet, int gained, bool isArea);
    std::vector<int16_t> EmptyPollutionNodes() const;
    static void RefreshCleanAlertIcon();

    int Constant(eConstantType type) const;
    template <class T, class... Args>
    void Send(Args&&... arguments);

    Handle<GameNetworkSystem> gameNetSystem;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<UIEventInteractiveSystem> uiEventInteractiveSystem;
    Ref<GameRule_ConstantTable> constantTable;
    Ref<Clean_Info_Response> netCleanInfo;
    Ref<Friend_Clean_Info_Response> netFriendCleanInfo;
    ReplyListener m_Replies;
};

}  // namespace Game
