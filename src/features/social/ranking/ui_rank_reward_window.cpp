/*
 * Shows one ranking's reward bands for the current season and marks the band the player falls in.
 * Open and the two toggle handlers only choose the ranking; RefreshUI then redraws everything from
 * the rank tables and the player's ranking model. It finds the season first, since the season
 * names the reward group whose bands fill the cells. PlayerBandID turns the player's rank into a
 * band id, and each cell compares that id with its own band to show the mark.
 */
#include "features/social/ranking/ui_rank_reward_window.h"

#include "data/player/user_database.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/production/tables/building_table.h"
#include "features/social/models/ranking_data_model.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/util/std.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_toggle.h"

namespace Game {

// The order of the list decides between overlapping bands. With Below 1, Below 10 and Below 100,
// rank 7 fits the last two and gets the Below 10 band, so the narrower band has to come first.
int PlayerBandID(const std::vector<Ref<RankReward_Data>>& bands, int rank) {
    if (bands.empty()) return 0;
    for (const auto& band : bands) {
        // Rank 0 means no rank was given, so the lower bound keeps it from matching every Below
        // band.
        const bool below =
            band->RankCountCheckType == eRankCountCheckType::Below && rank >= 1 && rank <= band->RankCountCheck;
        const bool above = band->RankCountCheckType == eRankCountCheckType::Above && rank >= band->RankCountCheck;
        if (below || above) return band->ID;
    }
    return bands.back()->ID;
}

NEROVA_DESCRIBE(UIItemRankReward, FIELDS(m_goSelected, m_txtRankNo, m_txtRewardCnt, m_imgRewardItemType));
NEROVA_COMPONENT(UIItemRankReward);

void UIItemRankReward::_OnAwake() {
    MonoBase::_OnAwake();
    if (const auto database = UserDB()) m_cRankingInfo = database->m_cRankingDataModel;
}

void UIItemRankReward::ScrollCellContent(const Ref<RankReward_Data>& band, int playerBandID) {
    m_goSelected->SetActive(band->ID == playerBandID);
    const std::string rank = LocalString::Get("UICommonRankNumDesc", band->RankCountCheck);
    const bool below = band->RankCountCheckType == eRankCountCheckType::Below;
    // With a count of 10, a Below band puts the tilde before the rank text and any other band puts
    // it after, as in "~ 10" and "10 ~" around the localized rank.
    m_txtRankNo->SetText(STD::Format(below ? "~ {0}" : "{0} ~", rank));
    m_txtRewardCnt->SetText(STD::Thound_Format(band->RankRewardCount));
    int iconID = 0;
    if (band->RankRewardType == eRankRewardType::Decoration) {
        if (const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(band->RankRewardID))
            iconID = deco->iconID;
    } else if (const auto item = Framework::GetTable<Items_Table>()->GetData(band->RankRewardID)) {
        iconID = item->iconID;
    }
    // A reward without a row leaves the id at 0, and the image then keeps the sprite it had.
    if (iconID != 0) m_imgRewardItemType->SetSprite(NN::GUI::GetIconSprite(iconID));
}

NEROVA_DESCRIBE(UIRankRewardWindow,
                FIELDS(m_cDecoToggle, m_cPollutantToggle, m_goDecoRedDot, m_goPollutantRedDot, m_arrUIItemRankReward,
                       m_txtRankPeriod, m_txtMyRankLabel, m_txtMyRankNo, m_imgRankTypeIcon),
                METHODS(OnToggleDecoTab, OnTogglePollutantTab));
NEROVA_COMPONENT(UIRankRewardWindow);

void UIRankRewardWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    m_cUserInfo = UserDB();
    m_cUserRankingInfo = m_cUserInfo->m_cRankingDataModel;
    m_cRankTable = Framework::GetTable<Rank_Table>();
    m_cRankRewardTable = Framework::GetTable<RankReward_Table>();
    m_cDecoToggle->ToggleOnAction({this, &UIRankRewardWindow::OnToggleDecoTab});
    m_cPollutantToggle->ToggleOnAction({this, &UIRankRewardWindow::OnTogglePollutantTab});
}

void UIRankRewardWindow::Open(const Values& values) {
    m_eRankTab = values.Count() > 0 ? values.Get<eRankType>(0) : eRankType::Decoration;
    m_cDecoToggle->SetToggleOn(m_eRankTab == eRankType::Decoration);
    m_cPollutantToggle->SetToggleOn(m_eRankTab == eRankType::Pollutant);
    // Called directly, so the first drawing does not depend on the toggles reporting their new
    // state.
    RefreshUI();
}

void UIRankRewardWindow::OnToggleDecoTab(bool isOn) {
    // Changing tabs can report one toggle going off and the other going on. Only the one going on
    // may choose the ranking, or the tab being left would take it back.
    if (!isOn) return;
    m_eRankTab = eRankType::Decoration;
    RefreshUI();
}

void UIRankRewardWindow::OnTogglePollutantTab(bool isOn) {
    if (!isOn) return;
    m_eRankTab = eRankType::Pollutant;
    RefreshUI();
}

void UIRankRewardWindow::RefreshUI() {
    m_goDecoRedDot->SetActive(false);
    m_goPollutantRedDot->SetActive(false);
    const bool cleaning = m_eRankTab == eRankType::Pollutant;
    m_txtMyRankLabel->SetText(
        LocalString::Get(cleaning ? "UICommonRankingMyPollutantTitleDesc" : "UICommonRankingMyDecoPointTitleDesc"));
    m_imgRankTypeIcon->SetSpriteName(cleaning ? STR_RANK_TYPE_POLLUTANT_SPR : STR_RANK_TYPE_DECO_SPR);

    const auto season = m_cRankTable->GetDataByTime(m_eRankTab, ServerNow());
    // Without a season there is no reward group to read, so the period is emptied, the rank
    // becomes a dash and all cells are hidden. Returning here keeps the code below from using a
    // null season.
    if (!season) {
        m_txtRankPeriod->SetText({});
        m_txtMyRankNo->SetText("-");
        for (const auto& cell : m_arrUIItemRankReward) cell->GetNode()->SetActive(false);
        return;
    }
    // The two dates are the end of the rank check and that end plus the reward period in days: an
    // end on 2030/05/10 with a period of 7 gives 2030/05/17 at the same time of day.
    m_txtRankPeriod->SetText(LocalString::Get(
        "UIPopupRankRewardGetPeriodDesc", season->RankCheck_Date_End.ToString("yyyy'/'MM'/'dd HH:mm"),
        season->RankCheck_Date_End.AddDays(season->Rank_Get_Reward_Period).ToString("yyyy'/'MM'/'dd HH:mm")));
    const auto bands = m_cRankRewardTable->GetRankRewardList(season->RankRewardGroupID);
    const auto mine = m_cUserRankingInfo->m_dicMyCurRankingInfos.Get(m_eRankTab);
    // A player without an entry still goes through PlayerBandID with kNoRank, so a band is marked
    // even though the rank text shows a dash.
    const int rank = mine ? mine->m_nRankNo : kNoRank;
    const int playerBand = PlayerBandID(bands, rank);
    // The number of cells is fixed by the window: with 5 cells and 3 bands the last two are hidden
    // and not filled, while bands beyond the last cell are not shown.
    for (size_t i = 0; i < m_arrUIItemRankReward.size(); ++i) {
        const bool shown = i < bands.size();
        m_arrUIItemRankReward[i]->GetNode()->SetActive(shown);
        if (shown) m_arrUIItemRankReward[i]->ScrollCellContent(bands[i], playerBand);
    }
    // A rank that was never given reads as no rank, as the ranking window shows it.
    m_txtMyRankNo->SetText(rank == 0 || rank == kNoRank ? "-" : LocalString::Get("UICommonRankNumDesc", rank));
}

}  // namespace Game
