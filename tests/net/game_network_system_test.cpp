/*
 * Drives the packet queue of the network system against a scripted peer and follows a packet from
 * queueing to its reply, refusal or breakdown. Requests leave one at a time; a reply goes to the
 * listeners, while a refusal or a broken exchange may open a popup that holds the queue until it
 * is closed. The tests script the peer's answer first, then queue packets and let frames run with
 * Settle or Step. The later fixture adds a window that goes on listening after it is hidden until
 * its requests have been answered.
 */
#include "net/game_network_system.h"

#include "net/gateway/request.h"
#include "packets/account_packets.h"
#include "packets/auth_packets.h"
#include "packets/building_packets.h"
#include "packets/item_packets.h"
#include "platform/core/log.h"
#include "platform/web/web_workers.h"
#include "tests/support/network_fixture.h"

namespace Game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum eProtocolID;

class PacketQueue : public NetworkFixture {
protected:
    // Queues an item list request whose failures are counted.
    void QueueWatched() {
        Listen(PROTOCOL_REQ_ITEMLIST);
        QueuePacket<ItemListReqSendPacket>()->failureAction = {this, [this] { ++failures; }};
    }

    void ClosePopup() {
        // Runs the action that waits for the popup to close, as a player closing it would, and
        // then lets the queue carry on.
        network->closePopup.RunOnce();
        Settle();
    }

    int failures = 0;
};

TEST_F(PacketQueue, FramesCarryTheTokenAndSequenceOfTheLastGoodLogin) {
    Exchange<CheckPlatformExistSendPacket>(std::vector<int16_t>{99}, std::vector<std::string>{"guest"});
    LogIn();
    peer.Refuse(eNetworkResult::AUTH_BLOCK_USER, 202);
    EXPECT_FALSE(Exchange<CreateNicknameSendPacket>("other", ""));
    Exchange<ItemListReqSendPacket>();

    std::vector<std::string> headers;
    for (const auto& frame : peer.Frames()) {
        headers.push_back(fmt::format("{} '{}' {}", ToInt(frame.operation), frame.token, frame.sequence));
    }
    // The login itself still goes out with an empty token and sequence 0. The refused nickname
    // request shares operation 1000 with the login, yet it must not disturb the token and sequence
    // 5 that the last frame carries.
    EXPECT_THAT(headers, ElementsAre("1002 '' 0", "1000 '' 0", "1000 'token' 5", "1300 'token' 5"));
    EXPECT_EQ(peer.Requests().front().path, "/Gateway/");
}

TEST_F(PacketQueue, RequestsGoOneAtATimeUnderTheIndicator) {
    std::vector<int> sentWhenHeard;
    const PacketAction listener(this, [&](const Ref<NetRecvPacket>& packet) {
        // While a listener runs, the request being answered is still the current one and already
        // holds its reply.
        EXPECT_EQ(network->GetCurrentSendPacket()->recvPacket, packet);
        sentWhenHeard.push_back(peer.Requests().size());
    });
    for (const auto id : {PROTOCOL_REQ_ITEMLIST, PROTOCOL_BUFF_LIST, PROTOCOL_REQ_ADDEXP}) {
        AddPacketListener(id, listener);
    }
    QueuePacket<ItemListReqSendPacket>();
    QueuePacket<BuffListSendPacket>();
    QueuePacket<ExpAddReqSendPacket>(1);
    Settle();
    // The counts show that each request is sent only after the reply to the one before it has been
    // heard.
    EXPECT_THAT(sentWhenHeard, ElementsAre(1, 2, 3));
    // A plus raises the indicator for a request and a minus lowers it. The second request's +19
    // comes before the first one's -56, so the indicator does not go out between these two.
    EXPECT_THAT(network->indicator, ElementsAre("+56", "+19", "-56", "+19", "-19", "+12", "-12"));
}

TEST_F(PacketQueue, AListenerThatThrowsHearsTheReplyOnce) {
    AddPacketListener(PROTOCOL_REQ_ITEMLIST, [] { throw std::runtime_error("broken"); });
    QueuePacket<ItemListReqSendPacket>();
    Settle();
    // The exception is caught and logged once; a reply delivered again would leave a second fault.
    EXPECT_THAT(Log::TakeFaults(), SizeIs(1));
}

TEST_F(PacketQueue, ARefusalWaitsForItsPopupAndThenFailsOrIsSkipped) {
    // Both solutions must end alike: the failure action runs once, after the popup is closed, and
    // the next packet then goes through.
    for (const auto solution : {eNetworkSolutions::None, eNetworkSolutions::Pass}) {
        failures = 0;
        network->solution = solution;
        peer.Refuse(eNetworkResult::ITEM_GET_FAIL_TO_LOAD);
        QueueWatched();
        const auto next = QueuePacket<BuffListSendPacket>();
        Settle();
        Step();
        EXPECT_EQ(network->popups.back(), "ITEM_GET_FAIL_TO_LOAD");
        EXPECT_EQ(network->indicator.back(), "-56");
        // The next packet has not been sent yet, because the open popup holds up the queue.
        EXPECT_EQ(next->packetstate, eProtocolStatus::None);
        EXPECT_EQ(failures, 0);

        ClosePopup();
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(next->HasSucceeded());
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Engine::WantsToQuit());
}

TEST_F(PacketQueue, ARestartLoadsTheRebootSceneAndSendsNothingMore) {
    // Stands in for the scene loader and remembers just the scene asked for by LoadScene.
    struct Loader : Object, ISceneLoader {
        void LoadScene(const std::string& sceneName) override { loaded = sceneName; }
        void LoadSceneAndFadeOut(const std::string&) override {}
        Handle<MonoBase> CurrentSceneComponent() const override { return nullptr; }
        std::string loaded;
    } loader;
    framework->mainSceneLoader = &loader;
    network->solution = eNetworkSolutions::Restart;
    peer.Refuse(eNetworkResult::TOKEN_INCORRECT);
    QueueWatched();
    QueueWatched();
    Settle();
    network->closePopup();
    // Five frames give the second request a chance to leave, but the peer must have seen only the
    // first.
    for (int frame = 0; frame < 5; ++frame) Step();
    EXPECT_EQ(loader.loaded, "Reboot_Scene");
    EXPECT_THAT(peer.Requests(), SizeIs(1));
}

TEST_F(PacketQueue, ARefusalBelowStatus400FailsQuietly) {
    // With status 202 the refusal opens no popup and the queue goes straight on: the first request
    // counts as the failure and the second is heard normally.
    peer.Refuse(eNetworkResult::FAIL, 202);
    QueueWatched();
    QueueWatched();
    Settle();
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(heard, SizeIs(1));
    EXPECT_THAT(network->popups, IsEmpty());
}

TEST_F(PacketQueue, WithoutAPopupItsActionIsTakenAtOnce) {
    // As no popup can open, the failure action must run without ClosePopup being called.
    network->canOpenPopup = false;
    peer.Refuse(eNetworkResult::FAIL);
    QueueWatched();
    Settle();
    EXPECT_EQ(failures, 1);
}

TEST_F(PacketQueue, OnlyAMissingAccountReachesTheListenersAsAFailure) {
    // An empty 204 answer still produces a reply packet, marked as unsuccessful, whereas the
    // refusal with status 202 below produces none.
    peer.Answer({204});
    EXPECT_FALSE(Exchange<AccountInfoReqSendPacket>()->isNetSuccess);

    peer.Refuse(eNetworkResult::ACCOUNT_FAIL_TO_LOAD, 202);
    EXPECT_FALSE(Exchange<AccountInfoReqSendPacket>());
    peer.Refuse(eNetworkResult::ACCOUNT_FAIL_TO_LOAD, 500);
    Exchange<AccountInfoReqSendPacket>();
    ClosePopup();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PacketQueue, BrokenExchangesEndInAPopupThatQuits) {
    // The shorter timing keeps the silent and the unreachable peer from slowing the test. It is
    // shared by all requests, so the old value is put back further down.
    const auto timing = std::exchange(NetworkLayer::Request::timing, {500ms, 1ms});
    const auto popupAfter = [&](const auto& queue) {
        // Each case starts from a reset network, so a popup left open by the case before cannot
        // hold up its queue. The list of popups survives the reset, which is why six are counted
        // at the end: one for the server time, three for bad replies, one timeout and one for the
        // retries.
        network->Initialize();
        network->closePopup = nullptr;
        queue();
        Settle();
        return network->popups.back();
    };
    const auto queueItemList = [] { QueuePacket<ItemListReqSendPacket>(); };

    // The server time needs a login, so this one throws before anything is sent.
    EXPECT_EQ(popupAfter([] { QueuePacket<TimeGetReqSendpacket>(); }), "EXCEPTION");
    // In turn: a body that cannot be read, an answer without content, and a server error whose
    // body is no valid reply.
    for (const Testing::ScriptedPeer::Reply& reply : {Testing::ScriptedPeer::Reply{200, "\xFF"}, {204}, {503, "x"}}) {
        peer.Answer(reply);
        EXPECT_EQ(popupAfter(queueItemList), "EXCEPTION") << reply.status;
    }
    peer.Answer({.isSilent = true});
    EXPECT_EQ(popupAfter(queueItemList), "TIME_OUT");
    // This case comes last because it points the network away from the scripted peer, to an
    // address where nothing is expected to answer.
    network->Start_NetworkManager("http://127.0.0.1:1/");
    EXPECT_EQ(popupAfter(queueItemList), "MAX_RETRY");
    NetworkLayer::Request::timing = timing;

    EXPECT_THAT(network->popups, SizeIs(6));
    // The popup alone does not end the game; only closing it does.
    EXPECT_FALSE(Engine::WantsToQuit());
    network->closePopup();
    EXPECT_TRUE(Engine::WantsToQuit());
}

TEST_F(PacketQueue, AResetDropsTheExchangeInFlightAndTheListeners) {
    peer.Refuse(eNetworkResult::FAIL);
    QueueWatched();
    Step();
    // The refusal has arrived by now but no further frame has run to handle it, so the reset has
    // to throw away a finished exchange.
    WebWorkers::WaitForAll();
    network->Initialize();

    const auto next = QueuePacket<ItemListReqSendPacket>();
    Settle();
    EXPECT_TRUE(next->HasSucceeded());
    EXPECT_THAT(network->popups, IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PacketQueue, PacketsWithoutAnOperationLeaveAtOnce) {
    // These packets come back without a reply, and the peer never sees a request for them.
    EXPECT_FALSE(Exchange<BuildingCompleteReqSendPacket>(1, EntityUID()));
    EXPECT_FALSE(Exchange<BuildingOpenReqSendPacket>(1, EntityUID()));
    EXPECT_THAT(peer.Requests(), IsEmpty());
}

// Plays a window that adds its listeners in Show and asks in Hide for their removal once its
// requests are answered. The tests vary what happens in between: a follow-up request, no request,
// a skipped one, or a second Show.
class HiddenWindow : public PacketQueue {
protected:
    void Show() {
        // A removal still pending from an earlier Hide would otherwise take away the listeners
        // added next.
        network->CancelListenerRemovals(*this);
        AddPacketListener(PROTOCOL_REQ_ITEMLIST, {this, &HiddenWindow::OnRecvPacket});
        AddPacketListener(PROTOCOL_BUFF_LIST, {this, &HiddenWindow::OnRecvPacket});
    }

    void Hide() {
        // The removal is handed over as an action, since requests may still be under way. It names
        // the same object and method as Show did, which is how the listeners are found again.
        network->RemoveListenersWhenAnswered(*this, [this] {
            RemovePacketListener(PROTOCOL_REQ_ITEMLIST, {this, &HiddenWindow::OnRecvPacket});
            RemovePacketListener(PROTOCOL_BUFF_LIST, {this, &HiddenWindow::OnRecvPacket});
        });
    }

    void OnRecvPacket(const Ref<NetRecvPacket>& packet) {
        ids.push_back(packet->protocolID);
        // The follow-up is queued from inside the listener, before the item list exchange is over,
        // so the window still counts as waiting for an answer.
        if (packet.As<ItemListRecvPacket>()) QueuePacket<BuffListSendPacket>();
    }

    bool IsListening() {
        // This wipes the record of earlier replies, so a test has to check ids before it calls
        // this.
        ids.clear();
        Exchange<BuffListSendPacket>();
        return !ids.empty();
    }

    std::vector<eProtocolID> ids;
};

TEST_F(HiddenWindow, HearsItsOwnRepliesAndTheirFollowUpsAndThenNoMore) {
    Show();
    QueuePacket<ItemListReqSendPacket>();
    // Hidden with the request still queued: both its reply and the buff list that the reply sets
    // off must arrive before the listeners go.
    Hide();
    Settle();
    EXPECT_THAT(ids, ElementsAre(PROTOCOL_REQ_ITEMLIST, PROTOCOL_BUFF_LIST));
    EXPECT_FALSE(IsListening());
}

TEST_F(HiddenWindow, StopsListeningWithNoRequestOrASkippedOne) {
    Show();
    Hide();
    EXPECT_FALSE(IsListening());

    Show();
    network->solution = eNetworkSolutions::Pass;
    peer.Refuse(eNetworkResult::FAIL);
    QueuePacket<ItemListReqSendPacket>();
    Hide();
    Settle();
    // Closing the popup skips the refused request, and that has to count as answered, or the
    // listeners would stay for good.
    ClosePopup();
    EXPECT_FALSE(IsListening());
}

TEST_F(HiddenWindow, KeepsListeningWhenShownAgain) {
    Show();
    QueuePacket<BuffListSendPacket>();
    Hide();
    Show();
    Settle();
    // Show has added the same listener twice by now, yet the reply is heard only once.
    EXPECT_THAT(ids, SizeIs(1));
    EXPECT_TRUE(IsListening());
}

}  // namespace
}  // namespace Game
