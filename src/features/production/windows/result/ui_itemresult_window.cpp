/*
 * Shows a batch of rewards one page at a time, with a row of dots for the position. Open turns the
 * reward map into pages grouped by kind, lays out the dots and calls ShowPage, which fills the
 * window and works out which kind comes next. The current page is a kind plus an index within it,
 * while a second index counts across all kinds and drives the dots, so the two must move together.
 * A click moves on to the next page, and on the last page the same button closes the window. When
 * a recipe's pieces are complete, the click leaves for the recipe window instead and hands it the
 * position from which Open can resume the sequence.
 */
#include "features/production/windows/result/ui_itemresult_window.h"

#include <cmath>

#include "data/player/user_house_model.h"
#include "data/tables/items_table.h"
#include "data/tables/skin_theme_table.h"
#include "data/util/gui.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/systems/tutorial_system.h"
#include "mainscreen/info/ui_info_popup_window.h"
#include "mainscreen/info_popup_category.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr int kPageSound = 10003;
// The pages follow this order, not that of the enum or the map. Page counts, dots and resumed
// positions are all worked out by walking it, so a kind that is not listed here would be converted
// but never shown.
constexpr eItemResult kPageOrder[] = {eItemResult::Item, eItemResult::RecipePiece, eItemResult::Skin, eItemResult::Fish,
                                      eItemResult::Deco};

}  // namespace

NEROVA_DESCRIBE(UIItemresultWindow,
                FIELDS(CloseButton, NextButtonObject, pieceObject, pieceGageObject, pieceGageBg, pieceGage, pieceIcon,
                       itemIconObject, itemICon, unLockSceneNode, newMark, titleText, itemNameText, itemCount,
                       MaxPieceParticle, selectNaviDot, NaviDotParents, GageSpeed),
                METHODS(OnClickNext, OnClickEndNext, OnClickItemInfo));
NEROVA_COMPONENT(UIItemresultWindow);

// A type without a title of its own gives an empty key, and Open then blanks the title without
// looking up a text.
std::string UIItemresultWindow::TitleKey(eResultOpenType type) {
    switch (type) {
        case eResultOpenType::Adventure:
            return "UiPopupExpeditionResultTitle";
        case eResultOpenType::Quest:
            return "UiPopupQuestResultTitle";
        case eResultOpenType::Attendance_Daily:
            return "UiPopUpGetDayRewardTitle";
        case eResultOpenType::Attendance_Continuous:
            return "UiPopUpGetContinuousRewardTitle";
        case eResultOpenType::Achievement:
            return "UiPopupAchievementResultTitle";
        case eResultOpenType::ExpandReward:
            return "UiPopupExpandReward";
        case eResultOpenType::Coupon:
            return "UiPopupCouponResultTitle";
        case eResultOpenType::FixedCharge_Daily:
            return "UIPopupSubscriptionRewardTitle";
        case eResultOpenType::FixedCharge_Reward:
            return "UIPopupSubscriptionNowRewardTitle";
        case eResultOpenType::GiftBox_Reward:
            return "UIPopupPurifyRegenerationStoneRewardTitle";
        case eResultOpenType::Pollution_Reward:
            return "UIPopupPurifyRewardTitle";
        case eResultOpenType::BillingTrigger:
            return "UIShopAllBuyState";
        case eResultOpenType::EventPassReward:
            return "UIEventpassReward";
        default:
            return {};
    }
}

void UIItemresultWindow::Open(const Values& values) {
    MaxPieceParticle->SetActive(false);
    // Leaving for the recipe window turns the animator off, so a window that opens again has to
    // turn it back on.
    if (popupAnimator) popupAnimator->SetEnabled(true);
    PopupUI::Open(values);
    const auto tutorials = TutorialSystem::Get();
    const bool isTutorial = tutorials && tutorials->IsPlayingTutorial();
    if (canvas && !isTutorial) canvas->SetSortingOrder(canvas->SortingOrder() + 1);
    // The first two values are the reward map and the reason. The third is optional: a pair as
    // OpenRecipeWindow builds it, of which only the second number, the page across all kinds, is
    // read here.
    if (values.Count() < 2 || !values.Has(0) || !values.Has(1)) return;

    senditemData = values.Get<Ref<RewardMap>>(0);
    if (!senditemData) return;
    // A copy is converted, and senditemData keeps the map as it was sent, since OpenRecipeWindow
    // passes it on.
    RewardMap rewards = *senditemData;
    Convert(rewards);
    openType = values.Get<eResultOpenType>(1);
    isMax = false;
    m_RecipeWindowQueued = false;
    // The last page of an earlier showing left the button bound to OnClickEndNext. It is bound
    // anew before ShowPage, which may switch it again at once if there is a single page.
    CloseButton->onClick.Clear();
    CloseButton->onClick.Add(this, &UIItemresultWindow::OnClickNext);
    currIndex = 0;
    currNaviIndex = 0;

    InstantiateCount = 0;
    for (const eItemResult kind : kPageOrder) InstantiateCount += PagesOf(kind);
    // Both are set alike, or ShowPage would take the difference for a change of kind. KindAfter
    // reads the pages, so Convert has to run first.
    currItemResult = nextItemResult = KindAfter(eItemResult::None);

    const auto position = values.Count() > 2 ? values[2].TryGet<std::pair<int, int>>() : std::nullopt;
    if (position) {
        currNaviIndex = position->second;
        int before = 0;
        // Turns the page across all kinds back into a kind and an index. With 2 items and 3 recipe
        // pieces, page 3 is not among the items, which cover 0 and 1; before becomes 2, 3 is less
        // than 5, and the page is recipe piece 1.
        for (const eItemResult kind : kPageOrder) {
            if (PagesOf(kind) == 0) continue;
            if (currNaviIndex < before + PagesOf(kind)) {
                // The next kind too, or the page would fall back to the first kind's.
                currItemResult = nextItemResult = kind;
                currIndex = currNaviIndex - before;
                break;
            }
            before += PagesOf(kind);
        }
        // The follow-up of whoever opened the first part of the sequence waits for its end.
        if (m_FollowUp) hideAction.Add(this, [this](Handle<PopupUI> popup) { std::exchange(m_FollowUp, {})(popup); });
    } else {
        // A fresh sequence drops whatever an earlier one left waiting.
        m_FollowUp.Clear();
    }

    LayOutDots();
    const std::string title = TitleKey(openType);
    titleText->SetText(title.empty() ? std::string() : LocalString::Get(title));
    ShowPage();
    PlaySound(kPageSound);
}

// Makes one page for each id. An id without a table row still gets its page, with its count but no
// name or icon, so the number of pages always equals the number of rewards.
void UIItemresultWindow::Convert(RewardMap& rewards) {
    itemData.clear();
    const Ref<User_HouseModel> house = UserHouse();
    for (const auto& [key, entries] : rewards.byKind) {
        const auto kind = static_cast<eItemResult>(key);
        for (const auto& [id, count] : entries) {
            ItemResultData page{.tid = id, .count = static_cast<float>(count)};
            switch (kind) {
                case eItemResult::Item:
                    if (const auto item = Framework::GetTable<Items_Table>()->GetData(id)) {
                        page.itemName = LocalString::Get(item->nameCode);
                        // The storage count already includes this reward, so it is taken off to
                        // see what was there before. Holding 3 after being given 3 leaves 0, and
                        // the item is new; holding 5 leaves 2, and it is not. Other item types are
                        // never marked new here.
                        page.iconSprite = GUI::GetIconSprite(item->iconID);
                        page.isNewItem =
                            item->itemType == eItemType::Item && house->Get_Storage_Item_TIDCount(id) - count < 1;
                    }
                    break;
                case eItemResult::RecipePiece:
                    if (const auto recipe = Framework::GetTable<FishRecipeTable>()->GetData(id)) {
                        page.itemName = LocalString::Get(recipe->Local_String);
                        page.iconSprite = GUI::GetIconSprite(recipe->IconID);
                        // The number of pieces the recipe needs, which ShowRecipePiece uses as the
                        // full length of the gauge.
                        page.itemMaxCount = static_cast<float>(recipe->pieceCount);
                        page.isNewItem = house->getRecipeCount(id) - count < 1;
                    }
                    break;
                case eItemResult::Skin:
                    if (const auto skin = Framework::GetTable<SkinTheme_Table>()->GetData(id)) {
                        page.itemName = LocalString::Get(skin->skin_theme_name);
                        page.iconSprite = GUI::GetIconSprite(skin->resource_icon_ID);
                        page.isNewItem = true;
                    }
                    break;
                case eItemResult::Fish:
                    if (const auto fish = Framework::GetTable<FishTable>()->GetData(id)) {
                        page.itemName = LocalString::Get(fish->nameCode);
                        page.iconSprite = GUI::GetIconSprite(fish->iconID);
                    }
                    break;
                case eItemResult::Deco:
                    if (const auto deco = Framework::GetTable<Building_Table>()->GetDecoData(id)) {
                        page.itemName = LocalString::Get(deco->nameCode);
                        page.iconSprite = GUI::GetIconSprite(deco->iconID);
                    }
                    break;
                default:
                    break;
            }
            itemData[kind].push_back(std::move(page));
        }
    }
}

// Looks the kind up with find, so asking about a kind without rewards gives 0 and adds no empty
// entry.
int UIItemresultWindow::PagesOf(eItemResult kind) const {
    const auto found = itemData.find(kind);
    return found == itemData.end() ? 0 : static_cast<int>(found->second.size());
}

// Finds the next kind that has pages. With items and fish only, None gives Item, Item gives Fish
// and Fish gives None, which means the end. Any kind passed in other than None has to be in
// kPageOrder.
eItemResult UIItemresultWindow::KindAfter(eItemResult kind) const {
    const auto* const start =
        kind == eItemResult::None ? std::begin(kPageOrder) : std::ranges::find(kPageOrder, kind) + 1;
    for (const auto* next = start; next != std::end(kPageOrder); ++next) {
        if (PagesOf(*next) > 0) return *next;
    }
    return eItemResult::None;
}

// Matches the dots to the number of pages, reusing those under the parent. InstantiateCount and
// currNaviIndex must be set before.
void UIItemresultWindow::LayOutDots() {
    m_Dots = NaviDotParents->Children();
    const int surplus = static_cast<int>(m_Dots.size()) - InstantiateCount;
    for (int i = 0; i < surplus; ++i) {
        m_Dots[i]->SetActive(false);
        m_Dots[i]->Destroy();
    }
    // Seven dots for 4 pages lose their first 3. They leave the list as well, so that a dot's
    // place in it stays equal to its page number.
    if (surplus > 0) m_Dots.erase(m_Dots.begin(), m_Dots.begin() + surplus);
    while (std::ssize(m_Dots) < InstantiateCount) {
        const Handle<Node> dot = Instantiate(selectNaviDot, NaviDotParents);
        dot->SetLocalScale(Vector3(1));
        dot->SetActive(true);
        m_Dots.push_back(dot);
    }
    // Reused dots still carry the mark of an earlier showing, so every one is set and not just the
    // current one.
    for (int page = 0; page < InstantiateCount; ++page) MarkDot(page, page == currNaviIndex);
}

// A dot's first child is its highlight. Pages out of range and dots without a child are passed
// over.
void UIItemresultWindow::MarkDot(int page, bool isCurrent) {
    if (page < 0 || page >= std::ssize(m_Dots) || !m_Dots[page]) return;
    if (m_Dots[page]->ChildCount() > 0) m_Dots[page]->GetChild(0)->SetActive(isCurrent);
}

// Shows the page that currIndex points at, in the kind the previous page chose as next, and then
// chooses the kind for the page after it.
void UIItemresultWindow::ShowPage() {
    if (popupAnimator) popupAnimator->SetTrigger("Show");
    if (nextItemResult != currItemResult) {
        currItemResult = nextItemResult;
        // OnClickNext has already raised the index past the end of the old kind. After the second
        // of 2 items it stands at 2, and a following fish page needs 0.
        currIndex = 0;
    }
    // FillGauge hides this object when a recipe is full, so it is shown again for each page of
    // pieces.
    pieceObject->SetActive(currItemResult == eItemResult::RecipePiece);
    unLockSceneNode->SetActive(currItemResult == eItemResult::Skin);
    const auto found = itemData.find(currItemResult);
    if (found == itemData.end()) return;
    const ItemResultData& page = found->second.at(currIndex);
    const bool isLastOfKind = currIndex + 1 >= std::ssize(found->second);
    nextItemResult = isLastOfKind ? KindAfter(currItemResult) : currItemResult;

    switch (currItemResult) {
        case eItemResult::RecipePiece:
            ShowRecipePiece(page);
            break;
        case eItemResult::Item:
            itemCount->SetText(STD::Thound_Format(std::llround(page.count)));
            break;
        default:
            itemCount->SetText("");
            break;
    }
    const bool isPiece = currItemResult == eItemResult::RecipePiece;
    itemIconObject->SetActive(!isPiece);
    pieceGageObject->SetActive(isPiece);
    pieceIcon->SetSprite(page.iconSprite);
    itemICon->SetSprite(page.iconSprite);
    itemNameText->SetText(page.itemName);
    newMark->SetActive(page.isNewItem);
    NextButtonObject->SetActive(nextItemResult != eItemResult::None);
    MarkDot(currNaviIndex, true);
    // No further page is left, so the button now closes the window instead of moving on.
    if (nextItemResult == eItemResult::None) {
        CloseButton->onClick.Clear();
        CloseButton->onClick.Add(this, &UIItemresultWindow::OnClickEndNext);
    }
}

// The pieces held already include this reward. Holding 12 after being given 5, with 10 needed, the
// gauge starts at 7 of 10 and the recipe counts as full. A need of 0 gives an empty gauge and
// never a full recipe.
void UIItemresultWindow::ShowRecipePiece(const ItemResultData& page) {
    const float held = static_cast<float>(UserHouse()->getRecipeCount(page.tid));
    const float before = std::trunc(held - page.count);
    const float needed = page.itemMaxCount;
    // Both click handlers read this to decide whether to leave for the recipe window.
    isMax = needed > 0 && held / needed >= 1;
    itemCount->SetText(STD::Format("{0} / {1}", static_cast<int>(before), static_cast<int>(needed)));
    pieceGage->SetFillAmount(needed > 0 ? before / needed : 0);
    // A gauge still filling from an earlier page would write to the same texts and image, so it is
    // stopped first.
    StopRoutine(thisCo);
    thisCo = StartRoutine(FillGauge(before, held, needed));
}

// Fills the gauge by GageSpeed pieces a second, which must be above 0 or the loop would never
// reach the held count. From 7 towards 12 with 10 needed and a speed of 5, it stops after about
// 0.6 seconds, on reaching 10.
Routine UIItemresultWindow::FillGauge(float start, float held, float needed) {
    float value = start;
    while (value < held) {
        value += Time::DeltaTime() * GageSpeed;
        const float fill = needed > 0 ? value / needed : 1;
        pieceGage->SetFillAmount(fill);
        // Stops before the text is written, so the running count does not pass the number needed.
        if (fill >= 1) break;
        itemCount->SetText(STD::Format("{0} / {1}", static_cast<int>(value), static_cast<int>(needed)));
        co_await EndOfFrame();
    }
    if (isMax) pieceObject->SetActive(false);
    // The loop ends a little past its goal or breaks off early, so the exact numbers are written
    // once more.
    pieceGage->SetFillAmount(needed > 0 ? held / needed : 1);
    itemCount->SetText(STD::Format("{0} / {1}", static_cast<int>(held), static_cast<int>(needed)));
    if (isMax) {
        itemCount->SetText(LocalString::Get("Max"));
        MaxPieceParticle->SetActive(true);
    }
}

// Gives the id of the current page whatever its kind. The callers get here only with isMax set,
// which happens on a page of recipe pieces.
int UIItemresultWindow::PageRecipeID() const {
    const auto found = itemData.find(currItemResult);
    return found == itemData.end() ? 0 : found->second.at(currIndex).tid;
}

void UIItemresultWindow::OnClickNext() {
    if (isMax) {
        if (popupAnimator) popupAnimator->SetEnabled(false);
        // The recipe window is opened by an action that runs on hiding, so it has to be added
        // before Hide. The indexes are not advanced here; the position handed over already points
        // at the next page.
        OpenRecipeWindow(true);
        Hide();
        return;
    }
    PlaySound(kPageSound);
    // The old dot is cleared while currNaviIndex still points at it; ShowPage marks the new one.
    MarkDot(currNaviIndex, false);
    ++currIndex;
    ++currNaviIndex;
    ShowPage();
}

void UIItemresultWindow::OnClickEndNext() {
    if (isMax) {
        if (popupAnimator) popupAnimator->SetEnabled(false);
        // No page is left to come back to, so the recipe window gets an empty position. As in
        // OnClickNext, this comes before the closing.
        OpenRecipeWindow(false);
    }
    OnClickBtnClose();
    const auto tutorials = TutorialSystem::Get();
    if (tutorials && tutorials->IsPlayingTutorial() && tutorials->MyEvent()) {
        tutorials->MyEvent()->Send_Event_TutorialClickUI();
    }
}

void UIItemresultWindow::OpenRecipeWindow(bool withPosition) {
    // Further clicks before the window is gone would add the action again and open the recipe
    // window twice. Open resets the flag.
    if (m_RecipeWindowQueued) return;
    m_RecipeWindowQueued = true;
    const int recipeID = PageRecipeID();
    // Points at the page after this one: index 1 in its kind and page 3 overall give the pair 2
    // and 4. ShowPage makes up for an index past the end of its kind, and Open works out the index
    // anew from the second number.
    const Value position = withPosition ? Value(std::pair(currIndex + 1, currNaviIndex + 1)) : Value();
    if (withPosition) {
        // The opener's follow-up would run between the two parts; it waits until the resumed window closes. A later
        // detour finds it still waiting, and what the window holds then is only the call that would run it.
        auto pending = std::exchange(hideAction, {});
        if (!m_FollowUp) m_FollowUp = std::move(pending);
        if (const auto manager = GlobalPopupManager::Inst()) {
            // The popup manager's own handler went along with the actions moved away. It has to
            // hear of this hiding, not only of the last one, so it goes back to hideAction and out
            // of the follow-up, where it would run a second time.
            m_FollowUp.Remove(manager, &PopupManager::OnHidePopup);
            hideAction.Add(manager, &PopupManager::OnHidePopup);
        }
    }
    // The values are captured as copies, since a new Open may change the members.
    hideAction.Add(this, [recipeID, position, rewards = senditemData, type = openType](Handle<PopupUI>) {
        ShowWindow("UIGettingRecipeWindow", {recipeID, position, rewards, type});
    });
}

// Opens the info popup for the reward on the page. Skins have none, and plain items keep the
// category set at the start.
void UIItemresultWindow::OnClickItemInfo() {
    InfoPopupCategory category = InfoPopupCategory::Info_Item;
    switch (currItemResult) {
        case eItemResult::Skin:
            return;
        case eItemResult::RecipePiece:
            category = InfoPopupCategory::Info_Recipe;
            break;
        case eItemResult::Fish:
            category = InfoPopupCategory::Info_Fish;
            break;
        // A decoration's page gives the decoration's own category, so that the popup has something to show.
        case eItemResult::Deco:
            category = InfoPopupCategory::Info_Deco;
            break;
        default:
            break;
    }
    const auto found = itemData.find(currItemResult);
    if (found == itemData.end()) return;
    const ItemResultData& page = found->second.at(currIndex);
    // The count is set after the popup is shown, and only if the window that comes back is of the
    // expected type.
    if (const auto info = ShowWindow("UIInfoPopupWindow", {category, page.tid, 0}).As<UIInfoPopupWindow>()) {
        info->SetItemCount(std::lround(page.count));
    }
}

void UIItemresultWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    // FillGauge may have turned the particles on for a full recipe, and they should not outlast
    // the page.
    MaxPieceParticle->SetActive(false);
}

}  // namespace Game
