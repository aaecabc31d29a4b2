/*
 * Runs the window in which a player puts a recipe's ingredients in and calls a fish. Open loads
 * the recipe and works out what blocks it, and SetIngredient resets the slots and prices whatever
 * is lacking. Ingredients then go in one by one through the event bus or all at once by button,
 * both raising inputIngredientCount, which decides whether OnClickConfirm goes on to the air check
 * and the request. Missing ingredients can be bought with cash, after which the reply rebuilds the
 * slots and fills them. SetIngredient must run before anything is put in, because it clears the
 * count.
 */
#include "features/fish/windows/recipe/ui_recipe_window.h"
#include "features/production/navigation/nature_upgrade.h"

#include <cmath>
#include "bootstrap/services/log_collect_system.h"
#include "data/account/user_account_system.h"
#include "features/events/noti/noti_point_system.h"

#include "data/player/account_model.h"
#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_deco_point_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/fish/windows/recipe/ui_ingredient_objects.h"
#include "features/production/tables/building_data.h"
#include "features/production/tables/building_table.h"
#include "framework/util/std.h"
#include "packets/fish_packets.h"
#include "packets/item_packets.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/system_popup_manager.h"
#include "ui/window/ui_confirm_window.h"

namespace Game {

namespace {

constexpr float kNoticeSize = 30;
const Vector3 kNoticePosition{0, 1, 0};
constexpr int kNatureIcon = 2008;
constexpr int kEtcIcon = 2036;
constexpr int kMaterialShopID = 999991;
// Must agree with the six names that OnClickBuyItem passes to the message by fixed index, names[0]
// to names[5]. A smaller value would make those reads run past the end of the vector.
constexpr int kNamedShortfalls = 6;
// The stone's level rows are numbered from here.
constexpr int kStoneLevelBase = 10100;

// Can give null for an id without a row, so callers check the result: the price then becomes 0 and
// the name falls back to the id.
Ref<Items_Data> ItemRow(int itemID) {
    const Ref<Items_Table> items = Framework::RequireTable<Items_Table>();
    return items->GetData(itemID);
}

}  // namespace

NEROVA_DESCRIBE(UIRecipeWindow,
                FIELDS(CenterAni, centerImage, centerObjText, makeButtonText, cashText, itemgroup, insertItemgroup,
                       enoughtEffect, CenterEffect, iconSpriteParents, btnConfirm, btnConfirmDisableObject,
                       btnInputMaterial, btnInputMaterialDisableObject, btnCash, btnCashDisableCover),
                METHODS(OnClickBtnInputMaterial, OnClickConfirm, OnClickBuyItem, OnClickComfirmDelivery,
                        OnClickCancelDelivery, OnClickBtnBack, OnClickEventCenterObj));
NEROVA_COMPONENT(UIRecipeWindow);

// Gives the cash price of the missing amount, rounded up, so a fraction still costs a whole unit.
// With a Cash_Price_f of 0.25, five missing items come to 1.25 and cost 2. Life has no fixed price
// and is valued by production time instead. A missing item or stone row gives 0.
int UIRecipeWindow::PriceOfShortfall(int itemID, int shortfall) {
    const Ref<Items_Data> item = ItemRow(itemID);
    if (!item) return 0;
    if (item->itemType == eItemType::Life) {
        // One cash for every 40 seconds that the stone of the player's level needs for the missing life.
        const Ref<Building_Table> buildings = Framework::RequireTable<Building_Table>();
        // Level 3, for example, reads row 10103. The zero test on the next line protects the
        // division below it.
        const Ref<Stone_Data> stone = buildings->GetStoneData(kStoneLevelBase + UserAccount()->stoneLevel);
        if (!stone || stone->product_Item_Count == 0) return 0;
        const float seconds = static_cast<float>(stone->product_Time) / static_cast<float>(stone->product_Item_Count);
        // A stone that makes 3 life in 60 seconds needs 20 seconds for each. Five missing life are
        // then 20 / 40 * 5 = 2.5, which is rounded up to 3 cash.
        return static_cast<int>(std::ceil(seconds / kLifeSecondsPerCash * static_cast<float>(shortfall)));
    }
    return static_cast<int>(std::ceil(item->Cash_Price_f * static_cast<float>(shortfall)));
}

void UIRecipeWindow::_OnInitialize(const Values& values) {
    PopupUI::_OnInitialize(values);
    isBackAction = true;
}

void UIRecipeWindow::AddEventListener() {
    Listen(&UIEvent::Event_InputIngreditent, &UIRecipeWindow::OnInputIngreditent);
    // CheckState compares the count that OnInputIngreditent raises, so it is registered second. If
    // it ran first it would see the count from before this ingredient.
    Listen(&UIEvent::Event_InputIngreditent, &UIRecipeWindow::CheckState);
    ListenFor<FishDeliveryRecvPacket>(&UIRecipeWindow::ReciveDeliveryPacket);
    ListenFor<FishOpenDeliveryRecvPacket>(&UIRecipeWindow::ReciveOpenPacket);
    ListenFor<RecipeMaterialBuyWithCashRecvPacket>(&UIRecipeWindow::ReciveBuyItemPacket);
}

void UIRecipeWindow::Open(const Values& values) {
    PopupUI::Open(values);
    MaxAirCount = 0;
    // The recipe id is required and the filter falls back to 0. Both are kept so that BackToSelect
    // can return the player to the same recipe and filter.
    selectRecipe = values.Get<int>(0);
    selectFilter = values.GetOr<int>(1, 0);
    fishRecipeData = Framework::GetTable<FishRecipeTable>()->GetData(selectRecipe);
    if (!fishRecipeData) return;
    const Ref<FishTable> fish = Framework::GetTable<FishTable>();
    for (const auto& group :
         Framework::GetTable<FishRecipeGroupTable>()->getDataToList(fishRecipeData->Recipe_Group_ID)) {
        const Ref<Fish_Data> row = fish->GetData(group->FishID);
        // Keeps the highest air need in the recipe's group, so that the later check covers
        // whichever of its fish is called. Fish needing 2, 5 and 3 give 5; a group without rows
        // leaves 0.
        if (row && row->environment_Air >= MaxAirCount) MaxAirCount = row->environment_Air;
    }
    centerImage->SetSprite(GUI::GetIconSprite(fishRecipeData->IconID));
    centerObjText->SetText(LocalString::Get(fishRecipeData->Local_String));
    if (CenterEffect) CenterEffect->SetActive(false);
    if (iconSpriteParents) {
        // Removes an icon copy still hanging under this parent, which Find looks up by its exact
        // name. It goes at once, so it is not drawn beside the new content.
        if (const Handle<Node> leftover = iconSpriteParents->Find("icon_Sprite(Clone)")) leftover->DestroyImmediate();
    }
    ReflashUICashText();
    SetIngredient();
    btnInputMaterial->GetNode()->SetActive(true);
    btnConfirm->GetNode()->SetActive(false);

    isCreateFish = UserHouse()->user_FishDeliveryData->fishID > 0;
    const int permitted =
        Framework::GetTable<FishDecoPoint_Table>()->GetFishPermitCount(selectRecipe, UserAccount()->userDecoPoint);
    // Reaching the limit already blocks: with 3 permitted, a player who owns 3 fish of this recipe
    // cannot call a fourth.
    isPermitOver = UserHouse()->GetFishCountBySameRecipe(selectRecipe) >= permitted;
    const bool blocked = isCreateFish || isPermitOver;
    // Both buttons get the same cover, since either reason, a fish already on its way or a full
    // permit, stops putting in as well as confirming. The click handlers test the two flags again
    // to choose the notice.
    btnConfirmDisableObject->SetActive(blocked);
    btnInputMaterialDisableObject->SetActive(blocked);
}

// Puts the window back to nothing inserted and works out the shortfall afresh from what the player
// owns now. It clears the count, the price, the shopping list and the air warning together, so it
// also serves after a purchase and after a cancel.
void UIRecipeWindow::SetIngredient() {
    inputIngredient = true;
    notEnoughtItems.clear();
    needCash = 0;
    if (enoughtEffect) enoughtEffect->SetActive(false);
    inputIngredientCount = 0;
    buyItemTable.clear();
    // The ids and amounts are parallel lists, and the shorter one sets how many ingredients are
    // shown, so neither is read past its end.
    const size_t ingredients = std::min(fishRecipeData->ItemIdList.size(), fishRecipeData->ItemCountList.size());
    bool allThere = true;
    for (size_t i = 0; i < itemgroup.size() && i < insertItemgroup.size(); ++i) {
        // The ring that holds an insert slot goes with it.
        const Handle<Node> ring = insertItemgroup[i]->GetNode()->Parent();
        if (ring) ring->SetActive(i < ingredients);
        if (i >= ingredients) {
            itemgroup[i]->GetNode()->SetActive(false);
            insertItemgroup[i]->GetNode()->SetActive(false);
            continue;
        }
        const int itemID = fishRecipeData->ItemIdList[i];
        const int amount = fishRecipeData->ItemCountList[i];
        itemgroup[i]->GetNode()->SetActive(true);
        itemgroup[i]->Initialize(itemID, amount, insertItemgroup[i]->GetNode());
        insertItemgroup[i]->Initialize(itemID);
        // The insert slot is prepared here but stays hidden until OnInputIngreditent shows it for
        // this item.
        insertItemgroup[i]->GetNode()->SetActive(false);
        if (HasIngredient(itemID, amount)) continue;
        allThere = false;
        const int shortfall = amount - OwnedIngredient(itemID);
        const Ref<Items_Data> item = ItemRow(itemID);
        // Without an item row the id itself stands in for the name, so the shortfall still appears
        // in the purchase message.
        notEnoughtItems.push_back(item ? LocalString::Get(item->nameCode) : std::to_string(itemID));
        buyItemTable[static_cast<int16_t>(itemID)] = shortfall;
        // Rounding happens once per ingredient and not on the total: two shortfalls worth 1.25
        // each cost 2 + 2 = 4 cash, not 3.
        needCash += PriceOfShortfall(itemID, shortfall);
    }
    // Rearms the air warning of OnClickComfirmDelivery, which lets a click through once this is
    // above 0.
    OverCanvasDepth = 0;
    if (allThere) inputIngredient = false;
    makeButtonText->SetText(LocalString::Get("UiPopUpRecipeFishCreate"));
    // Recipes opened from the event filter offer no purchase. For the others the button stays but
    // is covered while nothing is lacking.
    btnCash->GetNode()->SetActive(selectFilter != kEventFilter);
    btnCashDisableCover->SetActive(notEnoughtItems.empty());
}

// Switching off first matters: activating a node that is already active changes nothing, so a
// second ingredient would not play the effect again.
void UIRecipeWindow::RestartEffect(const Handle<Node>& effect) {
    if (!effect) return;
    effect->SetActive(false);
    effect->SetActive(true);
}

// Counts one ingredient as put in and shows its insert slot. It is reached from the event bus and
// directly from OnClickBtnInputMaterial, so each ingredient must come through here once, or the
// count no longer matches the recipe.
void UIRecipeWindow::OnInputIngreditent(int itemID) {
    for (size_t i = 0; i < itemgroup.size(); ++i) {
        if (itemgroup[i]->ingredientID != itemID) continue;
        if (i < insertItemgroup.size()) insertItemgroup[i]->GetNode()->SetActive(true);
        break;
    }
    if (CenterAni) CenterAni->SetTrigger("BubbleOn");
    ++inputIngredientCount;
    RestartEffect(enoughtEffect);
    if (CenterEffect && !CenterEffect->IsActiveSelf()) CenterEffect->SetActive(true);
    if (inputIngredientCount != std::ssize(fishRecipeData->ItemIdList)) return;
    // All ingredients are in, yet the cover stays if a fish is on its way or the permit is full.
    btnConfirmDisableObject->SetActive(isCreateFish || isPermitOver);
    Tweens::Scale(btnConfirm->GetNode(), Vector3(1.2f), 0.1f)
        .SetEase(Curve::Parse("OutQuad"))
        .SetLoops(2, LoopType::Yoyo);
}

// Counts ingredients owned in the full amount, not single items: owning 4 of 5 pieces of one
// ingredient adds nothing.
int UIRecipeWindow::GetEnoughMaterialCnt() const {
    int enough = 0;
    for (size_t i = 0; i < fishRecipeData->ItemIdList.size() && i < fishRecipeData->ItemCountList.size(); ++i) {
        if (HasIngredient(fishRecipeData->ItemIdList[i], fishRecipeData->ItemCountList[i])) ++enough;
    }
    return enough;
}

void UIRecipeWindow::CheckState(int itemID) {
    // Compares with what the player can put in, not with the whole recipe. With two of three
    // ingredients owned, the confirm button appears after the second, and OnClickConfirm then
    // answers with the notice about missing items.
    if (inputIngredientCount >= GetEnoughMaterialCnt()) ShowConfirmButton();
}

void UIRecipeWindow::ShowConfirmButton() {
    btnInputMaterial->GetNode()->SetActive(false);
    btnConfirm->GetNode()->SetActive(true);
}

void UIRecipeWindow::Notice(const std::string& key, bool onCanvas) {
    // Without a canvas the parent stays null even when onCanvas is asked for.
    const Handle<Node> parent = onCanvas && canvas ? canvas->GetNode() : nullptr;
    UIBus()->Send_Event_TextNoti(parent, kNoticePosition, LocalString::Get(key), kNoticeSize);
}

void UIRecipeWindow::NoticePermitFull() {
    Notice("AlertPopupRecipeFishPermitFull");
    const int owned = UserHouse()->GetFishCountBySameRecipe(selectRecipe);
    const int next = Framework::GetTable<FishDecoPoint_Table>()->GetNextDecoPoint(selectRecipe, owned);
    // A further threshold still out of reach means that more decoration points can raise the
    // limit, so the first notice is enough. With 300 points and the next threshold at 500 it stops
    // here; with no next threshold the second notice follows.
    if (next > 0 && UserAccount()->userDecoPoint < next) return;
    Notice("UIPopupDecorationItemMaxDesc");
}

// Puts in every ingredient owned in full and skips the rest, then offers the confirm button even
// if some are lacking. ReciveBuyItemPacket calls it too, as if the player had pressed the button.
void UIRecipeWindow::OnClickBtnInputMaterial() {
    if (isCreateFish) return Notice("AlertMessageAlreadyCreateRecipeNowDesc");
    if (isPermitOver) return NoticePermitFull();
    for (size_t i = 0; i < fishRecipeData->ItemIdList.size() && i < fishRecipeData->ItemCountList.size(); ++i) {
        const int itemID = fishRecipeData->ItemIdList[i];
        if (!HasIngredient(itemID, fishRecipeData->ItemCountList[i])) continue;
        const auto found =
            std::ranges::find_if(itemgroup, [itemID](const auto& object) { return object->ingredientID == itemID; });
        // A hidden source slot means that its ingredient is already in. Skipping it keeps a mix of
        // single inserts and this button from counting one ingredient twice.
        if (found == itemgroup.end() || !(*found)->GetNode()->IsActiveSelf()) continue;
        (*found)->GetNode()->SetActive(false);
        OnInputIngreditent(itemID);
    }
    // OnInputIngreditent was called directly and not through the bus, so CheckState has not run
    // and the buttons are swapped here.
    ShowConfirmButton();
}

void UIRecipeWindow::OnClickConfirm() {
    if (isCreateFish) return Notice("AlertMessageAlreadyCreateRecipeNowDesc");
    if (isPermitOver) return NoticePermitFull();
    // Only a full count goes on to the air check. The reasons that block the recipe come first, so
    // the player hears of those before any missing item.
    if (inputIngredientCount == std::ssize(fishRecipeData->ItemIdList)) return CheckAirCount(false);
    Notice("AlertPopupNotEnoughItem", true);
}

// Sends the request at once if the air suffices for the neediest fish of the group; otherwise it
// asks first. The player may still confirm with too little air, follow one of two links to get
// more, or go back to the recipe selection.
void UIRecipeWindow::CheckAirCount(bool useCash) {
    const auto accounts = UserAccountSys();
    // Without the account system the test is made by hand: 5 air against a need of 5 leaves 0 and
    // passes.
    if (accounts ? accounts->CanMakeOrExpolateFish(MaxAirCount) : UserAccount()->userAir() - MaxAirCount >= 0) {
        if (const auto marks = NotiPointSystem::Get()) {
            if (marks->IsOnNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish)) {
                marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish, false);
                marks->NotiPointSystemEvent()->Send_NotiRedPoint();
            }
            marks->SetNotiNewPoint(Define_UI::eNotiNewPoint::NewRecipe, false);
            marks->NotiPointSystemEvent()->Send_NotiNewPoint();
        }
        ReqDeliveryFish(true, useCash);
        return;
    }
    const Handle<SystemPopupManager> popups = SystemPopupManager::Inst();
    if (!popups) return ReqDeliveryFish(true, useCash);
    const std::string air = LocalString::Get("UiCommonAir");
    const Handle<UISystemPopup> popup = popups->ShowSystemPopupUI(
        UISystemPopup::PopupType::TwoButton, LocalString::Get("UIPopupNotEnoughPriceTitle", air),
        LocalString::Get("AlertPopupFishRecipeFullFishMove"), LocalString::Get("UiCommonOk"));
    // The line over the two links; the box's item text shows only under an item icon.
    popup->SetExtraDescText(LocalString::Get("UIPopupLinkDesc", air));
    // The three lists are matched by position: the first icon, text and handler form the nature
    // link, the second ones the other link.
    popup->SetNaviButtonAction({kNatureIcon, kEtcIcon},
                               {LocalString::Get("UiPopupDescToNature"), LocalString::Get("UiPopupDescToEtc")},
                               {{this, &UIRecipeWindow::NavigateToNature}, {this, &UIRecipeWindow::NavigateToEtc}});
    popup->SetButtonText({LocalString::Get("UIPopupRecipeButtonSummon"), "", "", LocalString::Get("UiCommonCancel")});
    // The button is pressed long after this method has returned, so useCash is captured by value;
    // a reference would dangle.
    popup->SetOnClickButtonAction({this, [this, useCash](UISystemPopup::ButtonType button) {
                                       if (button == UISystemPopup::ButtonType::Confirm) {
                                           ReqDeliveryFish(true, useCash);
                                       } else if (button == UISystemPopup::ButtonType::Close) {
                                           BackToSelect();
                                       }
                                   }});
}

void UIRecipeWindow::NavigateToNature() {
    // Hide is handed over as a callback and not called here, so NavigateToNatureUpgrade decides
    // when this window closes.
    NavigateToNatureUpgrade({this, [this] { Hide(); }});
}

void UIRecipeWindow::NavigateToEtc() {
    // The bots' window comes up once this one has faded out, not over it.
    AddHidePopupAction({this, [](Handle<PopupUI>) { ShowWindow("UIETCManageWindow"); }});
    Hide();
}

// Closes without waiting for the server's reply when close is set.
void UIRecipeWindow::ReqDeliveryFish(bool close, bool useCash) {
    if (const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>()) {
        creation->ReqDeliveryFish(selectRecipe, useCash);
    }
    if (close) Hide();
}

void UIRecipeWindow::OnClickBuyItem() {
    if (notEnoughtItems.empty()) return Notice("AlertDescEnoughItem", true);
    // The message takes six names every time, so unused places stay empty strings. Two missing
    // items fill the first two places in brackets, the second with a leading space. Names beyond
    // the sixth are left out of the text but still count in the price and the order.
    std::vector<std::string> names(kNamedShortfalls);
    for (size_t i = 0; i < notEnoughtItems.size() && i < names.size(); ++i) {
        names[i] = (i == 0 ? std::string() : std::string(" ")) + "[" + notEnoughtItems[i] + "]";
    }
    const std::string message =
        LocalString::Get("UiPopupNotEnoughItemBuyCash", names[0], names[1], names[2], names[3], names[4], names[5]);
    const bool enough = UserAccount()->GetAssetCount(eItemType::NerovaCash) >= needCash;
    const std::string price =
        std::string(enough ? "<#FFFFFF>" : "<#ff99bc>") + STD::Thound_Format(needCash) + "</color>";
    const Handle<UIConfirmWindow> confirm = ShowWindow<UIConfirmWindow>({message});
    if (!confirm) return;
    confirm->SetCashItemSetting(LocalString::Get("UiCommonBuy"), price);
    // The cash comparison is made when the box opens and copied into the action, in line with the
    // price colour shown. The shopping list is read from the window only when the button is
    // pressed.
    const Action<> buy{this, [this, enough] {
                           if (!enough) {
                               if (const auto accounts = UserAccountSys()) {
                                   accounts->ShowAssetAlertPopup(eItemType::NerovaCash);
                               } else {
                                   ShowWindow("UINeedCashWindow");
                               }
                               return;
                           }
                           ItemAmounts items;
                           for (const auto& [itemID, count] : buyItemTable) items.emplace_back(itemID, count);
                           QueuePacket<RecipeMaterialBuyWithCashSendPacket>(items);
                       }};
    confirm->SetButtonAction({nullptr, buy, nullptr, UIConfirmWindow::JustClose()});
}

void UIRecipeWindow::ReciveBuyItemPacket(const Ref<RecipeMaterialBuyWithCashRecvPacket>& packet) {
    LogCollectSystem::UseCash(kMaterialShopID);
    ReflashUICashText();
    // The order matters: SetIngredient first sees the bought items, shows the source slots again
    // and clears the count, and only then can the button's handler put everything in. The other
    // way round, the reset would undo the inserts.
    SetIngredient();
    OnClickBtnInputMaterial();
}

void UIRecipeWindow::ReciveOpenPacket(const Ref<FishOpenDeliveryRecvPacket>& packet) {
    Hide();
}

void UIRecipeWindow::OnClickComfirmDelivery() {
    const Handle<UIConfirmWindow> confirm = FindWindow<UIConfirmWindow>();
    if (!confirm) return;
    confirm->SetButtonAction({nullptr, nullptr, nullptr, nullptr});
    // The first click with too little air only changes the text to a warning and raises the depth;
    // the next one passes because the depth is no longer 0. With 3 air and a need of 5 the
    // difference is -2, so the warning comes first.
    if (OverCanvasDepth != 0 || UserAccount()->userAir() - MaxAirCount >= 0) {
        if (const Handle<FishCreationSystem> creation = Framework::GetGameSystem<FishCreationSystem>()) {
            creation->ReqDeliveryFish(selectRecipe, false);
        }
        confirm->Hide();
        Hide();
        return;
    }
    confirm->SetTextOnly(LocalString::Get("AlertPopupFishRecipeFullFish"));
    ++OverCanvasDepth;
}

void UIRecipeWindow::OnClickCancelDelivery() {
    // Besides emptying the slots this sets OverCanvasDepth back to 0, so the next attempt warns
    // about air again.
    SetIngredient();
    ReflashUICashText();
}

void UIRecipeWindow::BackToSelect() {
    // Hide comes first because it switches the main UI and the HUD; the selection window then
    // opens after those changes and is not affected by them midway.
    Hide();
    ShowWindow("UIRecipeSelectWindow", {selectRecipe, selectFilter, selectFilter == kEventFilter});
}

void UIRecipeWindow::OnClickBtnBack() {
    BackToSelect();
}

void UIRecipeWindow::ReflashUICashText() {
    cashText->SetText(STD::Thound_Format(UserAccount()->GetAssetCount(eItemType::NerovaCash)));
}

// Every way of closing the window goes through here, so the summon mark is cleared even if no fish
// was called. After CheckAirCount has cleared it, the test fails and the event is not sent a
// second time.
void UIRecipeWindow::Hide(const Values& values) {
    if (const Handle<GlobalPopupManager> manager = GlobalPopupManager::Inst()) manager->HideMainUI(true);
    UIBus()->Send_HudActiveEvent(true);
    if (const auto marks = NotiPointSystem::Get();
        marks && marks->IsOnNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish)) {
        marks->SetNotiRedPoint(Define_UI::eNotiRedPoint::SummonFish, false);
        marks->NotiPointSystemEvent()->Send_NotiRedPoint();
    }
    PopupUI::Hide(values);
}

}  // namespace Game
