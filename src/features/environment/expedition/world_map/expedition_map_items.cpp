/*
 * Draws the world map's zones, clouds and grade buttons from the zone status and the player's
 * stars. A zone node passes its zone ID and the tap action to its picture, which picks an
 * animation by status and fills the marker. A tap travels the other way: the marker's clickAction
 * calls the picture's ClickBtnEvent, which calls the map's action with the zone ID. SetData has to
 * come before UpdateUI, which does nothing without a zone. Both the picture and the cloud remember
 * what they last showed, so that a gained star or an opened zone is animated once and drawn
 * plainly afterwards.
 */
#include "features/environment/expedition/world_map/expedition_map_items.h"

#include <fmt/format.h>

#include "data/player/account_model.h"
#include "data/tables/items_table.h"
#include "data/util/gui.h"
#include "features/environment/expedition/expedition_notice.h"
#include "features/environment/expedition/world_map/expedition_path.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "packets/expedition_packets.h"
#include "platform/animation/animator.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/render/sprite.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"
#include "ui/widgets/controls/nrvw_time_text.h"

namespace Game {
namespace {

using enum eExpeditionZoneStatus;

// Used both to start the state and to recognise it while waiting, so it has to match the state's
// name in the cloud's animator. With another name WaitForLift would stop waiting at once.
constexpr const char* kLiftState = "WmLockedHideAnim";

// The table is required, but the row may be missing: callers test the result for null.
Ref<ExpeditionZoneData> Zone(int zoneID) {
    const auto zones = Framework::RequireTable<ExpeditionZoneTable>();
    return zones->GetData(zoneID);
}

void SetShown(const Handle<Node>& node, bool show) {
    if (node) node->SetActive(show);
}

// The atlas's picture of that icon, or none.
Ref<Sprite> AtlasSprite(const Ref<SpriteAtlas>& atlas, int iconID) {
    if (!atlas) return nullptr;
    const std::string name = NN::GUI::GetIconResName(iconID);
    for (const auto& sprite : atlas->sprites) {
        if (sprite && sprite->Name() == name) return sprite;
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// The marker

NEROVA_DESCRIBE(Hud_PGUI_WM,
                FIELDS(mainAnimator, rewardObject, tourObject, nameText, tourTimeText, activeObject, rewardIconImage,
                       gradeIconImage, rewardOnObj, rewardOffObj, startOnObj, exObjs),
                METHODS(OnClickBtnItem));
NEROVA_COMPONENT(Hud_PGUI_WM);

// Pictures come from the marker's own atlas first and from the shared icons if the name is not
// found there. The status then decides which group of nodes is visible.
void Hud_PGUI_WM::SetData(const Ref<ExpeditionZoneData>& zone) {
    if (!zone) return;
    const auto& row = zone->tableData;
    nameText->SetText(zone->GetAreaName());
    const auto item = Framework::GetTable<Items_Table>()->GetData(row.Expedition_Display_Item_ID);
    const auto reward = item ? AtlasSprite(hudAtlas, item->iconID) : nullptr;
    rewardIconImage->SetSprite(reward ? reward : NN::GUI::GetIconSpriteByItemID(row.Expedition_Display_Item_ID));
    const auto grade = AtlasSprite(hudAtlas, row.Resource_Icon_ID);
    gradeIconImage->SetSprite(grade ? grade : NN::GUI::GetIconSprite(row.Resource_Icon_ID));
    // Cleared up front because a marker is refilled in place: one that goes from Tour back to
    // Opened would otherwise keep its timer. The four unlocked cases set activeObject themselves,
    // and for a locked zone ExpeditionZoneItem has hidden the whole marker.
    SetShown(tourObject, false);
    SetShown(rewardObject, false);
    switch (zone->GetStatus()) {
        case Opened:
            SetShown(activeObject, true);
            SetShown(rewardOffObj, true);
            SetShown(rewardOnObj, false);
            break;
        case Sendable:
            SetShown(activeObject, true);
            SetShown(rewardOnObj, true);
            SetShown(rewardOffObj, false);
            break;
        case Reward:
            SetShown(rewardObject, true);
            SetShown(activeObject, false);
            break;
        case Tour:
            SetShown(activeObject, false);
            SetShown(tourObject, true);
            // Without a running expedition the time text is left as it was.
            if (const auto running = zone->GetExpeditionData()) {
                tourTimeText->SetServerEndTime(running->expedition.endtimetick());
            }
            break;
        case Lock:
        case HalfLock:
            break;
    }
}

void Hud_PGUI_WM::SetStarOn(int count) {
    // The animator is switched off first, since an enabled one could overwrite the scales set
    // below. With a count of 2 and three stars, the scales become 1, 1 and 0; a count beyond the
    // list lights the whole list.
    if (mainAnimator) mainAnimator->SetEnabled(false);
    for (int i = 0; i < std::ssize(startOnObj); ++i) {
        startOnObj[i]->SetLocalScale(Vector3(i < count ? 1.0f : 0.0f));
    }
}

void Hud_PGUI_WM::SetStarOnAnimation(int count) {
    if (!mainAnimator) return;
    // SetStarOn may have switched the animator off, and the trigger needs it running. The count is
    // padded to two digits, so 2 fires "Star02".
    mainAnimator->SetEnabled(true);
    mainAnimator->SetTrigger(fmt::format("Star{:02}", count));
}

void Hud_PGUI_WM::ShowHUDEx(bool show) {
    for (const auto& object : exObjs) SetShown(object, show);
}

void Hud_PGUI_WM::OnClickBtnItem() {
    if (clickAction) clickAction();
}

// ---------------------------------------------------------------------------------------------------------------
// The zone's picture

NEROVA_DESCRIBE(ExpeditionZoneItem, FIELDS(hudObject, mainAnimator), METHODS(OnCilckBtnItem));
NEROVA_COMPONENT(ExpeditionZoneItem);

void ExpeditionZoneItem::SetData(const Handle<Node>& markerRoot, int zoneID, Action<int> action) {
    // The marker is moved once to the shared root; later calls find the parent already right. From
    // then on it need not be a child of this picture, which is why UpdateUI and ShowObject switch
    // the marker's node themselves.
    if (hudObject && markerRoot && hudObject->GetNode()->Parent() != markerRoot) {
        hudObject->GetNode()->SetParent(markerRoot, true);
    }
    itemClickAction = std::move(action);
    zoneTableData = Zone(zoneID);
    // Seeded before the first UpdateUI, so stars earned earlier are drawn as they stand and not
    // played as new.
    if (const auto progress = UserAccount()->expeditionMapDic.Get(zoneID)) starCnt = progress->QuestStar;
    UpdateUI();
}

// Picture first, then marker, then stars. The marker is refilled in the locked cases too, although
// it is hidden there.
void ExpeditionZoneItem::UpdateUI() {
    if (!zoneTableData || !hudObject) return;
    switch (zoneTableData->GetStatus()) {
        case Lock:
        case HalfLock:
            hudObject->GetNode()->SetActive(false);
            PlayAnimation(ZoneAnimState::Idle);
            break;
        case Opened:
        case Sendable:
            hudObject->GetNode()->SetActive(true);
            PlayAnimation(ZoneAnimState::Idle);
            hudObject->SetOnClickAction({this, &ExpeditionZoneItem::ClickBtnEvent});
            break;
        case Reward:
        case Tour:
            hudObject->GetNode()->SetActive(true);
            PlayAnimation(ZoneAnimState::Tour);
            hudObject->SetOnClickAction({this, &ExpeditionZoneItem::ClickBtnEvent});
            break;
    }
    hudObject->SetData(zoneTableData);
    const auto progress = UserAccount()->expeditionMapDic.Get(zoneTableData->tableData.ID);
    if (!progress) {
        // Without a progress record the last known count stays on show.
        hudObject->SetStarOn(starCnt);
        return;
    }
    // Opened with 1 star, the marker shows 1 still. When the account later says 2, 1 < 2 plays
    // "Star02" and starCnt becomes 2, so the next refresh goes to SetStarOn, which also turns the
    // animator off.
    if (starCnt < progress->QuestStar) {
        hudObject->SetStarOnAnimation(progress->QuestStar);
    } else {
        hudObject->SetStarOn(progress->QuestStar);
    }
    starCnt = progress->QuestStar;
}

void ExpeditionZoneItem::PlayAnimation(ZoneAnimState state) {
    // A trigger sent before the animator is ready is dropped, not queued; the next UpdateUI sends
    // it again.
    if (mainAnimator && mainAnimator->IsInitialized()) {
        mainAnimator->SetTrigger(state == ZoneAnimState::Tour ? "Active" : "Std");
    }
}

void ExpeditionZoneItem::ShowHUDEx(bool show) {
    if (hudObject) hudObject->ShowHUDEx(show);
}

// Showing goes through UpdateUI and does not simply activate the marker, so a locked zone stays
// hidden even when asked to show.
void ExpeditionZoneItem::ShowObject(bool show) {
    if (show) {
        UpdateUI();
    } else if (hudObject) {
        hudObject->GetNode()->SetActive(false);
    }
}

void ExpeditionZoneItem::ClickBtnEvent() {
    if (itemClickAction && zoneTableData) itemClickAction(zoneTableData->tableData.ID);
}

// ---------------------------------------------------------------------------------------------------------------
// The zone's node

NEROVA_DESCRIBE(ExpeditionZoneNode, FIELDS(pathObject, hudObjRoot, zoneID));
NEROVA_COMPONENT(ExpeditionZoneNode);

void ExpeditionZoneNode::SetData(const Handle<Node>& markerRoot, Action<int> action) {
    // Copied here before the parameter is moved into the picture below; the other order would
    // store an emptied action.
    clickItemAction = action;
    hudObjRoot = markerRoot;
    zoneItem = GetNode()->GetComponentInChildren<ExpeditionZoneItem>(true);
    if (zoneItem) zoneItem->SetData(markerRoot, zoneID, std::move(action));
    // Routes start hidden and appear when ShowPath is called.
    ShowPath(false);
}

void ExpeditionZoneNode::ShowPath(bool show) {
    if (pathObject) pathObject->GetNode()->SetActive(show);
}

void ExpeditionZoneNode::ShowZone(bool show) {
    if (zoneItem) zoneItem->ShowObject(show);
}

void ExpeditionZoneNode::ShowHUDEx(bool show) {
    if (zoneItem) zoneItem->ShowHUDEx(show);
}

void ExpeditionZoneNode::UpdateUI() {
    if (zoneItem) zoneItem->UpdateUI();
}

// ---------------------------------------------------------------------------------------------------------------
// The cloud

NEROVA_DESCRIBE(ExpeditionCloudItem, FIELDS(scaleCtrlObject, cloudAnimator));
NEROVA_COMPONENT(ExpeditionCloudItem);

void ExpeditionCloudItem::SetData(int zoneID) {
    zoneData = Zone(zoneID);
    if (!zoneData) return;
    // Both values start at the current status, so the first UpdateUI sees no change: a zone that
    // is already open loses its cloud without the lift.
    preZoneStatus = zoneStatus = zoneData->GetStatus();
    UpdateUI();
}

void ExpeditionCloudItem::UpdateUI() {
    // Returns before the statuses shift. A cloud that is not visible keeps its old status, so an
    // opening that happens meanwhile is still noticed, and lifted, at the first refresh after it
    // is back in view.
    if (!zoneData || !IsActiveAndEnabled()) return;
    // The old status has to be saved before the new one is read, since the comparison below is
    // what finds the opening.
    preZoneStatus = zoneStatus;
    zoneStatus = zoneData->GetStatus();
    switch (zoneStatus) {
        case Lock:
            cloudAnimator->SetTrigger("Big");
            scaleCtrlObject->SetLocalScale(Vector3(kLockedScale));
            GetNode()->SetActive(true);
            break;
        case HalfLock:
            cloudAnimator->SetTrigger("Big");
            GetNode()->SetActive(true);
            scaleCtrlObject->SetLocalScale(Vector3(1));
            break;
        case Opened:
        case Sendable:
            // Going from Lock to Opened starts the lift and leaves the node active. When the lift
            // ends, WaitForLift calls UpdateUI again; now both statuses are Opened, so the other
            // branch hides the cloud. Another refresh during the lift hides it at once for the
            // same reason.
            if (preZoneStatus == Lock || preZoneStatus == HalfLock) {
                RewardEffect();
            } else {
                GetNode()->SetActive(false);
            }
            break;
        case Reward:
        case Tour:
            GetNode()->SetActive(false);
            break;
    }
}

void ExpeditionCloudItem::RewardEffect() {
    cloudAnimator->Play(kLiftState, 0.0f);
    // A zero-length step makes the animator enter the state now. Otherwise the wait could still
    // see the previous state, take the lift for finished and hide the cloud early.
    cloudAnimator->Advance(0);
    StartRoutine(WaitForLift());
}

Routine ExpeditionCloudItem::WaitForLift() {
    while (cloudAnimator->IsInTransition()) co_await NextFrame();
    while (true) {
        const AnimatorStateInfo state = cloudAnimator->CurrentState();
        // Ends after one full play, where normalized time reaches 1, or as soon as another state
        // takes over, so an interrupted lift cannot keep the routine waiting.
        if (!state.IsName(kLiftState) || state.normalizedTime >= 1) break;
        co_await NextFrame();
    }
    UpdateUI();
}

// ---------------------------------------------------------------------------------------------------------------
// The button that opens a grade

NEROVA_DESCRIBE(ExpeditionOpenMapItem, FIELDS(starCountText, disableCover, openLevel), METHODS(OnClickItem));
NEROVA_COMPONENT(ExpeditionOpenMapItem);

// The grade is read at each enable, so openLevel has to be set before the button is shown.
void ExpeditionOpenMapItem::_OnEnable() {
    const auto grades = Framework::RequireTable<ExpeditionZoneGradeTable>();
    gradeData = grades->GetData(openLevel);
    UpdateUI();
}

void ExpeditionOpenMapItem::UpdateUI() {
    if (!gradeData) return;
    const int required = gradeData->tableData.Expedition_Required_Star;
    // The limit itself is enough: with 10 stars required, 9 keep the cover on and 10 take it off.
    SetShown(disableCover, UserAccount()->GetExpeditionStar() < required);
    starCountText->SetText(std::to_string(required));
}

void ExpeditionOpenMapItem::RequestOpenMap() {
    if (!gradeData) return;
    // Checked again at the tap because the cover shows the count as of the last UpdateUI. With too
    // few stars the player gets a notice and no packet is queued.
    if (UserAccount()->GetExpeditionStar() < gradeData->tableData.Expedition_Required_Star) {
        ExpeditionNotice(LocalString::Get("AlertDescNotEnoughStar"));
        return;
    }
    QueuePacket<ExpeditionOpenMapSendPacket>(openLevel);
}

// ---------------------------------------------------------------------------------------------------------------

void UIWorldmapBGTouch::Describe(Type<UIWorldmapBGTouch>&) {}
NEROVA_COMPONENT(UIWorldmapBGTouch);

void UIWorldmapBGTouch::OnPointerDown(const Ref<PointerEvent>&) {
    // Reacts to the press itself, not to a completed tap.
    if (pointDownAction) pointDownAction();
}

}  // namespace Game
