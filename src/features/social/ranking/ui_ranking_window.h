// The rankings of decoration and cleaning points: the running season, the lines fetched page by page, the player's own
// line, and last season's reward while it can be collected.
#pragma once

#include "features/social/models/ranking_data_model.h"
#include "packets/rank_packets.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Platform {
class Image;
class RecycledList;
class Text;
}  // namespace Platform

namespace Game {

class GameNetworkSystem;
class NRVWButton;
class NRVWToggle;
class Rank_Table;
class UserDatabase;

inline constexpr int kRankPageSize = 20;

// The rank as it is shown: "-" without one.
std::string RankNoText(int rank);
// Up to two parts of the time left, largest first: days, hours, minutes, seconds.
std::string RewardRemainText(int64_t ticks);

class UIItemRankInfo : public UIGridItemObject {
public:
    static void Describe(Type<UIItemRankInfo>& type);

    void ScrollCellContent(const Value& value) override;
    void RefreshUI();
    void OnClickBtnFriendHome();
    void OnClickBtnFriend();

    std::string STR_RANK_ICON_FIRST_SPR = "Icon_Rank_No01";
    std::string STR_RANK_ICON_SECOND_SPR = "Icon_Rank_No02";
    std::string STR_RANK_ICON_THIRD_SPR = "Icon_Rank_No03";
    std::string STR_RANK_TYPE_ICON_DECO_SPR = "Icon_QuestSpr_010";
    std::string STR_RANK_TYPE_ICON_POLLUTANT_SPR = "Icon_QuestSpr_019";
    int POLLUTANTTABLEID = 2062;

    Handle<Node> m_goTopRankerIconRoot;
    Handle<Node> m_goRankNormalRankerIconRoot;
    Handle<Node> m_goFriendHomeBtn;
    Handle<Text> m_txtRankNo;
    Handle<Text> m_txtUserLv;
    Handle<Text> m_txtUserName;
    Handle<Text> m_txtScore;
    Handle<Image> m_imgTopRankerIcon;
    Handle<Image> m_imgProfileIcon;
    Handle<Image> m_imgProfileFrame;
    Handle<Image> m_imgRankTypeIcon;

private:
    void ReqRankList(eRankType type, int page);
    void ReqFriendVisit(uint32_t uid);

    Handle<GameNetworkSystem> m_cGameNetSystem;
    Ref<UserDatabase> m_cUserInfo;
    Ref<RankingDataModel> m_cUserRankInfo;
    Ref<OtherUserRankInfo> m_cOtherUserRankInfo;
    uint32_t m_nUID = 0;
};

class UIRankingWindow : public PopupUI {
public:
    static void Describe(Type<UIRankingWindow>& type);

    void ReqRankList(eRankType type, int page);
    void RefreshUI();
    void OnToggleDecoTab(bool isOn);
    void OnTogglePollutantTab(bool isOn);
    void OnClickBtnRewardInfoPage();
    void OnClickBtnScoringRule();
    void OnClickBtnGetReward();
    void OnClickBtnMy();

    Handle<NRVWToggle> m_cDecoToggle;
    Handle<NRVWToggle> m_cPollutantToggle;
    Handle<Node> m_goDecoPage;
    Handle<Node> m_goPollutantPage;
    Handle<Node> m_goRankRuleBtn;
    Handle<Node> m_goDecoRedDot;
    Handle<Node> m_goPollutantRedDot;
    Handle<RecycledList> m_cDecoScroll;
    Handle<RecycledList> m_cPollutantScroll;
    Handle<Text> m_txtMyLv;
    Handle<Text> m_txtMyRankNo;
    Handle<Text> m_txtRankPeriod;
    Handle<Text> m_txtMyName;
    Handle<Text> m_txtMyScore;
    Handle<Text> m_txtGetRewardBtnLabel;  // the collect button's own label, which the window leaves as it is
    Handle<Text> m_txtGetRewardPeriod;
    Handle<Image> m_imgMyProfileIcon;
    Handle<Image> m_imgMyProfileFrame;
    Handle<Image> m_imgRankTypeIcon;
    Handle<Node> m_btnGetReward;

    std::string STR_RANK_TYPE_ICON_DECO_SPR = "Icon_QuestSpr_010";
    std::string STR_RANK_TYPE_ICON_POLLUTANT_SPR = "Icon_QuestSpr_019";
    int POLLUTANTTABLEID = 2062;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
    void AddEventListener() override;
    void LateUpdate() override;

private:
    bool IsStale(eRankType type) const;
    void ReqPrevRankReward(eRankType type);
    // The two replies the window listens for, told apart by their class.
    void OnEventNet_Result(const Ref<RankListRecvPacket>& reply);
    void OnEventNet_Result(const Ref<PrevRankRewardRecvPacket>& reply);

    Ref<Rank_Table> m_cRankTable;
    Ref<UserDatabase> m_cUserInfo;
    Ref<RankingDataModel> m_cUserRankingInfo;
    eRankType m_eRankTab = eRankType::Decoration;
};

}  // namespace Game
