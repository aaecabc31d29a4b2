// The reward bands of the running season for one ranking, with the band that the player's rank falls in marked.
#pragma once

#include <vector>

#include "features/social/tables/rank_tables.h"
#include "ui/window/popup_ui.h"

namespace NN {
class NetRecvPacket;
}

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Game {

class NRVWToggle;
class RankingDataModel;
class UserDatabase;

// The band of the list that holds the rank: the first that matches, else the last one. 0 for no bands.
int PlayerBandID(const std::vector<Ref<RankReward_Data>>& bands, int rank);

class UIItemRankReward : public MonoBase {
public:
    static void Describe(Type<UIItemRankReward>& type);

    void ScrollCellContent(const Ref<RankReward_Data>& band, int playerBandID);

    Handle<Node> m_goSelected;
    Handle<Text> m_txtRankNo;
    Handle<Text> m_txtRewardCnt;
    Handle<Image> m_imgRewardItemType;

protected:
    void _OnAwake() override;

private:
    Ref<RankingDataModel> m_cRankingInfo;
};

class UIRankRewardWindow : public PopupUI {
public:
    static void Describe(Type<UIRankRewardWindow>& type);

    void RefreshUI();
    void OnToggleDecoTab(bool isOn);
    void OnTogglePollutantTab(bool isOn);

    std::string STR_RANK_TYPE_DECO_SPR = "Icon_RankDeco";
    std::string STR_RANK_TYPE_POLLUTANT_SPR = "Icon_RankClean";
    Handle<NRVWToggle> m_cDecoToggle;
    Handle<NRVWToggle> m_cPollutantToggle;
    Handle<Node> m_goDecoRedDot;
    Handle<Node> m_goPollutantRedDot;
    std::vector<Handle<UIItemRankReward>> m_arrUIItemRankReward;
    Handle<Text> m_txtRankPeriod;
    Handle<Text> m_txtMyRankLabel;
    Handle<Text> m_txtMyRankNo;
    Handle<Image> m_imgRankTypeIcon;

protected:
    void _OnInitialize(const Values& values) override;
    void Open(const Values& values) override;
    // The window asks the server nothing, so no reply is meant for it; it listens for none and this does nothing.
    void OnEventNet_Result(const Ref<NetRecvPacket>&) {}

private:
    Ref<UserDatabase> m_cUserInfo;
    Ref<RankingDataModel> m_cUserRankingInfo;
    Ref<Rank_Table> m_cRankTable;
    Ref<RankReward_Table> m_cRankRewardTable;
    eRankType m_eRankTab = eRankType::Decoration;
};

}  // namespace Game
