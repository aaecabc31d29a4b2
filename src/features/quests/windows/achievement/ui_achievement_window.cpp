// The achievements: a row for each kind with its current level, what it asks, its reward and how far the player is,
// the ones whose reward can be taken first.

#include <algorithm>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/util/gui.h"
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/systems/achievement_system.h"
#include "features/quests/tables/achievement_table.h"
#include "framework/core/framework.h"
#include "platform/canvas/controls/recycled_list.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/objects/ui_object.h"
#include "ui/window/popup_ui.h"

namespace Game {

// One row of the list. ScrollCellContent receives a record and keeps a copy in itemInfo, UpdateUI
// draws from that copy, and the reward tap sends its request with the callback stored in it.
class Item_AchieveSelect : public UIGridItemObject {
public:
    // What the window hands to a row: the player's record for one achievement kind, and the action
    // that redraws the list after a reward request.
    struct UIAchieveSelectInfo {
        Ref<AchievementInstData> InstData;
        Action<> refreshAction;
    };

    static void Describe(Type<Item_AchieveSelect>& type);

    void ScrollCellContent(const Value& data) override;
    void UpdateUI();
    void OnClickRewardButton();
    void OnClickBgButton() {}

    Handle<Text> titleText;
    Handle<Text> descText;
    Handle<Text> progressText;
    Handle<Text> rewardCount;
    Handle<Image> iconImage;
    Handle<Image> rewardImage;
    Handle<Image> gaugeImage;
    Handle<Node> rewardButton;
    Handle<Node> redDot;
    Handle<Node> m_goRewardGroup;
    Handle<Node> m_goCompleteGroup;
    UIAchieveSelectInfo itemInfo;
    Handle<UserAccountSystem> userAccountSystem;
    Handle<AchievementSystem> achievementSystem;

protected:
    void _OnAwake() override;
};

// Builds the row records each time it is shown, puts the claimable ones in front and gives them to
// the list. RefreshUI is the action that each record carries back to it.
class UIAchievementWindow : public PopupUI {
public:
    static void Describe(Type<UIAchievementWindow>& type);

    void Show(const Values& values = {}) override;
    void RefreshUI();

    Handle<RecycledList> loopScroll;
    Ref<AchievementTable> achievemtTable;
    Handle<UserAccountSystem> userAccountSystem;

protected:
    void _OnInitialize(const Values& values) override;
};
namespace {

using Record = Item_AchieveSelect::UIAchieveSelectInfo;

// Sort key of a record. A record without a table row gets 0, which places it ahead of rows with
// positive IDs in its group.
int RowID(const Record& record) {
    return record.InstData && record.InstData->tableData ? record.InstData->tableData->ID : 0;
}

}  // namespace

NEROVA_DESCRIBE(Item_AchieveSelect,
                FIELDS(titleText, descText, progressText, rewardCount, iconImage, rewardImage, gaugeImage, rewardButton,
                       redDot, m_goRewardGroup, m_goCompleteGroup),
                METHODS(OnClickRewardButton, OnClickBgButton));
NEROVA_COMPONENT(Item_AchieveSelect);

void Item_AchieveSelect::_OnAwake() {
    UIGridItemObject::_OnAwake();
    userAccountSystem = UserAccountSys();
    achievementSystem = AchievementSystem::Get();
}

void Item_AchieveSelect::ScrollCellContent(const Value& data) {
    // A value of another type leaves the row and its itemInfo as they were.
    const auto record = data.TryGet<Record>();
    if (!record) return;
    itemInfo = *record;
    // The row may be filled again for another record, so whatever state its buttons were left in
    // is undone before drawing.
    for (const auto& button : GetNode()->GetComponentsInChildren<NRVWButton>()) button->SetInteractable(true);
    UpdateUI();
}

void Item_AchieveSelect::UpdateUI() {
    const auto& record = itemInfo.InstData;
    // A kind whose levels are missing from the table has nothing to show.
    if (!record || !record->tableData) return;
    const auto& row = *record->tableData;
    iconImage->SetSprite(GUI::GetIconSprite(row.Icon));
    titleText->SetText(LocalString::Get(row.Title) + " " + LocalString::Get("UiCommonLevelNumber", row.Level, ""));
    descText->SetText(LocalString::Get(row.Desc, row.Object_Count));
    rewardImage->SetSprite(GUI::GetIconSpriteByItemID(row.Reward_Item_ID));
    rewardCount->SetText(std::to_string(row.Reward_Item_Count));

    const int count = record->count();
    const int target = row.Object_Count;
    // 30 of 120 fills 0.25. A count that has reached the target takes the other branch, which caps
    // the gauge at 1 and also keeps a target of 0 with a count of 0 from being divided by.
    const float fill = count < target ? static_cast<float>(count) / static_cast<float>(target) : 1.0f;
    gaugeImage->SetFillAmount(fill);
    // The count is not capped here, so 150 of 100 reads "150 / 100" beside a full gauge.
    progressText->SetText(std::to_string(count) + " / " + std::to_string(target));
    const bool isFull = fill >= 1.0f;
    rewardButton->SetActive(isFull);
    redDot->SetActive(isFull);

    const auto table = Framework::RequireTable<AchievementTable>();
    // The search goes by the level already rewarded, not by the progress count, so the row changes
    // to its complete state only when no level follows the last one claimed.
    const bool hasNext = table->IsExistNextAchievement(record->type, record->rewardLevel());
    m_goRewardGroup->SetActive(hasNext);
    m_goCompleteGroup->SetActive(!hasNext);
    // Has to come after the gauge step: a finished kind can still have a full gauge, which has
    // just switched the dot on.
    if (!hasNext) redDot->SetActive(false);
}

void Item_AchieveSelect::OnClickRewardButton() {
    if (!itemInfo.InstData || !itemInfo.InstData->tableData) return;
    // Hidden before the request goes out, so a second tap cannot send it again; the next UpdateUI
    // decides whether the button returns.
    rewardButton->SetActive(false);
    // Covers a row whose _OnAwake ran before the system was available.
    if (!achievementSystem) achievementSystem = AchievementSystem::Get();
    if (const auto achievements = achievementSystem) {
        // The request names the achievement kind, narrowed to 16 bits, rather than the table row's
        // ID. The window's refresh action travels with it.
        achievements->NetSend_AchievementReward(static_cast<int16_t>(itemInfo.InstData->tableData->Object_Type), 0,
                                                itemInfo.refreshAction);
    }
}

NEROVA_DESCRIBE(UIAchievementWindow, FIELDS(loopScroll));
NEROVA_COMPONENT(UIAchievementWindow);

void UIAchievementWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    achievemtTable = Framework::GetTable<AchievementTable>();
    userAccountSystem = UserAccountSys();
}

void UIAchievementWindow::Show(const Values& values) {
    PopupUI::Show(values);
    std::vector<Record> rewardable;
    std::vector<Record> others;
    const auto& achievements = UserAccount()->AchievementDic;
    for (const eAchievementType kind : AchievementTable::CountedTypes()) {
        const auto record = achievements.Get(kind);
        // Kinds the player has no record for get no row at all.
        if (!record) continue;
        Record entry{record, {this, &UIAchievementWindow::RefreshUI}};
        // Claimable means the target is reached and this level's reward is not yet taken. With
        // level 4, target 50 and count 60, a reward level of 3 goes to the front group and a
        // reward level of 4 to the other. A record without a table row is never claimable.
        const bool isRewardable = record->tableData && record->count() >= record->tableData->Object_Count &&
                                  record->rewardLevel() < record->tableData->Level;
        (isRewardable ? rewardable : others).push_back(entry);
    }
    // Both groups are sorted by table ID; the stable sort leaves equal IDs in the order of
    // CountedTypes.
    const auto byRow = [](const Record& a, const Record& b) { return RowID(a) < RowID(b); };
    std::ranges::stable_sort(rewardable, byRow);
    std::ranges::stable_sort(others, byRow);
    // Claimable IDs 7 and 12 with others 3 and 9 are listed as 7, 12, 3, 9.
    rewardable.insert(rewardable.end(), others.begin(), others.end());
    loopScroll->SetItems(rewardable);
    loopScroll->RefillCells();
    loopScroll->ScrollToStart();
}

// Redraws the cells without grouping or sorting again, so a row whose reward was just taken keeps
// its place until the next Show.
void UIAchievementWindow::RefreshUI() {
    loopScroll->RefreshCells();
}

}  // namespace Game
