/*
 * Runs the request queue, looking only at its head in each Update. A head in state None is started
 * through the gateway client, one in REQ is left to wait, and one in RECV is dispatched to the
 * listeners and removed. The packets change their own state when the client's reply comes back, so
 * the queue and the client meet only through packetstate and the two error callbacks. Removal is
 * also the moment when lingering listeners are told and a failed request's failureAction runs.
 */
#include "net/game_network_system.h"

#include "bootstrap/config/game_network_config.h"
#include "bootstrap/title/title_scene.h"
#include "bootstrap/windows/title_windows.h"
#include "features/events/noti/noti_point_system.h"
#include "features/quests/systems/achievement_system.h"
#include "features/quests/systems/quest_system.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "net/game_packet_builders.h"
#include "net/gateway/network_manager.h"
#include "platform/core/log.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/loading/loading_manager.h"

namespace Game {

using NetworkLayer::NetworkManager;

namespace {

// Exists for its constructor, which fills the hook during static initialization. CreateInstance
// does nothing once there is a client, so the hook and Start_NetworkManager can both call it.
const Hooks::Fill kFillNetworkManager(Hooks::CreateNetworkManager, NetworkManager::CreateInstance);

// With this many packets waiting, the indicator passes to the next one without a gap.
constexpr size_t kLongQueue = 3;

// Lets the quests, the notification marks and the achievements look at a dispatched packet, in
// that order, and then sends the money bar event. A system that is not there is passed over.
class GameNetEventDispatcher : public NetEventDispatcher {
    void _OnDispatched(const Ref<NetRecvPacket>& packet) override {
        if (const auto quests = Framework::GetGameSystem<QuestSystem>()) quests->QuestCheck(packet);
        if (const auto marks = Framework::GetGameSystem<NotiPointSystem>()) marks->CheckNotiPoint(packet);
        if (const auto achievements = Framework::GetGameSystem<AchievementSystem>()) {
            achievements->AchievementCheck(packet);
        }
        if (!m_cUIEventInteractiveSystem) m_cUIEventInteractiveSystem = UIBus();
        if (const auto bus = m_cUIEventInteractiveSystem) bus->Send_Event_MoneyBar();
    }

    // Kept once found; a bus that has been destroyed is looked up again.
    Handle<UIEventInteractiveSystem> m_cUIEventInteractiveSystem;
};

}  // namespace

Handle<GameNetworkSystem> GameNetworkSystem::Get() {
    return Framework::GetSystem<GameNetworkSystem, NetworkSystem>();
}

void GameNetworkSystem::Initialize() {
    NetworkSystem::Initialize();
    // The exchange is dropped before the queue is emptied. The packets discarded below leave
    // without removePacketQueue, so their failureAction does not run; only their indicators are
    // taken down.
    if (NetworkManager::Instance()) NetworkManager::Instance()->DropRequests();
    for (const auto& packet : std::exchange(packetQue, {})) _HideIndicator(*packet);
    m_Lingering = LingeringListeners(eventDispatcher);
}

Ref<NetEventDispatcher> GameNetworkSystem::_CreateEventDispatcher() {
    return MakeRef<GameNetEventDispatcher>();
}

Ref<NetRecvPacketBuilder> GameNetworkSystem::_CreateRecvPacketBuilder() {
    return MakeRef<GameNetRecvPacketBuilder>();
}

Ref<NetSendPacketBuilder> GameNetworkSystem::_CreateSendPacketBuilder() {
    return MakeRef<GameNetSendPacketBuilder>();
}

void GameNetworkSystem::SetNetWorkConfig() {
    netConfigSystem = Framework::GetConfiguration<GameNetworkConfig>();
    if (!netConfigSystem) return;
    const std::string serverIP = netConfigSystem->serverIP();
    const std::string domainName = netConfigSystem->domainName();
    if (netConfigSystem->NetWorkUse()) Start_NetworkManager(domainName, serverIP);
}

void GameNetworkSystem::Start_NetworkManager(const std::string& _domainName, const std::string& /*_serverIP*/) {
    NetworkManager::CreateInstance();
    const auto client = NetworkManager::Instance();
    // The client appends "Gateway/" directly to this name, so a slash between the two must already
    // be part of it.
    client->DomainName = _domainName;
    client->ErrorCallback = {this, &GameNetworkSystem::OnClientErrorCallback};
    client->ExceptionCallback = {this, &GameNetworkSystem::OnNetCallback};
    m_IsClientStarted = true;
}

void GameNetworkSystem::Update() {
    const auto head = GetCurrentSendPacket();
    if (!head) return;
    // Each Update takes one step. With two requests queued and no client started, the first fails
    // in frame 1 and leaves in frame 2, and the second fails in frame 3 and leaves in frame 4.
    if (head->packetstate == eProtocolStatus::None) {
        StartRequest(head);
    } else if (head->packetstate == eProtocolStatus::RECV) {
        FinishRequest(head);
    }
}

void GameNetworkSystem::StartRequest(const Ref<GameNetSendPacket>& head) {
    if (!m_IsClientStarted) return head->Fail();
    // Shown before Set, because a throw from Set leads to the error popup, which hides the head's
    // indicator again.
    _ShowIndicator(*head);
    try {
        head->Set();
    } catch (const std::exception& exception) {
        // No reply will ever come, so the head would wait for good.
        OnNetCallback(exception);
    }
}

void GameNetworkSystem::FinishRequest(const Ref<GameNetSendPacket>& head) {
    // The count includes the head. With three packets the second one's indicator goes up before
    // the head's comes down; with two, the next indicator appears only when its request starts in
    // a later frame.
    if (packetQue.size() >= kLongQueue) _ShowIndicator(*packetQue[1]);
    _HideIndicator(*head);
    if (head->IsDispatched()) {
        // Listeners append their requests behind those already queued. If two packets were waiting
        // and a listener adds one, the loop below starts at index 2 and reports just that one as a
        // follow-up of the head.
        const size_t waiting = packetQue.size();
        // The head must leave even when a listener throws, or its reply would be applied again in every frame.
        Guarded("A packet listener", [&] { Ref(eventDispatcher)->Dispatch(head->recvPacket); });
        for (size_t i = waiting; i < packetQue.size(); ++i) m_Lingering.OnFollowUp(*head, packetQue[i]);
    }
    Send(head);
    // A listener may have reset the system and emptied the queue. Without this comparison the
    // removal would take out a different packet, or read the front of an empty queue.
    if (head == GetCurrentSendPacket()) removePacketQueue();
}

void GameNetworkSystem::show_NicknamePopUp(bool show) {
    const auto title = TitleScene::Get();
    const auto window = title ? title->GetPopupWindow<UITitleMakeNicknameWindow>("UITitleMakeNicknameWindow") : nullptr;
    if (window) window->ControlLogInPopUp(show);
}

void GameNetworkSystem::removePacketQueue() {
    // The queue must not be empty here. The copy keeps the packet alive after the pop, and since
    // failureAction runs last, a request that it queues goes into a queue the failed one has
    // already left.
    const auto head = packetQue.front();
    packetQue.pop_front();
    m_Lingering.OnLeftQueue(*head);
    if (!head->HasSucceeded()) head->failureAction.RunOnce();
}

void GameNetworkSystem::RemoveListenersWhenAnswered(const Object& window,
                                                    const std::function<void()>& removeListeners) {
    // The removals are collected rather than carried out, and handed over with the queue, which
    // shows the requests still waiting.
    m_Lingering.Keep(window, eventDispatcher->CollectRemovals(removeListeners), packetQue);
}

void GameNetworkSystem::_ShowIndicator(const GameNetSendPacket& packet) {
    if (const auto loading = LoadingManager::Instance()) {
        // The key must be the one that _HideIndicator passes, or the indicator would stay up.
        loading->ShowIndicator(packet.IndicatorKey(), packet.indicatorBG, packet.indicatorIcon, true);
    }
}

void GameNetworkSystem::_HideIndicator(const GameNetSendPacket& packet) {
    if (const auto loading = LoadingManager::Instance()) loading->HideIndicator(packet.IndicatorKey());
}

void AddPacketListener(eProtocolID packetID, const PacketAction& listener) {
    if (const auto network = GameNetworkSystem::Get()) network->eventDispatcher->AddEventListener(packetID, listener);
}

void RemovePacketListener(eProtocolID packetID, const PacketAction& listener) {
    if (const auto network = GameNetworkSystem::Get()) {
        network->eventDispatcher->RemoveEventListener(packetID, listener);
    }
}

}  // namespace Game
