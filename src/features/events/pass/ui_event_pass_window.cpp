/*
 * Runs the event pass window: it reads the point count and pass tables, builds the records for the
 * level and challenge lists, and shows them tab by tab. Open fixes the order, since the records
 * depend on the levels that RefleshCurrExpCount works out, and selecting the first tab displays
 * what was built before. Two animations run as routines: the top gauge climbs after a gain in
 * points, and the buy row fills after a purchase. During the second one isEffectingGauge and
 * scrollMask are set, and Hide refuses to close while the mask is up.
 */
#include "features/events/pass/ui_event_pass_window.h"

#include <cmath>
#include "features/quests/systems/quest_system.h"

#include "bootstrap/content/cdn_manager_system.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/buff_table.h"
#include "data/tables/items_table.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/pass/event_pass_cells.h"
#include "features/events/tables/event_pass_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/tables/quest_tables.h"
#include "features/shop/purchase/game_purchase_system.h"
#include "field/entities/models/environment_model.h"
#include "framework/util/date_time_util.h"
#include "framework/util/std.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_time_text.h"
#include "ui/widgets/controls/nrvw_toggle.h"

namespace Game {
namespace {

// Not a real event ID. Being negative, it fails the cells' test for a drawable row.
constexpr int kFillerEvent = -999;
constexpr int kVisibleRewardRows = 4;
constexpr const char* kTypeError = "TypeError";
constexpr int kTypeErrorIcon = 999999;

// Can be null. Callers read that as premium not bought, nothing claimed and a daily reset time of
// 0.
Ref<AccountModel::EventPassDatas> PassRecord(int passID) {
    return UserAccount()->userEventPassData.Get(passID);
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// The top gauge calls this each frame while it climbs; the IsPlaying test keeps the effect from
// being restarted every time.
void Play(const Handle<ParticleSystem>& effect) {
    if (effect && !effect->IsPlaying()) effect->Play();
}

// Clear follows Stop so that particles already emitted vanish at once instead of fading out over
// the next display.
void Stop(const Handle<ParticleSystem>& effect) {
    if (!effect || !effect->IsPlaying()) return;
    effect->Stop();
    effect->Clear();
}

}  // namespace

NEROVA_DESCRIBE(UIEventPassWindow,
                FIELDS(tapToggles, redNoti_list, passPointGauge, gaugeEffcect, eff_ExpBar, eff_ExpIcon, currLevelTxt,
                       nextLevelTxt, passPointTxt, currCashTxt, buyPremiumBtn, eventTimer, loopRect_Rewards,
                       loopRect_DailyQuests, loopRect_PermananceQuests, dailyBtnMask, mainBtnMask, dailyRefleshTime,
                       premiumBonusObj, premiumBonusImage, scrollMask),
                METHODS(OnClickBtnBuyPremium));
NEROVA_COMPONENT(UIEventPassWindow);

// ---------------------------------------------------------------------------------------------------------------
// Rewards by kind

std::string UIEventPassWindow::GetRewardNameByType(eEventPassRewardType _type, int _tid) {
    std::string key;
    switch (_type) {
        case eEventPassRewardType::Item:
            if (const auto item = Framework::GetTable<Items_Table>()->GetData(_tid)) key = item->nameCode;
            break;
        case eEventPassRewardType::Recipe:
            if (const auto recipe = Framework::GetTable<FishRecipeTable>()->GetData(_tid)) key = recipe->Local_String;
            break;
        case eEventPassRewardType::Fish:
            if (const auto fish = Framework::GetTable<FishTable>()->GetData(_tid)) key = fish->nameCode;
            break;
        case eEventPassRewardType::Decoration:
            if (const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(_tid)) key = deco->nameCode;
            break;
        case eEventPassRewardType::Buff:
            if (const auto buff = Framework::GetTable<BuffTable>()->GetData(_tid)) key = buff->tableData.Local_String;
            break;
        default:
            return kTypeError;
    }
    return key.empty() ? std::string() : LocalString::Get(key);
}

// A missing table row gives 0, which makes the cell hide that reward. An unhandled kind gives a
// nonzero placeholder icon, so the reward stays visible along with its TypeError name.
int UIEventPassWindow::GetRewardIconIDByType(eEventPassRewardType _type, int _tid) {
    switch (_type) {
        case eEventPassRewardType::Item: {
            const auto item = Framework::GetTable<Items_Table>()->GetData(_tid);
            return item ? item->iconID : 0;
        }
        case eEventPassRewardType::Recipe: {
            const auto recipe = Framework::GetTable<FishRecipeTable>()->GetData(_tid);
            return recipe ? recipe->IconID : 0;
        }
        case eEventPassRewardType::Fish: {
            const auto fish = Framework::GetTable<FishTable>()->GetData(_tid);
            return fish ? fish->iconID : 0;
        }
        case eEventPassRewardType::Decoration: {
            const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(_tid);
            return deco ? deco->iconID : 0;
        }
        case eEventPassRewardType::Buff: {
            const auto buff = Framework::GetTable<BuffTable>()->GetData(_tid);
            return buff ? buff->tableData.Buff_Icon : 0;
        }
        default:
            return kTypeErrorIcon;
    }
}

// Buffs fall into the default case, and the cell opens no details popup for EndInfo.
InfoPopupCategory UIEventPassWindow::GetItemInfoTypeDByType(eEventPassRewardType _type, int) {
    switch (_type) {
        case eEventPassRewardType::Item:
            return InfoPopupCategory::Info_Item;
        case eEventPassRewardType::Recipe:
            return InfoPopupCategory::Info_Recipe;
        case eEventPassRewardType::Fish:
            return InfoPopupCategory::Info_Fish;
        case eEventPassRewardType::Decoration:
            return InfoPopupCategory::Info_Deco;
        default:
            return InfoPopupCategory::EndInfo;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Opening

void UIEventPassWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
}

// The steps below build on one another. The point item's ID comes first, because the point count,
// the reward prices and the challenge rewards all look it up; levels come before records, and
// records before the tabs that list them.
void UIEventPassWindow::Open(const Values& values) {
    PopupUI::Open(values);
    currEventPassTable = Framework::GetTable<EventPassTable>();
    isRedNoti_list = {};
    StopEffects();
    const auto pass = currEventPassTable->GetCurrEventPassData();
    // Only the quest menu opens the window, and only while a pass runs.
    if (!pass) return;
    eventpassPoint_ID = pass->eventPassItemID;
    // Forgets any climb from an earlier opening, so the first climb of this one has nothing to
    // wait for.
    topGaugeCo = {};
    // The layout is brought up to date first, because the gauge's width is measured on the next
    // line.
    Canvas::ForceUpdate();
    // Holds half the gauge's width as a negative number, which is the x of its left end when
    // measured from the centre. A gauge 400 wide gives -200.
    gaugeWidth = -0.5f * RectTransform::Of(passPointGauge->GetNode())->Width();
    RectTransform::Of(gaugeEffcect)->SetAnchoredPosition({gaugeWidth, 0});
    StartDailyTimer();
    SetToggleBtns();
    RefleshCurrExpCount(true);
    SetTopSideUI();
    SetRewardItemData();
    SetDailyQuest();
    SetMainQuest();
    SetPremiumBonus();
    // Switching all tabs off first makes the line below a real change from off to on, even if the
    // first tab was selected when the window last closed. The off calls are ignored by
    // onToggleValueChage.
    for (const auto& toggle : tapToggles) toggle->SetToggleOn(false);
    tapToggles.at(0)->SetToggleOn(true);
}

void UIEventPassWindow::StopEffects() {
    Stop(eff_ExpBar);
    Stop(eff_ExpIcon);
}

void UIEventPassWindow::SetToggleBtns() {
    for (int i = 0; i < std::ssize(tapToggles); ++i) {
        // This index comes back in onToggleValueChage and is cast to eToggleBtn there, so the
        // order of tapToggles has to match that enum.
        tapToggles[i]->index = i;
        tapToggles[i]->TogglOnActionByIndex({this, &UIEventPassWindow::onToggleValueChage});
    }
}

// On opening, previous equals the stored count, so the gauge just appears at its value. Otherwise
// it is the count shown until now, and the gauge climbs from there; it must be read before
// currExpCount is overwritten.
void UIEventPassWindow::RefleshCurrExpCount(bool isOpen) {
    const int stored = userAccountSystem->GetStoredProductCount(eventpassPoint_ID);
    const int previous = isOpen ? stored : currExpCount;
    currExpCount = stored;
    currProcessLevel = currEventPassTable->GetCurrentProcessLevel(currExpCount);
    needExpNextLevel = currEventPassTable->GetNeedExpForNextLevel(currProcessLevel);
    expCountThisLevel = currEventPassTable->CaculateExpThisLevel(currProcessLevel, currExpCount);
    // Known before the gauge starts: a climb with nothing to fill ends at once and reads it.
    isMaxCount = needExpNextLevel < 0;
    TopGaugeEffect(previous, currProcessLevel);
}

void UIEventPassWindow::SetTopSideUI() {
    const int passID = currEventPassTable->GetCurrEventPassID();
    const auto record = PassRecord(passID);
    isBuyPremium = record && record->isPremiumPurchased;
    buyPremiumBtn->SetActive(!isBuyPremium);
    currCashTxt->SetText(STD::Thound_Format(userAccountSystem->GetAssets(eItemType::NerovaCash)));
    // Without a current pass there is no end to count down to, so the timer is left as it is.
    if (passID < 0) return;
    eventTimer->timeEndAction = {this, [this] {
                                     if (const auto page = UIFieldRootPageWindow::GetInstance()) {
                                         page->SetActiveEventPassIcon(false);
                                     }
                                     // The next season's state brings the button back, if another season follows.
                                     if (const auto system = QuestSystem::Get()) system->ReqEventPassInfo();
                                     // Hide returns early while the mask is up, so the mask has to
                                     // go first or the window would outlast the season in the
                                     // middle of a fill.
                                     scrollMask->SetActive(false);
                                     Hide();
                                 }};
    eventTimer->SetServerEndTime(currEventPassTable->GetRemainTimeTick());
}

// Rebuilds the level records from scratch. It relies on currProcessLevel, expCountThisLevel,
// needExpNextLevel and currExpCount, so RefleshCurrExpCount must have run since the points last
// changed.
void UIEventPassWindow::SetRewardItemData() {
    // Cleared before the early return, so that without a pass the list is empty and its dot is
    // off.
    isRedNoti_list[0] = false;
    rewardDataItems.clear();
    const auto pass = currEventPassTable->GetCurrEventPassData();
    if (!pass) return;
    const auto record = PassRecord(pass->id);
    isBuyPremium = record && record->isPremiumPurchased;
    const auto pointItem = Framework::GetTable<Items_Table>()->GetData(eventpassPoint_ID);
    const float cashPerPoint = pointItem ? pointItem->Cash_Price_f : 0;

    for (const auto& row : pass->eventPointRewards) {
        const auto item = MakeRef<Item_EvPassReward_Data>();
        item->isBuyPremium = isBuyPremium;
        item->eventPointID = eventpassPoint_ID;
        item->eventID = pass->id;
        item->currLevel = row->level;
        // At process level 3, rows up to level 3 are full, row 4 is the one in progress and rows
        // from 5 on are empty. With 30 of 120 points towards level 4, that row's gauge stands at
        // 0.25; the casts keep the division from being cut to 0.
        const bool isNext = currProcessLevel == row->level - 1;
        if (currProcessLevel < row->level - 1) {
            item->gaugeRate = 0;
        } else if (currProcessLevel > row->level - 1) {
            item->gaugeRate = 1;
        } else {
            item->gaugeRate = static_cast<float>(expCountThisLevel) / static_cast<float>(needExpNextLevel);
        }
        item->isBoostingOff = row->level != currProcessLevel + 1;
        // The next row sells what is still missing: 120 needed with 30 held makes 90. Other rows
        // carry the full cost of their own step, so the figure is right once SetNextItemData turns
        // the following row into the buy row.
        item->boostingPointCount =
            isNext ? needExpNextLevel - expCountThisLevel : currEventPassTable->GetNeedExpForNextLevel(row->level - 1);
        // Halves go to the even neighbour, as the server reckons the price.
        item->boostingCashCount =
            static_cast<int>(std::nearbyint(cashPerPoint * static_cast<float>(item->boostingPointCount)));

        item->normal_RewardType = row->normalRewardType;
        item->normal_Reward_tID = row->normalRewardID;
        item->normal_Reward_Count = row->normalRewardCount;
        item->normal_Reward_Name = GetRewardNameByType(row->normalRewardType, row->normalRewardID);
        item->normal_Reward_IconID = GetRewardIconIDByType(row->normalRewardType, row->normalRewardID);
        item->normal_Reward_InfoType = GetItemInfoTypeDByType(row->normalRewardType, row->normalRewardID);
        item->premium_RewardType = row->premiumRewardType;
        item->premium_Reward_tID = row->premiumRewardID;
        item->premium_Reward_Count = row->premiumRewardCount;
        item->premium_Reward_Name = GetRewardNameByType(row->premiumRewardType, row->premiumRewardID);
        item->premium_Reward_IconID = GetRewardIconIDByType(row->premiumRewardType, row->premiumRewardID);
        item->premium_Reward_InfoType = GetItemInfoTypeDByType(row->premiumRewardType, row->premiumRewardID);

        // Claims are looked up by the pass ID in the row itself. Without a record nothing counts
        // as claimed, and the points alone decide what can be collected.
        const auto owner = PassRecord(row->eventPassID);
        item->isNormalDoneReward = owner && Contains(owner->rewardNormals, row->level);
        item->isNormalGetReward = !item->isNormalDoneReward && currExpCount >= row->eventPassPoint;
        item->isPremiumDoneReward = owner && Contains(owner->rewardPremiums, row->level);
        item->isPremiumGetReward = !item->isPremiumDoneReward && currExpCount >= row->eventPassPoint;
        // One collectable reward is enough for the tab's dot. A premium reward counts only once
        // premium is bought, though its Get flag is set from the points alone.
        isRedNoti_list[0] = isRedNoti_list[0] || item->isNormalGetReward || (isBuyPremium && item->isPremiumGetReward);
        rewardDataItems.push_back(item);
    }
    // Marked before the filler is added, so a pass without levels doesn't turn the filler into the
    // start row.
    if (!rewardDataItems.empty()) rewardDataItems.front()->isStartItem = true;
    const auto filler = MakeRef<Item_EvPassReward_Data>();
    // The end row keeps its other defaults; with this ID the cell draws it blank. It does count in
    // the size that SetRewardScroll uses.
    filler->eventID = kFillerEvent;
    rewardDataItems.push_back(filler);
}

// Builds one challenge tab's records and, on the way, decides its red dot: slot 1 for daily, slot
// 2 for main. The caller stores the records, and nothing is displayed until the tab is selected.
std::vector<Ref<Item_EvPassChallenge_Data>> UIEventPassWindow::MakeChallenges(eQuestDayType type, bool isDaily) {
    std::vector<Ref<Item_EvPassChallenge_Data>> records;
    // A reference into isRedNoti_list, so assigning dot below updates the state that SetTapRedNoti
    // reads.
    bool& dot = isRedNoti_list[isDaily ? 1 : 2];
    dot = false;
    const auto model = UserDB()->questModel;
    const QuestInfos& progress = isDaily ? model->dailyEventPassInfo() : model->mainEventPassInfo();
    std::vector<int> ids;
    // Daily quests come from the player's progress, so each has an entry there. Main quests come
    // from the pass table and may have no progress yet; those count as 0 and unclaimed.
    if (isDaily) {
        for (const auto& info : progress) ids.push_back(info->m_nID);
    } else if (currEventPassTable->GetCurrEventPassData()) {
        ids = currEventPassTable->GetEventQuestIDs(eQuestDayType::Permanance);
    }
    const auto quests = Framework::GetTable<Quest_Table>();
    for (int i = 0; i < std::ssize(ids); ++i) {
        const auto quest = quests->GetData(ids[i]);
        if (!quest) continue;
        const auto record = MakeRef<Item_EvPassChallenge_Data>();
        record->eQuestType = type;
        // The position in ids, which also counts quests skipped above for want of a table row. If
        // the second of three is skipped, the third still has index 2. The claim packet carries
        // this number.
        record->questIndex = i;
        record->questID = quest->ID;
        record->questIconID = quest->Icon;
        record->questDesc = QuestSystem::QuestText(
            quest->Title, QuestSystem::GetQuestDescByQuestObjectType(quest->Object_Type, quest->Object_Type_ID,
                                                                     quest->Object_Count, false));
        // Shows only the amount of pass points among the quest's rewards, taking the first match.
        // The ID and count lists are paired by position, so an ID without a count is passed over;
        // with no match the text stays empty.
        for (size_t k = 0; k < quest->Reward_Item_IDs.size(); ++k) {
            if (quest->Reward_Item_IDs[k] != eventpassPoint_ID || k >= quest->Reward_Item_Counts.size()) continue;
            record->questReward = STD::Thound_Format(quest->Reward_Item_Counts[k]);
            break;
        }
        const auto found = std::ranges::find_if(progress, [&](const auto& info) { return info->m_nID == quest->ID; });
        const int count = found != progress.end() ? (*found)->m_nGetCount : 0;
        // A required count of 0 would divide by zero, so at least 1 is used for the rate. The text
        // below still shows the table's own number.
        const int need = std::max(1, quest->Object_Count);
        record->questProcessRate = static_cast<float>(count) / static_cast<float>(need);
        // Progress beyond the goal isn't shown: a count of 7 for a goal of 5 gives a rate of 1.4
        // but reads 5/5.
        const int shown = record->questProcessRate >= 1 ? quest->Object_Count : count;
        record->questProcess =
            STD::Format("{0}/{1}", STD::Thound_Format(shown), STD::Thound_Format(quest->Object_Count));
        record->isRewardGet = found != progress.end() && (*found)->m_byReward != 0;
        dot = dot || (!record->isRewardGet && record->questProcessRate >= 1);
        records.push_back(record);
    }
    return records;
}

void UIEventPassWindow::SetDailyQuest() {
    dailyQuests = MakeChallenges(eQuestDayType::Daily, true);
}

void UIEventPassWindow::SetMainQuest() {
    mainQuests = MakeChallenges(eQuestDayType::Permanance, false);
}

// Loads the picture for the premium tab. The node is switched on here, and in Open the selection
// of the first tab afterwards hides it again.
void UIEventPassWindow::SetPremiumBonus() {
    premiumBonusObj->SetActive(true);
    const auto pass = currEventPassTable->GetCurrEventPassData();
    const auto cdn = Framework::GetSystem<CDNManagerSystem>();
    // std::stoi throws on text that doesn't begin with a number, so the pass's shop ID has to be
    // numeric.
    if (pass && cdn) cdn->GetCDNImage(premiumBonusImage, eImageType::ShopImage, std::stoi(pass->preminum_ShopID));
}

// ---------------------------------------------------------------------------------------------------------------
// Tabs and lists

void UIEventPassWindow::onToggleValueChage(int index, bool isOn) {
    // Changing tabs also reports the tab being left; only the one switched on has work to do.
    if (!isOn) return;
    // Leaving the tab abandons a running buy-points fill. Clearing the flag lets HideMaskWhenDone
    // finish, and dropping the mask makes the window closable right away.
    isEffectingGauge = false;
    scrollMask->SetActive(false);
    currToggleIndex = index;
    const auto showLists = [this](bool rewards, bool daily, bool main) {
        loopRect_Rewards->GetNode()->SetActive(rewards);
        loopRect_DailyQuests->GetNode()->SetActive(daily);
        loopRect_PermananceQuests->GetNode()->SetActive(main);
        // The daily countdown is the daily tab's: the lists share the body, so on another tab it would lie over its
        // rows.
        dailyRefleshTime->GetNode()->SetActive(daily);
        // A challenge list's cover lies over the whole body, so it goes with its list; else, at the highest level,
        // it would stay over the levels and the other tabs once its tab had been shown.
        if (!daily) dailyBtnMask->SetActive(false);
        if (!main) mainBtnMask->SetActive(false);
    };
    switch (static_cast<eToggleBtn>(index)) {
        case eToggleBtn::Reward:
            showLists(true, false, false);
            premiumBonusObj->SetActive(false);
            SetRewardScroll();
            // The open tab's own dot goes out, while the two challenge tabs show theirs from
            // isRedNoti_list. The other cases follow the same pattern.
            SetTapRedNoti(false, {1, 2});
            break;
        case eToggleBtn::Daily:
            showLists(false, true, false);
            premiumBonusObj->SetActive(false);
            SetDailyQuestScroll();
            SetTapRedNoti(false, {0, 2});
            break;
        case eToggleBtn::Permanance:
            showLists(false, false, true);
            premiumBonusObj->SetActive(false);
            SetMainQuestScroll();
            SetTapRedNoti(false, {0, 1});
            break;
        case eToggleBtn::Premium:
            showLists(false, false, false);
            premiumBonusObj->SetActive(true);
            SetTapRedNoti(false, {0, 1, 2});
            break;
    }
}

// Tabs named in _index show their own stored state, and the rest take _isOn. With false and {1,
// 2}, tab 0 goes dark and tabs 1 and 2 follow isRedNoti_list, except at the highest level, where
// challenge dots stay off because those lists are covered.
void UIEventPassWindow::SetTapRedNoti(bool _isOn, const std::vector<int>& _index) {
    for (int tab = 0; tab < std::ssize(redNoti_list); ++tab) {
        const auto& dot = redNoti_list[tab];
        if (!Contains(_index, tab)) {
            dot->SetActive(_isOn);
        } else if ((tab == 1 || tab == 2) && isMaxCount) {
            dot->SetActive(false);
        } else {
            dot->SetActive(tab < std::ssize(isRedNoti_list) && isRedNoti_list.at(tab));
        }
    }
}

void UIEventPassWindow::SetRewardScroll() {
    // The refill below takes the cells down, and with them a running buy-points fill, whose end is what lets the
    // window close again. So a refill ends that animation as a tab switch does; the new records already hold the
    // bought points.
    isEffectingGauge = false;
    scrollMask->SetActive(false);
    const int count = static_cast<int>(rewardDataItems.size());
    // Starts at the row after the current level, as row indexes run one behind levels that count
    // from 1. With 31 records at level 10 that is index 10; at level 29 only 2 would remain, so it
    // moves back to 27 to fill the four visible rows. A negative level starts at 0.
    int first = std::max(0, currProcessLevel);
    if (count - first <= kVisibleRewardRows) first = std::max(0, count - kVisibleRewardRows);
    loopRect_Rewards->GetNode()->SetActive(true);
    loopRect_Rewards->ClearCells();
    loopRect_Rewards->SetItems(rewardDataItems);
    loopRect_Rewards->RefillCells(first);
}

// At the highest level the list is emptied and its cover shown instead. Clearing comes before the
// return, so that no rows from an earlier fill remain under the cover.
void UIEventPassWindow::FillChallengeScroll(const Handle<RecycledList>& list, const Handle<Node>& mask,
                                            const std::vector<Ref<Item_EvPassChallenge_Data>>& quests) {
    mask->SetActive(isMaxCount);
    list->GetNode()->SetActive(true);
    list->ClearCells();
    if (isMaxCount) return;
    list->SetItems(quests);
    list->RefillCells();
}

void UIEventPassWindow::SetDailyQuestScroll() {
    FillChallengeScroll(loopRect_DailyQuests, dailyBtnMask, dailyQuests);
}

void UIEventPassWindow::SetMainQuestScroll() {
    FillChallengeScroll(loopRect_PermananceQuests, mainBtnMask, mainQuests);
}

// ---------------------------------------------------------------------------------------------------------------
// The gauges

void UIEventPassWindow::ShowGauge(int level, float count, float need) {
    // A need of 0 or less means there is no further level, and the gauge is drawn full instead of
    // dividing by it.
    const float fill = need > 0 ? std::clamp(count / need, 0.0f, 1.0f) : 1.0f;
    currLevelTxt->SetText(std::to_string(level));
    nextLevelTxt->SetText(std::to_string(level + 1));
    passPointTxt->SetText(STD::Format("{0} / {1}", STD::Thound_Format(static_cast<int64_t>(std::nearbyint(count))),
                                      STD::Thound_Format(static_cast<int64_t>(need))));
    passPointGauge->SetFillAmount(fill);
    // Moves the glow along with the fill's edge. With gaugeWidth at -200, a fill of 0 puts it at
    // -200, 0.25 at -100 and 1 at 200.
    RectTransform::Of(gaugeEffcect)->SetAnchoredPosition({gaugeWidth + fill * (-2 * gaugeWidth), 0});
}

void UIEventPassWindow::TopGaugeEffect(int _prevPoint, int) {
    // The running climb's handle is copied before topGaugeCo is replaced, because the new routine
    // has to wait on it.
    const RoutineHandle earlier = topGaugeCo;
    topGaugeCo = StartRoutine(TopGaugeCo(_prevPoint, earlier));
}

// Climbs from prevPoint to currExpCount level by level, then writes the exact final values. When
// the count is unchanged or lower the loop is skipped and only the final values appear.
Routine UIEventPassWindow::TopGaugeCo(int prevPoint, RoutineHandle earlier) {
    // One climb at a time: a later one waits for the earlier.
    while (earlier.IsRunning()) co_await NextFrame();
    int level = currEventPassTable->GetCurrentProcessLevel(prevPoint);
    int need = currEventPassTable->GetNeedExpForNextLevel(level);
    float count = static_cast<float>(currEventPassTable->CaculateExpThisLevel(level, prevPoint));
    // Both numbers are measured from the start of the starting level. At 100 points a level, going
    // from 80 to 250 gives a count of 80 and a target of 250.
    float target = count + static_cast<float>(currExpCount - prevPoint);
    ShowGauge(level, count, static_cast<float>(need));
    // Past the highest level there is no next threshold to fill towards.
    while (target - count > 0 && need > 0) {
        co_await EndOfFrame();
        Play(eff_ExpBar);
        Play(eff_ExpIcon);
        count = std::min(count + Time::DeltaTime() * gaugeSpeed, target);
        ShowGauge(level, count, static_cast<float>(need));
        if (count >= static_cast<float>(need)) {
            // Count and target drop by the same amount, so the distance left is unchanged and any
            // overshoot carries into the next level. In the example the target goes from 250 to
            // 150 and then 50, where the climb ends. At most one level is passed per frame.
            target -= static_cast<float>(need);
            count -= static_cast<float>(need);
            ++level;
            need = currEventPassTable->GetNeedExpForNextLevel(level);
        }
    }
    // Replaces the animated values, which carry float rounding, with the ones RefleshCurrExpCount
    // computed.
    ShowGauge(currProcessLevel, static_cast<float>(expCountThisLevel), static_cast<float>(needExpNextLevel));
    StopEffects();
    // Overwrites the level and point texts just set, which mean nothing when there is no next
    // level. No wait lies between the two, so the interim texts aren't seen. The glow goes to the
    // right end, at minus gaugeWidth.
    if (isMaxCount) {
        passPointTxt->SetText(LocalString::Get("UICommonMaxDesc"));
        nextLevelTxt->SetText(LocalString::Get("UICommonMaxDesc"));
        passPointGauge->SetFillAmount(1);
        RectTransform::Of(gaugeEffcect)->SetAnchoredPosition({-gaugeWidth, 0});
    }
}

// Starts the fill on the buy row and blocks the window meanwhile. The flag is set before any cell
// is asked, because the end of the fill is what clears it.
void UIEventPassWindow::MidGaugeEffect() {
    isEffectingGauge = true;
    scrollMask->SetActive(true);
    nextItemIndex = -1;
    for (const auto& node : loopRect_Rewards->Cells()) {
        if (!node->IsActiveSelf()) continue;
        const auto cell = node->GetComponent<Item_EvPassReward>();
        if (!cell) continue;
        // A cell answers -1 unless it is the buy row, so the search goes on until one returns its
        // level. SendMsgNextItemChange needs that level to find the following row.
        nextItemIndex = cell->GaugeEffect();
        if (nextItemIndex != -1) break;
    }
    // No buy row in view: nothing fills, so the animation ends at once.
    if (nextItemIndex == -1) isEffectingGauge = false;
    StartRoutine(HideMaskWhenDone());
}

// Watches the flag instead of the fill itself, so it also ends when a tab switch or a refill of
// the rewards clears the flag early.
Routine UIEventPassWindow::HideMaskWhenDone() {
    while (isEffectingGauge) co_await NextFrame();
    scrollMask->SetActive(false);
}

// Called by the filled row. If the row one level higher is in view it becomes the buy row and
// clears the flag through SetEndGaugeEffect; if not, as after the last level, the flag is cleared
// here. Without one of the two the mask would stay up and the window couldn't be closed.
void UIEventPassWindow::SendMsgNextItemChange() {
    for (const auto& node : loopRect_Rewards->Cells()) {
        if (!node->IsActiveSelf()) continue;
        const auto cell = node->GetComponent<Item_EvPassReward>();
        if (cell && cell->isTargetItem(nextItemIndex + 1)) return cell->SetNextItemData();
    }
    isEffectingGauge = false;
}

void UIEventPassWindow::SetEndGaugeEffect() {
    isEffectingGauge = false;
}

// ---------------------------------------------------------------------------------------------------------------
// The daily countdown

void UIEventPassWindow::StartDailyTimer() {
    if (dailyQuestTimerCo) dailyQuestTimerCo.Stop();
    dailyQuestTimerCo = StartRoutine(DailyTimer());
}

void UIEventPassWindow::SetDailyTimer(const Handle<Text>& _timerText, int64_t remainTicks) {
    _timerText->SetText(
        LocalString::Get("UICommonRemainingTime", NN::DateTimeUtil::ConvertSecToRemainingTime2(remainTicks, 2)));
}

Routine UIEventPassWindow::DailyTimer() {
    const auto record = PassRecord(currEventPassTable->GetCurrEventPassID());
    // The reset time is read once, at the start. A later change to the record takes effect only
    // when StartDailyTimer runs again, as it does in Open.
    const int64_t end = record ? record->dailyNextUpdateTick : 0;
    while (true) {
        const int64_t remain = UserDB()->environmentModel->Get_RemainTicks(end);
        // The routine ends here after asking for new data, so the request goes out once rather
        // than each second.
        if (remain == 0) {
            RefleshDailyChallenge();
            co_return;
        }
        SetDailyTimer(dailyRefleshTime, remain);
        co_await Seconds(1);
    }
}

// The lists shown belong to the day that has ended, so the window closes instead of updating them.
// The mask is dropped first because Hide would otherwise refuse.
void UIEventPassWindow::RefleshDailyChallenge() {
    if (const auto system = QuestSystem::Get()) system->ReqEventPassInfo();
    scrollMask->SetActive(false);
    Hide();
}

// ---------------------------------------------------------------------------------------------------------------
// Buying and closing

void UIEventPassWindow::OnClickBtnBuyPremium() {
    const auto pass = currEventPassTable->GetCurrEventPassData();
    const auto purchases = Framework::GetGameSystem<GamePurchaseSystem>();
    if (pass && purchases) purchases->BuyProduct(std::stoi(pass->preminum_ShopID));
}

void UIEventPassWindow::OnClickBtnClose() {
    if (scrollMask->IsActiveSelf()) return;
    Hide();
}

// The mask check covers callers other than the close button too, so code that must close the
// window has to lower the mask beforehand. A refused call leaves the red marks alone; a real close
// has them worked out again, as rewards may have been claimed meanwhile.
void UIEventPassWindow::Hide(const Values& values) {
    if (scrollMask->IsActiveSelf()) return;
    PopupUI::Hide(values);
    if (const auto marks = NotiPointSystem::Get()) {
        marks->CheckEventPassData();
        marks->NotiPointSystemEvent()->Send_NotiRedPoint();
    }
}

}  // namespace Game
