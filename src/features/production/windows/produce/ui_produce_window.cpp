/*
 * Works out what each row of the produce window shows and writes it into the row's texts. UpdateUI
 * picks a path by the row's type: life reads the stone's table row, AO sums over the house's fish,
 * and the two crops sum over the fields of the world. AO and crops go through PerMinute and come
 * back as Totals, while life shows its own product time. Nothing is kept between runs, so a row
 * can be updated at any moment, and both enabling a row and showing the window do so.
 */
#include "features/production/windows/produce/ui_produce_window.h"

#include <cmath>

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_house_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/models/fish_model.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "field/entities/models/game_mode_model.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "platform/canvas/controls/scroll_view.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "protocol/messages/Fish2.pb.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

constexpr int kCoral = 5;
constexpr int kSeaweed = 6;
constexpr float kMinute = 60;

// Per minute, rounded up; a zero length yields nothing.
int PerMinute(float amount, float seconds) {
    // Five in 90 seconds come to 3.33 a minute and show as 4. A negative length gives 0 as well.
    return seconds > 0 ? static_cast<int>(std::ceil(amount / seconds * kMinute)) : 0;
}

}  // namespace

NEROVA_DESCRIBE(UIProduceInfoItem, FIELDS(produceType, productTitleText, firstCountText, firstUnitText, firstDescText,
                                          secondCountText, secondUnitText, secondDescText, secondLineObject));
NEROVA_COMPONENT(UIProduceInfoItem);

void UIProduceInfoItem::UpdateUI() {
    // ShowLife hides this unit text again, so it is turned on first for the types that need it.
    firstUnitText->GetNode()->SetActive(true);
    switch (produceType) {
        case eProdueceType::Life:
            ShowLife();
            break;
        case eProdueceType::AO:
            ShowAO();
            break;
        case eProdueceType::Coral:
            ShowCrops(true);
            break;
        case eProdueceType::Seaweed:
            ShowCrops(false);
            break;
    }
}

// Life is the one type with a second line: the first tells what the stone yields, the second how
// much it stores.
void UIProduceInfoItem::ShowLife() {
    firstUnitText->GetNode()->SetActive(false);
    productTitleText->SetText(LocalString::Get("NameItemLife"));
    secondLineObject->SetActive(true);
    const auto world = HomeWorld();
    // GetStoneModel is asked only when the world has a stone. Without a stone, or without its
    // building data, the row falls back to the stone data the table gives when no id is named.
    const auto stoneModel = world && !world->stoneModelList.empty() ? world->GetStoneModel() : nullptr;
    const auto table = Framework::GetTable<Building_Table>();
    const auto stone = stoneModel && stoneModel->buildingData ? table->GetStoneData(stoneModel->buildingData->id)
                                                              : table->GetStoneData().As<Stone_Data>();
    // The title and the second line are set by now; without a stone row the count and description
    // texts stay as they were.
    if (!stone) return;
    const Ref<AccountModel> account = UserAccount();
    const int product = stone->product_Item_Count;
    const int storage = stone->storage_item_count;
    const int buff = account->GetLifeProductBuff(product);
    const int storageBuff = account->GetLifeStorageBuff(storage);
    std::string desc = LocalString::Get("UiPopupBuildingStoneValue", STD::Thound_Format(product)) + " ";
    desc += account->GetLifeProductBuffToString(product);
    firstDescText->SetText(desc);
    // The description holds the plain value with the buff written beside it, while the large
    // number has the buff added in. The product time goes into the text as it stands, with no
    // conversion to a minute.
    firstCountText->SetText(
        LocalString::Get("UIPopupHeartProductValue", STD::Thound_Format(product + buff), stone->product_Time));
    secondDescText->SetText(LocalString::Get("UIPopupStoneStorageValue", STD::Thound_Format(storage)) + " " +
                            account->GetLifeStorageBuffToString(storage));
    secondCountText->SetText(STD::Thound_Format(storage + storageBuff));
}

// Adds up the AO of all fish that are out of the shelter. Each fish is rounded up by itself before
// it is added, so the total can be higher than the rounded sum of the exact rates.
UIProduceInfoItem::Totals UIProduceInfoItem::FishAO() {
    const Ref<AccountModel> account = UserAccount();
    int percent = 0;
    // Only states 1 and 2 cost anything; in any other state the percentage stays 0 and so does the
    // penalty.
    switch (AccountModel::GetCleanState(account->userClean())) {
        case 1:
            percent = GameConstant(eConstantType::Clean_AOdecrease_Warning);
            break;
        case 2:
            percent = GameConstant(eConstantType::Clean_AOdecrease_Danger);
            break;
        default:
            break;
    }
    Totals totals;
    const auto fishes = Framework::GetTable<FishTable>();
    for (const auto& fish : UserHouse()->user_FishDataList) {
        if (fish->eStatus == Protocol::Fish::SHELTER) continue;
        const auto row = fishes->GetData(fish->TID);
        if (!row) continue;
        // Growth levels count from 1 and the lists from 0, so level 3 reads entry 2. A level below
        // 1 reads the first entry.
        const size_t i = fish->GrowthLevel < 1 ? 0 : static_cast<size_t>(fish->GrowthLevel - 1);
        // A fish whose level has no time in the table, or a time under 1, adds nothing.
        if (i >= row->Growth_Product_Times.size() || row->Growth_Product_Times[i] < 1) continue;
        const int count = i < row->Growth_Product_Counts.size() ? row->Growth_Product_Counts[i] : 0;
        // The lists may differ in length. An absent count or length becomes 0, and PerMinute turns
        // a zero length into 0 rather than dividing by it.
        const int most = i < row->Growth_Product_Max_Times.size() ? row->Growth_Product_Max_Times[i] : 0;
        const int bonus = account->GetAOProductBuff(count);
        const int base = PerMinute(static_cast<float>(count), static_cast<float>(most));
        const int with = PerMinute(static_cast<float>(count + bonus), static_cast<float>(most));
        totals.total += with;
        // The buff is the difference of two rounded rates, so it always fits the total. Ten with a
        // bonus of 1 in 90 seconds give 7 without and 8 with the bonus, a buff of 1.
        totals.buff += with - base;
    }
    // The loss is taken from the total with buffs included: 10 percent of 200 is 20.
    totals.penalty =
        static_cast<int>(std::nearbyint(static_cast<float>(percent) * 0.01f * static_cast<float>(totals.total)));
    return totals;
}

void UIProduceInfoItem::ShowAO() {
    productTitleText->SetText(LocalString::Get("NameItemAO"));
    secondLineObject->SetActive(false);
    const Totals totals = FishAO();
    std::string desc = LocalString::Get("UiPopupFishValue", STD::Thound_Format(totals.total));
    if (totals.buff >= 1) desc += "\n" + LocalString::Get("UiPopupBuffValue", STD::Thound_Format(totals.buff), "");
    // The clean line tells the loss alone; with the buff added a buff would read as a loss.
    if (totals.penalty >= 1) {
        desc += "\n" + LocalString::Get("UiPopupCleanLake", STD::Thound_Format(totals.penalty), "");
    }
    firstDescText->SetText(desc);
    // The large number has the loss taken off, while the description starts from the full total.
    // With a total of 200 and a loss of 20 it reads 180.
    firstCountText->SetText(STD::Thound_Format(totals.total - totals.penalty));
}

// Sums the fields whose output is this item. Without a world the totals stay 0, and the row then
// shows zeros.
UIProduceInfoItem::Totals UIProduceInfoItem::CropsOf(int itemID) {
    Totals totals;
    const auto world = HomeWorld();
    if (!world) return totals;
    const Ref<AccountModel> account = UserAccount();
    // Any id other than coral's is given the seaweed buff, so a third crop would need its own case
    // here.
    const eItemType kind = itemID == kCoral ? eItemType::Coral : eItemType::Seaweed;
    for (const auto& model : world->structureModelList) {
        // The list holds structures of other sorts too; the cast gives null for those and the loop
        // passes over them.
        const auto field = model && model->buildingData ? model->buildingData.As<FarmlandData>() : nullptr;
        if (!field || field->output_item_ID != itemID || field->output_item_count == 0) continue;
        const int count = field->output_item_count;
        const int bonus = account->GetFarmlandProductBuff(count, kind);
        const int with = PerMinute(static_cast<float>(count + bonus), static_cast<float>(field->time));
        const int base = PerMinute(static_cast<float>(count), static_cast<float>(field->time));
        totals.total += with;
        totals.buff += with - base;
    }
    return totals;
}

void UIProduceInfoItem::ShowCrops(bool coral) {
    productTitleText->SetText(LocalString::Get(coral ? "NameItemCoral" : "NameItemSeaweed"));
    secondLineObject->SetActive(false);
    const Totals totals = CropsOf(coral ? kCoral : kSeaweed);
    std::string desc = LocalString::Get(coral ? "UiPopupCoralFactoryValue" : "UiPopupSeaweedFactoryValue",
                                        STD::Thound_Format(totals.total));
    // A bonus too small to move a rounded rate shows no line: 10 and 11 in 2000 seconds both round
    // up to 1, which leaves a buff of 0.
    if (totals.buff > 0) {
        const float percent =
            UserAccount()->GetFarmlandProductBuffPercent(coral ? eItemType::Coral : eItemType::Seaweed);
        // The line sets its two values side by side ("Boosts add {0}{1}."), so the bare share would read as more
        // digits of the boost ("34.0" for 3 and 4.0): the share goes in with its own space, brackets and sign.
        desc += "\n" + LocalString::Get("UiPopupBuffValue", STD::Thound_Format(totals.buff),
                                        STD::Format(" ({0:F1}%)", percent));
    }
    firstDescText->SetText(desc);
    firstCountText->SetText(STD::Thound_Format(totals.total));
}

NEROVA_DESCRIBE(UIProduceWindow, FIELDS(produceInfoItems, scrollRect));
NEROVA_COMPONENT(UIProduceWindow);

void UIProduceWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    userAccountSystem = UserAccountSys();
}

void UIProduceWindow::Show(const Values& values) {
    PopupUI::Show(values);
    // Rows also update when they are enabled. Each update writes its texts from scratch, so a
    // second run does no more than refresh the numbers.
    for (const auto& row : produceInfoItems) row->UpdateUI();
    if (scrollRect) scrollRect->ScrollToStart();
}

}  // namespace Game
