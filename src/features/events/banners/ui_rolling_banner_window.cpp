/*
 * Runs a strip of pooled cells in which index 1 is the banner shown and its neighbours wait on
 * either side. UpdateUI builds the strip and the dots, then ScrollTimer waits and starts Scroll,
 * which slides by one width, swaps one end cell and starts the timer again. The arrows enter the
 * same path through OnClickMoveDirection. Cells and dots belong to TemplatePool, so they go back
 * through ReturnAll before a rebuild and on hiding. The single banner window shares only the tap
 * handling in FireBanner.
 */
#include "features/events/banners/ui_rolling_banner_window.h"

#include "bootstrap/content/cdn_manager_system.h"
#include "data/account/user_account_system.h"
#include "features/events/banners/banner_delegate_manager.h"
#include "field/entities/models/environment_model.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/template_pool.h"
#include "platform/core/time.h"
#include "platform/device/preferences.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/widgets/controls/nrvw_button.h"
#include "ui/widgets/controls/nrvw_toggle.h"

namespace Game {
namespace {

constexpr int kPoolSize = 10;
constexpr int kWindowOrder = 200;
// Canvas units per second: a banner 600 wide slides past in about 0.12 seconds.
constexpr float kSlideSpeed = 5000;

// The % operator keeps the sign of the index, hence the second step: Wrap(-1, 4) goes from -1 to
// 3, and Wrap(4, 4) gives 0. The count must not be 0.
int Wrap(int index, int count) {
    return ((index % count) + count) % count;
}

void FireBanner(const Ref<BannerJsonData>& banner, bool isHidingFirst, const Handle<PopupUI>& window) {
    const auto banners = BannerDelegateManager::Get();
    if (!banners) return;
    const Action<> action =
        banners->FireBannerAction(banner->type, CDNManagerSystem::MsgFromNationCode(banner), banner->click_move);
    // Tested before hiding, so a banner that leads nowhere leaves its window open.
    if (!action) return;
    if (isHidingFirst && window) window->Hide();
    action();
}

// A pooled node can still carry the transform of its last use, so all of it is reset under the new
// parent.
void Place(const Handle<Node>& node, const Handle<Node>& parent) {
    node->SetParent(parent, false);
    node->SetLocalPosition(Vector3(0));
    node->SetLocalScale(Vector3(1));
    node->SetLocalRotation(Quaternion());
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// A banner of the strip, and a dot

NEROVA_DESCRIBE(RollingBannerItem, FIELDS(bg_sprite), METHODS(OnClickButtonAction));
NEROVA_COMPONENT(RollingBannerItem);

void RollingBannerItem::SetCellContent(const Ref<BannerJsonData>& banner) {
    data = MakeRef<RollingBannerData>();
    data->jsonData = banner;
    if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) {
        cdn->GetCDNImage(bg_sprite, eImageType::BannerImage, banner->seq);
    }
}

void RollingBannerItem::OnClickButtonAction() {
    // The rolling window is not hidden from here; it closes only if the action itself closes it.
    if (!data || !data->jsonData || data->jsonData->type == eBannerType::Nomal) return;
    FireBanner(data->jsonData, false, nullptr);
}

NEROVA_DESCRIBE(RollingBannerNaviItem, FIELDS(toggle));
NEROVA_COMPONENT(RollingBannerNaviItem);

// ---------------------------------------------------------------------------------------------------------------
// The rolling window

NEROVA_DESCRIBE(UIRollingBannerWindow,
                FIELDS(RollingNaviItemParent, bannerTransform, btnclickMask, leftArrow, righttArrow, moreViewButton),
                METHODS(OnClickMoveDirection, OnClickBtnNomoreview));
NEROVA_COMPONENT(UIRollingBannerWindow);

void UIRollingBannerWindow::Open(const Values& values) {
    PopupUI::Open(values);
    // Value 0 is the place and value 1 the banners. One that is not passed keeps its earlier
    // setting.
    if (values.Count() > 0) showLocation = static_cast<eBannerLocation>(values.Get<int>(0));
    if (values.Count() > 1) loginJsonDatas = values.Get<std::vector<Ref<BannerJsonData>>>(1);
    UpdateUI(0);
    SetCanvasOder(kWindowOrder);
}

// Returns null when the pool gives no node. The caller must put the cell at the same end of
// rollingBannerItemDatas as isFirst puts it in the strip, or the two orders part.
Handle<RollingBannerItem> UIRollingBannerWindow::TakeCell(int bannerIndex, bool isFirst) {
    const Handle<Node> node = TemplatePool::Take(rollingBanneriItem, kPoolSize);
    if (!node) return nullptr;
    Place(node, bannerTransform);
    if (isFirst) node->SetAsFirstSibling();
    const auto cell = node->GetComponent<RollingBannerItem>();
    cell->SetCellContent(loginJsonDatas.at(bannerIndex));
    return cell;
}

void UIRollingBannerWindow::ReturnAll() {
    for (const auto& cell : rollingBannerItemDatas) {
        if (cell) TemplatePool::Return(cell->GetNode());
    }
    for (const auto& dot : rollingBannerNaviItems) {
        if (dot) TemplatePool::Return(dot->GetNode());
    }
    // Cleared so that a second call cannot return the same nodes again.
    rollingBannerItemDatas.clear();
    rollingBannerNaviItems.clear();
}

void UIRollingBannerWindow::SetStripX(float x) {
    RectTransform::Of(bannerTransform)->SetAnchoredPosition({x, 0});
}

// Only empties the two lists and returns nothing to the pool, so ReturnAll has to run first if
// they hold cells, as in OnClickBtnNomoreview.
void UIRollingBannerWindow::UpdateUI(int startIndex) {
    const int count = static_cast<int>(loginJsonDatas.size());
    leftArrow->SetActive(count != 1);
    righttArrow->SetActive(count != 1);
    rollingBannerItemDatas.clear();
    rollingBannerNaviItems.clear();
    for (int i = 0; i < count; ++i) {
        // The last pass puts the previous banner in front. Four banners from 0 give 3, 0, 1; two
        // give 1, 0, 1; a single one gives 0, 0. Index 1 is the shown banner each time.
        if (i == count - 1) {
            if (const auto cell = TakeCell(Wrap(startIndex + count - 1, count), true)) {
                rollingBannerItemDatas.insert(rollingBannerItemDatas.begin(), cell);
            }
        }
        if (i < 2) {
            if (const auto cell = TakeCell(Wrap(startIndex + i, count), false)) rollingBannerItemDatas.push_back(cell);
        }
        if (const Handle<Node> node = TemplatePool::Take(rollingNaviItem, kPoolSize)) {
            Place(node, RollingNaviItemParent);
            const auto dot = node->GetComponent<RollingBannerNaviItem>();
            // A dot from the pool may still be on from its last use.
            dot->toggle->SetToggleOn(false);
            rollingBannerNaviItems.push_back(dot);
        }
    }
    // Routines from before the rebuild would go on working with the old index and cells.
    if (scrollCo) scrollCo.Stop();
    if (scrollTimerCo) scrollTimerCo.Stop();
    scrollCo = {};
    scrollTimerCo = {};
    if (rollingBannerNaviItems.empty()) return;

    btnclickMask->SetActive(false);
    currIndex = startIndex;
    isScrolling = false;
    rollingBannerNaviItems.at(currIndex)->toggle->SetToggleOn(true);
    // The cells were only just added, so the layout has to be brought up to date before the width
    // is read. That width sets both the resting position and the length of a slide.
    Canvas::ForceUpdate();
    bannerWidthSize = RectTransform::Of(rollingBannerItemDatas.front()->GetNode())->Width();
    // With cells side by side, the middle of the second lies one and a half widths from the
    // strip's left end: a width of 600 gives -900.
    SetStripX(-1.5f * bannerWidthSize);
    SetNoMoreviewButton(true);
    if (count != 1) StartWaiting();
}

void UIRollingBannerWindow::StartWaiting() {
    scrollTimerCo = StartRoutine(ScrollTimer());
}

// Passing true is only a request: a banner with exposure All never gets the button. It reads
// currIndex, so that has to be set first.
void UIRollingBannerWindow::SetNoMoreviewButton(bool isActive) {
    const bool shows = isActive && !loginJsonDatas.empty() && currIndex < std::ssize(loginJsonDatas) &&
                       loginJsonDatas[currIndex]->exposure != eExposure::All;
    moreViewButton->SetActive(shows);
}

Routine UIRollingBannerWindow::ScrollTimer() {
    float waited = 0;
    // Index 1 is the banner shown, so each banner sets its own waiting time.
    const auto shown = rollingBannerItemDatas.size() > 1 ? rollingBannerItemDatas[1] : nullptr;
    const int term = shown && shown->data ? shown->data->jsonData->rolling_term : 0;
    // The wait ends once the time exceeds the term: with a term of 3 and frames of 0.5 seconds it
    // stops at 3.5. A term of 0 still waits a frame.
    while (waited <= static_cast<float>(term)) {
        waited += Time::DeltaTime();
        co_await NextFrame();
    }
    // Cleared first because OnClickMoveDirection stops whatever this handle holds, which would be
    // this very routine.
    scrollTimerCo = {};
    OnClickMoveDirection(false);
}

// Serves both the arrows and the timer. Calls during a slide are dropped, and the pending wait is
// stopped so that an automatic move does not follow right after a tap.
void UIRollingBannerWindow::OnClickMoveDirection(bool isLeft) {
    if (rollingBannerNaviItems.empty() || isScrolling) return;
    if (scrollTimerCo) scrollTimerCo.Stop();
    scrollTimerCo = {};
    if (scrollCo) scrollCo.Stop();
    scrollCo = StartRoutine(Scroll(isLeft, kSlideSpeed));
}

Routine UIRollingBannerWindow::Scroll(bool isLeft, float speed) {
    // Going left moves the strip to the right, which brings in the cell on the left.
    const float direction = isLeft ? 1.0f : -1.0f;
    isScrolling = true;
    moreViewButton->SetActive(false);
    btnclickMask->SetActive(true);
    const float startX = RectTransform::Of(bannerTransform)->AnchoredPosition().x;
    float x = startX;
    // The last step can go past the full width; the exact position is set once the cells are
    // swapped.
    while (std::abs(x - startX) < bannerWidthSize) {
        co_await NextFrame();
        x += Time::DeltaTime() * direction * speed;
        SetStripX(x);
    }
    const int count = static_cast<int>(loginJsonDatas.size());
    rollingBannerNaviItems.at(currIndex)->toggle->SetToggleOn(false);
    // From banner 0 of four, left leads to 3; from 3, right leads to 0.
    currIndex = Wrap(currIndex + (isLeft ? -1 : 1), count);
    rollingBannerNaviItems.at(currIndex)->toggle->SetToggleOn(true);
    // Needs the new currIndex. Dropping an end cell shifts the rest by one width and the reset
    // below undoes that shift; no frame passes between the two, so no jump is seen.
    BannerItemChange(!isLeft);
    SetStripX(-1.5f * bannerWidthSize);
    scrollCo = {};
    // Comes after the swap, since the timer reads its term from the cell now at index 1.
    StartWaiting();
    isScrolling = false;
    SetNoMoreviewButton(true);
    btnclickMask->SetActive(false);
}

// Moving right from cells 3, 0, 1 of four banners makes currIndex 1: cell 3 goes back to the pool
// and banner 2 joins at the end, giving 0, 1, 2.
void UIRollingBannerWindow::BannerItemChange(bool isRemoveHead) {
    const int count = static_cast<int>(loginJsonDatas.size());
    if (rollingBannerItemDatas.empty()) return;
    const auto gone = isRemoveHead ? rollingBannerItemDatas.front() : rollingBannerItemDatas.back();
    if (isRemoveHead) {
        rollingBannerItemDatas.erase(rollingBannerItemDatas.begin());
    } else {
        rollingBannerItemDatas.pop_back();
    }
    TemplatePool::Return(gone->GetNode());
    const int next = Wrap(currIndex + (isRemoveHead ? 1 : -1), count);
    if (const auto cell = TakeCell(next, !isRemoveHead)) {
        if (isRemoveHead) {
            rollingBannerItemDatas.push_back(cell);
        } else {
            rollingBannerItemDatas.insert(rollingBannerItemDatas.begin(), cell);
        }
    }
}

void UIRollingBannerWindow::OnClickBtnNomoreview() {
    if (rollingBannerNaviItems.empty()) return;
    // A reference into the list, so the seq has to be read before the erase below.
    const auto& banner = loginJsonDatas.at(currIndex);
    Preferences::SetString(CDNManagerSystem::ViewTimeKey(banner->seq), std::to_string(ServerNow()));
    loginJsonDatas.erase(loginJsonDatas.begin() + currIndex);
    if (loginJsonDatas.empty()) return OnClickBtnClose();
    ReturnAll();
    // After the erase the same index holds the next banner. Removing 1 of three shows the old 2;
    // removing the last one starts again at 0.
    UpdateUI(currIndex < std::ssize(loginJsonDatas) ? currIndex : 0);
}

void UIRollingBannerWindow::OnClickBtnClose() {
    PopupUI::OnClickBtnClose();
    // Closing the login banners leads on to the attendance request; Hide does not send it.
    if (showLocation == eBannerLocation::Login) {
        if (const auto accounts = UserAccountSys()) accounts->ReqAttendanceInfo(true);
    }
}

void UIRollingBannerWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    // Both routines use the cells and dots, so they stop before these are returned.
    if (scrollCo) scrollCo.Stop();
    if (scrollTimerCo) scrollTimerCo.Stop();
    ReturnAll();
    if (const auto page = UIFieldRootPageWindow::GetInstance()) {
        if (const auto panel = page->GetUserDataWindow()) panel->CheckRedDot();
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The single banner

NEROVA_DESCRIBE(UIOneBannerWindow, FIELDS(bannerImg, bannerButton));
NEROVA_COMPONENT(UIOneBannerWindow);

void UIOneBannerWindow::Open(const Values& values) {
    PopupUI::Open(values);
    if (values.Count() > 0) bannerData = values.Get<Ref<BannerJsonData>>(0);
    // Without a banner the button gets no new action.
    if (!bannerData) return;
    if (const auto cdn = Framework::GetSystem<CDNManagerSystem>()) {
        cdn->GetCDNImage(bannerImg, eImageType::BannerImage, bannerData->seq);
    }
    // Opening again without a Hide in between would otherwise leave two listeners on the button.
    if (buttonAction) bannerButton->onClick.Remove(buttonAction);
    buttonAction = {this, &UIOneBannerWindow::OnTapBanner};
    bannerButton->onClick.Add(buttonAction);
}

void UIOneBannerWindow::OnTapBanner() {
    if (bannerData) FireBanner(bannerData, true, Handle<PopupUI>(this));
}

void UIOneBannerWindow::Hide(const Values& values) {
    PopupUI::Hide(values);
    if (buttonAction) bannerButton->onClick.Remove(buttonAction);
    buttonAction = {};
}

}  // namespace Game
