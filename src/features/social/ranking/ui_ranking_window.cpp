/*
 * Shows the ranking popup with its two tabs and fills their lists page by page. A request for a
 * page is queued as a packet; its reply adds lines to the ranking data model, which the window and
 * its cells share, and RefreshUI hands the open tab's lines to a recycled list. Each cell takes
 * its line in ScrollCellContent, and the one that holds the last line asks for the next page.
 * _OnInitialize has to run before Open, because Open and RefreshUI use the table and the model
 * unchecked.
 */
#include "features/social/ranking/ui_ranking_window.h"

#include "bootstrap/account/social_handler.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "features/production/models/reward_deco_info.h"
#include "features/production/windows/result/reward_result.h"
#include "features/social/profile/ui_friend_profile_window.h"
#include "features/social/profile/ui_profile_pic.h"
#include "features/social/tables/rank_tables.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_global_panel.h"
#include "net/game_network_system.h"
#include "packets/friend_packets.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_toggle.h"
#include "ui/window/popup_manager.h"
#include "ui/window/tooltips/ui_tooltip_popup_windows.h"

namespace Game {
namespace {

constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

template <class T, class... Args>
void Send(Args&&... arguments) {
    if (Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) QueuePacket<T>(std::forward<Args>(arguments)...);
}

// The result is a new string, so a caller may assign it to the very variable it passed as the
// fallback, which then keeps its name if the icon has none.
std::string PollutantIconName(int iconID, const std::string& fallback) {
    const std::string name = NN::GUI::GetIconResName(iconID);
    return name.empty() ? fallback : name;
}

void SetSpriteByName(const Handle<Image>& image, const std::string& name) {
    if (image) image->SetSpriteName(name);
}

}  // namespace

std::string RankNoText(int rank) {
    // A rank that was never given reads as no rank too.
    return rank == 0 || rank == kNoRank ? "-" : STD::Thound_Format(rank);
}

// Parts of zero are passed over and not counted, so the two shown need not be neighbours: 1 day, 0
// hours and 5 minutes gives the day and the minutes. Less than a second, or a negative time, gives
// an empty text.
std::string RewardRemainText(int64_t ticks) {
    // Each remainder drops the larger units before the division: 90 minutes make 0 days, then 1
    // hour, and the 30 minutes that the hour leaves over.
    const int64_t parts[] = {ticks / kTicksPerDay, ticks % kTicksPerDay / kTicksPerHour,
                             ticks % kTicksPerHour / kTicksPerMinute, ticks % kTicksPerMinute / kTicksPerSecond};
    const char* keys[] = {"UiCommonRemainingTimeDH", "UiCommonRemainingTimeHM2", "UiCommonRemainingTimeMS",
                          "UiCommonRemainingTimeS"};
    std::string text;
    int shown = 0;
    for (int i = 0; i < 4 && shown < 2; ++i) {
        if (parts[i] < 1) continue;
        text += LocalString::Get(keys[i], parts[i]);
        ++shown;
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------------------
// A line

NEROVA_DESCRIBE(UIItemRankInfo,
                FIELDS(m_goTopRankerIconRoot, m_goRankNormalRankerIconRoot, m_goFriendHomeBtn, m_txtRankNo, m_txtUserLv,
                       m_txtUserName, m_txtScore, m_imgTopRankerIcon, m_imgProfileIcon, m_imgProfileFrame,
                       m_imgRankTypeIcon),
                METHODS(OnClickBtnFriendHome, OnClickBtnFriend));
NEROVA_COMPONENT(UIItemRankInfo);

// Runs again whenever the cell is given another line. It stores the line for RefreshUI and the
// click handlers, draws it, and only then decides whether the next page is due.
void UIItemRankInfo::ScrollCellContent(const Value& value) {
    const auto line = value.TryGet<Ref<OtherUserRankInfo>>();
    if (!line || !*line) return;
    // A new line is filled before its first frame, so it takes what it needs here rather than at its start.
    if (!m_cGameNetSystem) m_cGameNetSystem = GameNetworkSystem::Get();
    if (!m_cUserInfo) {
        m_cUserInfo = UserDB();
        m_cUserRankInfo = m_cUserInfo->m_cRankingDataModel;
        STR_RANK_TYPE_ICON_POLLUTANT_SPR = PollutantIconName(POLLUTANTTABLEID, STR_RANK_TYPE_ICON_POLLUTANT_SPR);
    }
    m_cOtherUserRankInfo = *line;
    m_nUID = m_cOtherUserRankInfo->m_nUID;
    RefreshUI();

    // The last line of a full page asks for the next one, unless that page is already on its way, at the head of
    // the queue or further back: the same page asked for twice would add its lines to the list twice.
    const auto& network = m_cGameNetSystem;
    if (!network || !m_cUserRankInfo) return;
    const eRankType type = m_cOtherUserRankInfo->m_eRankType;
    const auto& lines = m_cUserRankInfo->m_dicOtherUserRankingInfos[type];
    // A remainder means that the last page came back short and the ranking ends there: 27 % 20 = 7
    // asks for nothing, while 40 % 20 = 0 goes on. The last line is recognised by its UID.
    if (lines.empty() || lines.back()->m_nUID != m_nUID || lines.size() % kRankPageSize != 0) return;
    // Pages count from 0, so the number of full pages held is also the index of the next one: 40 /
    // 20 = 2, after pages 0 and 1.
    const int page = static_cast<int>(lines.size()) / kRankPageSize;
    const auto& queue = network->packetQue;
    // A list request at the head holds this one back whatever its type or page; further back, only
    // one for the same type and page does. The test is repeated when the cell is filled again.
    if (!queue.empty() && queue.front().As<RankListSendPacket>()) return;
    for (const auto& queued : queue) {
        const auto request = queued.As<RankListSendPacket>();
        if (request && request->m_eRankType == type && request->m_nPageIndex == page) return;
    }
    ReqRankList(type, page);
}

// Ranks 1 to 3 show a medal in place of the number. Both roots and the number are switched either
// way, because the cell may have held a line of the other kind before.
void UIItemRankInfo::RefreshUI() {
    const OtherUserRankInfo& line = *m_cOtherUserRankInfo;
    const bool top = line.m_nRankNo >= 1 && line.m_nRankNo <= 3;
    m_txtRankNo->GetNode()->SetActive(!top);
    m_goTopRankerIconRoot->SetActive(top);
    m_goRankNormalRankerIconRoot->SetActive(!top);
    if (top) {
        const std::string* medals[] = {&STR_RANK_ICON_FIRST_SPR, &STR_RANK_ICON_SECOND_SPR, &STR_RANK_ICON_THIRD_SPR};
        // The test for top keeps the index between 0 and 2: rank 1 takes medals[0], rank 3 takes
        // medals[2].
        SetSpriteByName(m_imgTopRankerIcon, *medals[line.m_nRankNo - 1]);
    }
    m_goFriendHomeBtn->SetActive(line.m_nUID != static_cast<uint32_t>(SocialHandler::CurrentGameUID()));
    m_txtRankNo->SetText(STD::Thound_Format(line.m_nRankNo));
    m_txtUserLv->SetText(std::to_string(line.m_nLv));
    m_txtUserName->SetText(line.m_strName);
    m_txtScore->SetText(STD::Thound_Format(line.m_nScore));
    m_imgProfileIcon->SetSprite(ProfilePictureSprite(line.m_nProfileID));
    if (const auto frame = ProfileFrameSprite(line.m_nFrameID)) m_imgProfileFrame->SetSprite(frame);
    if (line.m_eRankType == eRankType::Decoration) SetSpriteByName(m_imgRankTypeIcon, STR_RANK_TYPE_ICON_DECO_SPR);
    if (line.m_eRankType == eRankType::Pollutant) SetSpriteByName(m_imgRankTypeIcon, STR_RANK_TYPE_ICON_POLLUTANT_SPR);
}

// Unlike the window's method of the same name, this one neither clears the lines nor renews the
// update time, because a further page is added to those already held.
void UIItemRankInfo::ReqRankList(eRankType type, int page) {
    Send<RankListSendPacket>(type, page);
}

void UIItemRankInfo::ReqFriendVisit(uint32_t uid) {
    Send<VisitFreindSendPacket>(uid);
}

void UIItemRankInfo::OnClickBtnFriendHome() {
    ReqFriendVisit(m_nUID);
    if (const auto window = FindWindow("UIRankingWindow")) window->Hide();
}

void UIItemRankInfo::OnClickBtnFriend() {
    const OtherUserRankInfo& line = *m_cOtherUserRankInfo;
    const auto info = MakeRef<CommonLib::Protocol::FriendInfo>();
    info->set_uid(line.m_nUID);
    info->set_lev(line.m_nLv);
    info->set_age(line.m_nAge);
    info->set_profileid(line.m_nProfileID);
    info->set_frameid(line.m_nFrameID);
    info->set_gender(line.m_nGender);
    info->set_name(line.m_strName);
    info->set_greeting(line.m_strGreeting);
    info->set_lastlogintimetick(line.m_lLastLoginTimeTick);
    const auto card = ShowWindow<UIFriendProfileWindow>();
    if (!card) return;
    const bool mine = line.m_nUID == static_cast<uint32_t>(SocialHandler::CurrentGameUID());
    // For the player's own line the card gets the isMyAccount mark and no friend info. The fields
    // are set before UpdateUI so that it finds them in place.
    card->friendInfo = mine ? nullptr : info;
    card->friendData = nullptr;
    card->isMyAccount = mine;
    card->UpdateUI();
}

// ---------------------------------------------------------------------------------------------------------------
// The window

NEROVA_DESCRIBE(UIRankingWindow,
                FIELDS(m_cDecoToggle, m_cPollutantToggle, m_goDecoPage, m_goPollutantPage, m_goRankRuleBtn,
                       m_goDecoRedDot, m_goPollutantRedDot, m_cDecoScroll, m_cPollutantScroll, m_txtMyLv, m_txtMyRankNo,
                       m_txtRankPeriod, m_txtMyName, m_txtMyScore, m_txtGetRewardBtnLabel, m_txtGetRewardPeriod,
                       m_imgMyProfileIcon, m_imgMyProfileFrame, m_imgRankTypeIcon, m_btnGetReward),
                METHODS(OnToggleDecoTab, OnTogglePollutantTab, OnClickBtnRewardInfoPage, OnClickBtnScoringRule,
                        OnClickBtnGetReward, OnClickBtnMy));
NEROVA_COMPONENT(UIRankingWindow);

// The toggle handlers are attached only once the table and the model are there, because they reach
// both through IsStale and RefreshUI.
void UIRankingWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cRankTable = Framework::GetTable<Rank_Table>();
    m_cUserInfo = UserDB();
    m_cUserRankingInfo = m_cUserInfo->m_cRankingDataModel;
    m_cDecoToggle->ToggleOnAction({this, &UIRankingWindow::OnToggleDecoTab});
    m_cPollutantToggle->ToggleOnAction({this, &UIRankingWindow::OnTogglePollutantTab});
    STR_RANK_TYPE_ICON_POLLUTANT_SPR = PollutantIconName(POLLUTANTTABLEID, STR_RANK_TYPE_ICON_POLLUTANT_SPR);
}

void UIRankingWindow::AddEventListener() {
    using OnList = void (UIRankingWindow::*)(const Ref<RankListRecvPacket>&);
    using OnReward = void (UIRankingWindow::*)(const Ref<PrevRankRewardRecvPacket>&);
    // OnEventNet_Result is overloaded, so its address alone would be ambiguous; each cast picks
    // the overload for the packet listened for.
    ListenFor<RankListRecvPacket>(static_cast<OnList>(&UIRankingWindow::OnEventNet_Result));
    ListenFor<PrevRankRewardRecvPacket>(static_cast<OnReward>(&UIRankingWindow::OnEventNet_Result));
}

// The interval runs from the last request for a first page, not from its reply, and its exact end
// already counts as stale.
bool UIRankingWindow::IsStale(eRankType type) const {
    return Time::Now() >= m_cUserRankingInfo->m_dicOtherUserRankingInfoLastUpdateTime.Get(type) +
                              m_cUserRankingInfo->IntervalRequestOtherUserRaning;
}

void UIRankingWindow::Open(const Values& values) {
    m_goDecoRedDot->SetActive(false);
    m_goPollutantRedDot->SetActive(false);
    m_btnGetReward->SetActive(false);
    m_eRankTab = values.Count() > 0 ? values.Get<eRankType>(0) : eRankType::Decoration;
    auto& lastTimes = m_cUserRankingInfo->m_dicOtherUserRankingInfoLastUpdateTime;
    for (const eRankType type : {eRankType::Decoration, eRankType::Pollutant}) {
        // A type that was not asked for yet gets minus the interval as its time, so IsStale
        // compares the clock with -interval + interval = 0 and the first opening sends a request.
        // A time that exists is kept, so reopening within the interval reuses the lines held.
        if (!lastTimes.ContainsKey(type)) lastTimes.Add(type, -m_cUserRankingInfo->IntervalRequestOtherUserRaning);
    }
    for (const eRankType type : {eRankType::Decoration, eRankType::Pollutant}) {
        if (IsStale(type)) ReqRankList(type, 0);
    }
    m_cDecoToggle->SetToggleOn(m_eRankTab == eRankType::Decoration);
    m_cPollutantToggle->SetToggleOn(m_eRankTab == eRankType::Pollutant);
    // Both lists open at their first line, the top ranks; put at their far end, a list would show the last line it
    // holds and ask for the next page before the player has scrolled at all.
    m_cDecoScroll->SetProgress(0);
    m_cPollutantScroll->SetProgress(0);
    RefreshUI();
}

// Starts a ranking afresh. Replies append their lines, so the old ones must go first or page 0
// would be listed twice. The time is set at once, which keeps IsStale from asking again while the
// reply is under way. The window passes page 0 only; further pages are requested by the cells.
void UIRankingWindow::ReqRankList(eRankType type, int page) {
    // This test comes before the clearing, so that without a network system the lines and their
    // time stay as they are.
    if (!Checker::Assert(static_cast<bool>(GameNetworkSystem::Get()))) return;
    m_cUserRankingInfo->m_dicOtherUserRankingInfos[type].clear();
    m_cUserRankingInfo->m_dicOtherUserRankingInfoLastUpdateTime.Set(type, Time::Now());
    QueuePacket<RankListSendPacket>(type, page);
}

void UIRankingWindow::RefreshUI() {
    const int64_t now = ServerNow();
    const auto season = m_cRankTable->GetDataByTime(m_eRankTab, now);
    m_txtRankPeriod->SetText(season ? LocalString::Get("UIPopupRankingPeriodDesc",
                                                       season->RankCheck_Date_Start.ToString("yyyy'/'MM'/'dd"),
                                                       season->RankCheck_Date_End.ToString("yyyy'/'MM'/'dd"))
                                    : std::string());
    m_goDecoPage->SetActive(m_eRankTab == eRankType::Decoration);
    m_goPollutantPage->SetActive(m_eRankTab == eRankType::Pollutant);

    const Handle<RecycledList>& list = m_eRankTab == eRankType::Decoration ? m_cDecoScroll : m_cPollutantScroll;
    const auto& lines = m_cUserRankingInfo->m_dicOtherUserRankingInfos[m_eRankTab];
    // Read before the new items go in, so it tells whether the list had been filled earlier.
    // Existing cells are refreshed, as when a further page arrives; a list without cells is filled
    // from scratch.
    const bool hadCells = !list->Cells().empty();
    list->SetItems(lines);
    list->SetTotalCount(static_cast<int>(lines.size()));
    if (hadCells) {
        list->RefreshCells();
    } else {
        list->RefillCells();
    }

    const auto account = m_cUserInfo->account;
    const auto mine = m_cUserRankingInfo->m_dicMyCurRankingInfos.Get(m_eRankTab);
    m_txtMyRankNo->SetText(mine ? RankNoText(mine->m_nRankNo) : "-");
    m_txtMyLv->SetText(std::to_string(account->userLv));
    m_txtMyName->SetText(account->worldName);
    m_txtMyScore->SetText(STD::Thound_Format(mine ? mine->m_nScore : 0));
    m_imgMyProfileIcon->SetSprite(ProfilePictureSprite(account->profileID));
    if (const auto frame = ProfileFrameSprite(account->frameID)) m_imgMyProfileFrame->SetSprite(frame);
    SetSpriteByName(m_imgRankTypeIcon, m_eRankTab == eRankType::Decoration ? STR_RANK_TYPE_ICON_DECO_SPR
                                                                           : STR_RANK_TYPE_ICON_POLLUTANT_SPR);
    m_goDecoRedDot->SetActive(m_cUserRankingInfo->IsPrevRewardCollectable(eRankType::Decoration));
    m_goPollutantRedDot->SetActive(m_cUserRankingInfo->IsPrevRewardCollectable(eRankType::Pollutant));
}

// The toggle that goes off is ignored, since the one that goes on does the whole switch. Stale
// lines are requested and the drawing is left to the reply; fresh ones are drawn at once.
void UIRankingWindow::OnToggleDecoTab(bool isOn) {
    if (!isOn) return;
    m_eRankTab = eRankType::Decoration;
    if (IsStale(m_eRankTab)) return ReqRankList(m_eRankTab, 0);
    RefreshUI();
}

void UIRankingWindow::OnTogglePollutantTab(bool isOn) {
    if (!isOn) return;
    m_eRankTab = eRankType::Pollutant;
    if (IsStale(m_eRankTab)) return ReqRankList(m_eRankTab, 0);
    RefreshUI();
}

// Tests the claim anew on every run, so the button goes away when the time runs out while the
// window is open, and the time left counts down. Without a running season the table gives no
// previous one, so the button is also hidden between seasons.
void UIRankingWindow::LateUpdate() {
    const int64_t now = ServerNow();
    const auto season = m_cRankTable ? m_cRankTable->GetPrevSeasonDataByTime(m_eRankTab, now) : nullptr;
    const auto previous = m_cUserRankingInfo ? m_cUserRankingInfo->m_dicMyPrevRankingInfos.Get(m_eRankTab) : nullptr;
    // The button stays up to the very end of the claim, while the dots have gone a tick before.
    if (!season || !previous || previous->m_isReward || season->ClaimEndTicks() < now ||
        previous->m_nRankNo == kNoRank) {
        if (m_btnGetReward) m_btnGetReward->SetActive(false);
        return;
    }
    // Season and previous are known to be set here. On the last tick of the claim the difference
    // is 0 and the time reads as an empty text.
    m_txtGetRewardPeriod->SetText(
        LocalString::Get("UIPopupRankingGetRewardPeriodDesc", RewardRemainText(season->ClaimEndTicks() - now)));
    m_btnGetReward->SetActive(true);
}

// Tests again for a record, a reward already collected and a previous season. The end of the claim
// and a missing rank are left to LateUpdate, which hides the button.
void UIRankingWindow::OnClickBtnGetReward() {
    const auto previous = m_cUserRankingInfo->m_dicMyPrevRankingInfos.Get(m_eRankTab);
    if (!previous || previous->m_isReward) return;
    if (m_cRankTable->GetPrevSeasonDataByTime(m_eRankTab, ServerNow())) ReqPrevRankReward(m_eRankTab);
}

void UIRankingWindow::ReqPrevRankReward(eRankType type) {
    Send<PrevRankRewardSendPacket>(type);
}

// The type comes from the reply and not from the open tab, because Open can request both rankings
// at once. A reply without a response changes nothing.
void UIRankingWindow::OnEventNet_Result(const Ref<RankListRecvPacket>& reply) {
    if (!reply->netResponse) return;
    const auto& response = *reply->netResponse;
    const eRankType type = reply->m_eRankType;
    if (const auto mine = m_cUserRankingInfo->m_dicMyCurRankingInfos.Get(type)) {
        mine->m_nRankNo = response.ranking();
        mine->m_nScore = response.score();
    }
    // Lines are appended page after page: 20 from page 0 and 7 from page 1 make 27. The window's
    // ReqRankList has emptied the list before page 0 is asked for.
    auto& lines = m_cUserRankingInfo->m_dicOtherUserRankingInfos[type];
    for (const auto& user : response.userlist()) {
        const auto line = MakeRef<OtherUserRankInfo>();
        line->m_eRankType = type;
        line->m_nUID = user.uid();
        line->m_nLv = user.lev();
        line->m_nProfileID = user.profileid();
        line->m_nFrameID = user.frameid();
        line->m_strName = user.name();
        line->m_strGreeting = user.greeting();
        line->m_lLastLoginTimeTick = user.lastlogintimetick();
        line->m_nGender = user.gender();
        line->m_nAge = user.age();
        line->m_nRankNo = user.rank();
        line->m_nScore = user.score();
        lines.push_back(line);
    }
    RefreshUI();
}

// The reward is marked as collected before anything is redrawn; the next LateUpdate hides the
// button by that mark, and OnClickBtnGetReward sends no further request.
void UIRankingWindow::OnEventNet_Result(const Ref<PrevRankRewardRecvPacket>& reply) {
    if (!reply->netResponse) return;
    const auto& response = *reply->netResponse;
    if (const auto previous = m_cUserRankingInfo->m_dicMyPrevRankingInfos.Get(reply->m_eRankType)) {
        previous->m_isReward = true;
    }
    // Stays null, and the popup gets no decoration, unless the reply carries a building UID of 1
    // or more.
    Ref<RewardDecoInfo> deco;
    if (response.buildinguid() >= 1) {
        deco = MakeRef<RewardDecoInfo>();
        deco->m_nTotalBuildingAir = response.buildingair();
        deco->m_nTotalBuildingClean = response.buildingclean();
        deco->m_nUID = response.buildinguid();
        deco->m_nTID = response.buildingid();
        deco->m_nTotalDecopoint = response.decopoint();
        for (const auto& buff : response.buffinfos()) deco->m_lstBuffinfo.push_back(buff);
    }
    // The popup is given a pointer to this local copy, which lasts only until the handler returns.
    std::vector<Protocol::Item2> items(response.updateditem().begin(), response.updateditem().end());
    if (const auto accounts = UserAccountSys()) {
        accounts->ShowResultPopup(response.life(), response.nerovacash(), response.ao(), response.coral(),
                                  response.seaweed(), &items, nullptr, eResultOpenType::None, {}, ScreenCentre(), deco);
    }
    RefreshUI();
    if (const auto page = UIFieldRootPageWindow::GetInstance(); page && page->uiGlobalPanel) {
        if (const auto panel = page->uiGlobalPanel->GetComponent<UIGlobalPanel>()) panel->UpdateUI();
    }
}

void UIRankingWindow::OnClickBtnScoringRule() {
    const auto tooltip = ShowWindow<UIToolTipPopupWindow>();
    if (!tooltip) return;
    std::string title, message;
    if (m_eRankTab == eRankType::Pollutant) {
        title = LocalString::Get("UICommonPurificationPointDesc");
        message = LocalString::Get("UIBalloonPurificationPointDesc");
    } else if (m_eRankTab == eRankType::Decoration) {
        title = LocalString::Get("UICommonDecoPointDesc");
        message = LocalString::Get("UIBalloonDecoPointDesc");
    }
    tooltip->SetData(m_goRankRuleBtn, eToolTipType::Normal, title, message);
}

void UIRankingWindow::OnClickBtnRewardInfoPage() {
    ShowWindow("UIRankRewardWindow");
}

void UIRankingWindow::OnClickBtnMy() {
    if (const auto card = ShowWindow<UIFriendProfileWindow>()) card->SetMyAccount();
}

}  // namespace Game
