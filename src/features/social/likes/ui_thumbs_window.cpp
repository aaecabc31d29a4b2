/*
 * Shows the like counters of the visited field and sends the player's like for it. A click is
 * first checked against the liked users in the player's community data; if it passes, the chosen
 * kind is remembered and a LikeClickSendPacket is queued. The answer goes through ApplyLike, which
 * updates the count and marks the friend as liked, before the window and the friend panel redraw
 * from that data. UIThumbsWindow adds a countdown and timed effects, while UILikeWindow moves a
 * single mark and numbers its labels differently.
 */
#include "features/social/likes/ui_thumbs_window.h"

#include "data/player/user_database.h"
#include "features/social/community/community_system.h"
#include "features/social/visit/ui_friend_global_panel.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "platform/canvas/text.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "platform/text/date_time.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_time_text.h"

namespace Game {
namespace {

constexpr int kResetHour = 4;

void Notice(const std::string& text) {
    if (const auto bus = UIBus()) bus->Send_Event_TextNoti(nullptr, Vector3(0, 1, 0), text, 30);
}

// Returns a pointer into the visit response, or null when there is no visit. Fetch it anew for
// each use and do not store it, as it lasts no longer than that response.
const CommonLib::Protocol::Friend* Visited(const Handle<CommunitySystem>& community) {
    return community && community->netFriendVisitResponse ? &community->netFriendVisitResponse->account() : nullptr;
}

// Answers from the player's own data without asking the server. Without a visit or user data it is
// false, so callers still have to check for a visited friend before sending.
bool LikedToday(const Ref<UserDatabase>& user, const Handle<CommunitySystem>& community) {
    const auto* visited = Visited(community);
    return visited && user && user->communityDataModel->ContainsLikeUser(visited->gameuid());
}

// The server's answer: the friend's new count, the friend counted as liked today, the panel's count.
void ApplyLike(const Ref<UserDatabase>& user, const Handle<CommunitySystem>& community,
               const CommonLib::Protocol::Like_Click_Response& reply) {
    if (!community) return;
    community->ResetLikeInfo(reply.likeinfo().type(), reply.likeinfo().count());
    if (const auto* visited = Visited(community); visited && user) {
        user->communityDataModel->AddLikeUser(visited->gameuid());
    }
}

void ShowEffect(const Handle<ParticleSystem>& effect, bool shown) {
    if (!effect) return;
    // The node is switched on before Play, so that the effect starts on an active node.
    effect->GetNode()->SetActive(shown);
    if (shown) effect->Play();
}

}  // namespace

// Shifts the clock back by four hours, cuts to the date, then adds a day and the four hours again.
// Tuesday 02:00 becomes Monday 22:00, then Monday's date, and ends at Tuesday 04:00. Tuesday 04:00
// sharp stays on Tuesday's date and ends at Wednesday 04:00.
int64_t NextLikeResetTick(int64_t now) {
    // Before four in the morning the day that ends is still yesterday's, as the server counts its likes.
    return DateTime(now).AddHours(-kResetHour).Date().AddDays(1).AddHours(kResetHour).Ticks();
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UIThumbsWindow, FIELDS(m_arrLikeCnt, m_goSelectEffect, m_goSelectEffect_Start, timerText),
                METHODS(OnClickLike));
NEROVA_COMPONENT(UIThumbsWindow);

void UIThumbsWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cUserInfo = UserDB();
    m_cCommunitySystem = CommunitySystem::Get();
}

void UIThumbsWindow::AddEventListener() {
    ListenFor<LikeClickRecvPacket>(&UIThumbsWindow::OnEventNet_Result);
}

void UIThumbsWindow::Open(const Values&) {
    RefreshUI();
}

void UIThumbsWindow::RefreshUI() {
    const bool liked = LikedToday(m_cUserInfo, m_cCommunitySystem);
    timerText->GetNode()->SetActive(liked);
    if (liked) {
        timerText->SetTextFormat(LocalString::Get("UICommonVoteDesc"));
        timerText->SetServerEndTime(NextLikeResetTick(ServerNow()));
    }
    // All counters go back to 0 first, since a kind missing from the friend's list would otherwise
    // keep an old number. The effect lists may be shorter than the labels, hence their own bounds
    // checks.
    for (size_t i = 0; i < m_arrLikeCnt.size(); ++i) {
        m_arrLikeCnt[i]->SetText("0");
        if (i < m_goSelectEffect.size()) ShowEffect(m_goSelectEffect[i], false);
        if (i < m_goSelectEffect_Start.size()) ShowEffect(m_goSelectEffect_Start[i], false);
    }
    const auto* visited = Visited(m_cCommunitySystem);
    if (!visited) return;
    for (const auto& like : visited->likeinfos()) {
        // The kind is used directly as the index, from 0; a kind without a label is skipped.
        if (like.type() >= 0 && like.type() < static_cast<int>(m_arrLikeCnt.size())) {
            m_arrLikeCnt[like.type()]->SetText(STD::Thound_Format(like.count()));
        }
    }
}

void UIThumbsWindow::OnClickLike(int nIdx) {
    if (LikedToday(m_cUserInfo, m_cCommunitySystem)) {
        const int64_t left = NextLikeResetTick(ServerNow()) - ServerNow();
        Notice(LocalString::Get("UIPopupVisitFriendHomeWaitForTimeDesc",
                                DateTimeUtil::ConvertSecToRemainingTime2(left, 2)));
        return;
    }
    const auto* visited = Visited(m_cCommunitySystem);
    if (!visited) return;
    // Remembered because OnEventNet_Result picks the effect by it, not by the kind in the answer.
    m_nSelectLikeType = nIdx;
    ReqLickClick(visited->gameuid(), nIdx);
}

void UIThumbsWindow::ReqLickClick(uint32_t nUID, int eLikeType) {
    // The packet's kind is the protocol's number, counted from 0.
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) {
        QueuePacket<LikeClickSendPacket>(nUID, static_cast<eVisitVoteType>(eLikeType));
    }
}

void UIThumbsWindow::OnEventNet_Result(const Ref<LikeClickRecvPacket>& reply) {
    if (!reply->netResponse) return;
    // The order matters: RefreshUI reads the data ApplyLike has just changed, and it switches all
    // effects off, so the new effect may only start after it.
    ApplyLike(m_cUserInfo, m_cCommunitySystem, *reply->netResponse);
    RefreshUI();
    if (const auto panel = UIFriendGlobalPanel::Inst()) panel->UpdateUI_LikeCount();
    // Stops the former routine, whose second effect could otherwise still light up for an earlier
    // choice.
    m_choiseEffecCo.Stop();
    m_choiseEffecCo = StartRoutine(ChoiseEffectCo(m_nSelectLikeType));
}

Routine UIThumbsWindow::ChoiseEffectCo(int kind) {
    // Each list is checked by itself: with three start effects and two lasting ones, kind 2 plays
    // only the start effect.
    if (kind >= 0 && kind < static_cast<int>(m_goSelectEffect_Start.size()))
        ShowEffect(m_goSelectEffect_Start[kind], true);
    co_await Seconds(1);
    // The second effect joins a second later; the start effect is not switched off here but by the
    // next RefreshUI.
    if (kind >= 0 && kind < static_cast<int>(m_goSelectEffect.size())) ShowEffect(m_goSelectEffect[kind], true);
}

// ---------------------------------------------------------------------------------------------------------------

NEROVA_DESCRIBE(UILikeWindow, FIELDS(m_arrLikeCnt, m_goSelectEffect), METHODS(OnClickLike));
NEROVA_COMPONENT(UILikeWindow);

void UILikeWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cUserInfo = UserDB();
    m_cCommunitySystem = CommunitySystem::Get();
}

void UILikeWindow::AddEventListener() {
    ListenFor<LikeClickRecvPacket>(&UILikeWindow::OnEventNet_Result);
}

void UILikeWindow::Open(const Values&) {
    RefreshUI();
}

void UILikeWindow::RefreshUI() {
    for (const auto& label : m_arrLikeCnt) label->SetText("0");
    const auto* visited = Visited(m_cCommunitySystem);
    if (!visited) return;
    for (const auto& like : visited->likeinfos()) {
        // These labels count from the first kind, one above the protocol's number.
        const int index = like.type() - 1;
        // Kind 1 belongs to label 0. Kind 0 gives index -1 and is skipped, as is a kind beyond the
        // last label.
        if (index < 0 || index >= static_cast<int>(m_arrLikeCnt.size())) continue;
        m_arrLikeCnt[index]->SetText(STD::Thound_Format(like.count()));
        const bool chosen = like.type() == m_nSelectLikeType;
        m_goSelectEffect->SetActive(chosen);
        if (chosen) {
            // One mark serves all kinds: it is moved under the label's parent and set to that
            // parent's origin.
            m_goSelectEffect->SetParent(m_arrLikeCnt[index]->GetNode()->Parent());
            m_goSelectEffect->SetLocalPosition(Vector3(0));
        }
    }
}

void UILikeWindow::OnClickLike(int nIdx) {
    const auto model = m_cUserInfo->communityDataModel;
    // Two limits share one message: this friend was already liked, or the player's likes in total
    // have reached the maximum. With a maximum of 5, the fifth like passes at a count of 4 and the
    // sixth is refused.
    if (LikedToday(m_cUserInfo, m_cCommunitySystem) || model->GetAlreadyTotalLikeCnt() >= model->GetMaxLikeCnt()) {
        Notice(LocalString::Get("AlertMessageFriendVisitVoteMaxCountDesc"));
        return;
    }
    const auto* visited = Visited(m_cCommunitySystem);
    if (!visited) return;
    // Stored in the numbering of like.type(), because RefreshUI compares the two without an
    // offset.
    m_nSelectLikeType = nIdx;
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) {
        QueuePacket<LikeClickSendPacket>(visited->gameuid(), static_cast<eVisitVoteType>(nIdx));
    }
}

void UILikeWindow::OnEventNet_Result(const Ref<LikeClickRecvPacket>& reply) {
    if (!reply->netResponse) return;
    // As in the thumbs window, the data is changed before anything redraws; an answer without a
    // response body changes nothing.
    ApplyLike(m_cUserInfo, m_cCommunitySystem, *reply->netResponse);
    RefreshUI();
    if (const auto panel = UIFriendGlobalPanel::Inst()) panel->UpdateUI_LikeCount();
}

}  // namespace Game
