/*
 * Carries one reward icon from launch to arrival. Initialize and InitializeTargetItem dress the
 * icon through Prepare, ShowReward and SetIconSize and store target, delay and count in fields.
 * SetSequence then builds the tweens from those fields, which is why it comes last. When the
 * sequence ends, Land hides the icon, and DeliverReward or DeliverItem passes the gain on, plays
 * the sound and calls the caller back. A fish bot flight takes another path: a coroutine moves and
 * shrinks the icon, and nothing is delivered.
 */
#include "ui/fx/rewards/animated_ui_object.h"

#include "bootstrap/game_define.h"
#include "data/account/user_account_system.h"
#include "data/tables/gui_tables.h"
#include "data/tables/items_table.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_data.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/widgets/counters/account_values.h"
#include "ui/widgets/counters/ui_score_object.h"
#include "ui/widgets/objects/ui_movable_object.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

constexpr int kArrivalSoundID = 10002;
constexpr int kCleanPointIconID = 2062;
constexpr int kTrailSortOrder = 1100;
constexpr float kIconSize = 128;
constexpr float kSwell = 1.1f;
constexpr int kSwellVibrato = 2;
constexpr float kFishBotSeconds = 0.3f;

// Without a popup manager there is no window to clear, and the order falls back to 0.
int OrderAboveWindows() {
    return GlobalPopupManager::Inst() ? GlobalPopupManager::Inst()->GetNextSortOrder() : 0;
}

// Covers the categories that fly without an item record. The rest give 0, which ShowReward
// replaces with the record's own icon when the reward has one.
int IconOf(eLocalCategory category) {
    switch (category) {
        case eLocalCategory::fishAir:
        case eLocalCategory::usableAir:
            return Constant::AirIconID;
        case eLocalCategory::Clean:
            return Constant::CleanIconID;
        case eLocalCategory::DecoPoint:
            return Constant::DecoPointID;
        case eLocalCategory::CleanPoint:
            return kCleanPointIconID;
        default:
            return 0;
    }
}

// A reward without an item record comes in as None and so gets the item trail.
Handle<TrailRenderer> TrailOf(const UIMovableObject& body, eItemType type) {
    using enum eItemType;
    switch (type) {
        case Life:
            return body.heartTrailRenderer;
        case Exp:
            return body.expTrailRenderer;
        case NerovaCash:
        case AO:
        case Coral:
        case Seaweed:
            return body.cashTrailRenderer;
        default:
            return body.itemTrailRenderer;
    }
}

// Turns an arrival into the bus event for its category. Item, Fish and CleanPoint fall to the
// default and raise nothing, so their flights end with the sound and the callback.
void RaiseGain(eLocalCategory category, int count) {
    using enum eLocalCategory;
    switch (category) {
        case Exp:
            UIBus()->Send_Event_GainExp(count);
            // The gain is sent before the level-up call, and the call is skipped when there is no
            // account system.
            if (const auto accounts = UserAccountSys()) accounts->LevelUp();
            break;
        case NerovaCash:
        case Life:
        case AO:
        case Coral:
        case Seaweeds:
        case fishAir:
        case usableAir:
        case Clean:
        case DecoPoint:
            UIBus()->Send_Event_OnChangeCashValue(count, category);
            break;
        default:
            break;
    }
}

}  // namespace

// A template can set these fields, so the timings in the header are defaults.
NEROVA_DESCRIBE(AnimatedUIObject, FIELDS(canvas, ui_MovableObject, xPos_Curve, yPos_Curve, moveTwDuration,
                                         tweenDuration, delay, randomSpeed));
NEROVA_COMPONENT(AnimatedUIObject);

void AnimatedUIObject::_OnAwake() {
    MonoBase::_OnAwake();
    uiEventInteractiveSystem = UIBus();
    userAccountSystem = UserAccountSys();
    if (!ui_MovableObject) ui_MovableObject = GetComponent<UIMovableObject>();
    if (ui_MovableObject) ui_MovableObject->guiTable = Framework::GetTable<GUITable>();
}

// Switching the component off hides the whole node, and TakeGroundedIcon has to show it again for
// that reason. The fish bot routine stops here, but mySequence is left alone, so a hidden icon's
// reward can still arrive.
void AnimatedUIObject::_OnDisable() {
    MonoBase::_OnDisable();
    fishBotAORoutine.Stop();
    GetNode()->SetActive(false);
}

void AnimatedUIObject::RaiseAboveWindows() {
    canvas->SetSortingOrder(OrderAboveWindows());
}

// Clears what the last flight left behind, before the icon gets its new look. The trail is chosen
// here but stays off until TrailOn. Resetting isStopEvent matters: a flag left by
// FreeAllActiveObject(true) would swallow the next flight's arrival too.
void AnimatedUIObject::Prepare(const Handle<TrailRenderer>& trail) {
    ui_MovableObject->AllTrailOff();
    ui_MovableObject->currentTrailRenderer = trail;
    trail->sortingOrder = kTrailSortOrder;
    GetNode()->SetLocalScale(Vector3(1));
    isStopEvent = false;
}

void AnimatedUIObject::Initialize(const Vector3& target, const Value& reward, int count, int delaySteps,
                                  const std::string& iconDesc, Vector2 size, bool movesLocally,
                                  const Action<>& callBack) {
    // Null for a building, a fish or a bare category; the trail and the sorting order below both
    // allow for that.
    const auto item = reward.Is<Ref<Items_Data>>() ? reward.Get<Ref<Items_Data>>() : nullptr;
    Prepare(TrailOf(*ui_MovableObject, item ? item->itemType : eItemType::None));
    // Every icon but AO's flies above the windows. An icon that carries no item record would otherwise keep the order
    // of its last flight, which for AO lies below them.
    canvas->SetSortingOrder(item && item->itemType == eItemType::AO ? AOSortOrder : OrderAboveWindows());
    ShowReward(reward, count, iconDesc);
    SetIconSize(size);

    OnCompleteExtra = callBack;
    // A fish takes its own category, which raises nothing on arrival; the category of the icon's last flight would
    // raise that counter's change once more.
    curRewardType = ConvertItemTypeToLocalCategory(reward);
    curCount = count;
    isLocal = movesLocally;
    order = delaySteps;
    targetPos = target;
    SetSequence({this, &AnimatedUIObject::OnComplete});
}

void AnimatedUIObject::ShowReward(const Value& reward, int count, const std::string& iconDesc) {
    if (reward.Is<Ref<Fish_Data>>()) {
        ui_MovableObject->fishEffectObject->SetActive(true);
        ui_MovableObject->image_Icon->GetNode()->SetActive(false);
        // A fish carries no count; the count of the icon's last flight would stand beside it.
        ui_MovableObject->text_Count->SetEnabled(false);
        return;
    }

    int iconID = IconOf(reward.TryGet<eLocalCategory>().value_or(eLocalCategory::None));
    if (reward.Is<Ref<ActorData>>()) {
        const auto record = reward.Get<Ref<ActorData>>();
        iconID = record->iconID;
        curTID = record->id;
    }
    // A description takes the place of the number, so the count is not shown when there is one.
    if (iconDesc.empty()) {
        ui_MovableObject->SetIcon(iconID, count);
    } else {
        ui_MovableObject->SetIcon(iconID, iconDesc);
    }
}

// Both sides have to be zero to get the usual 128 by 128; a size such as 128 by 0 is used as
// given.
void AnimatedUIObject::SetIconSize(Vector2 size) {
    ui_MovableObject->image_Icon->GetRectTransform()->SetSize(size == Vector2(0) ? Vector2(kIconSize) : size);
}

void AnimatedUIObject::InitializeTargetItem(const Handle<UIScoreObject>& destination, const Ref<Items_Data>& item,
                                            int count, const Action<>& callBack, int delaySteps, Vector2 size,
                                            bool movesLocally) {
    Prepare(ui_MovableObject->itemTrailRenderer);
    RaiseAboveWindows();
    ShowReward(item, count, {});
    SetIconSize(size);

    curRewardType = eLocalCategory::Item;
    curCount = count;
    isLocal = movesLocally;
    order = delaySteps;
    // The position is read once, at launch, so the counter must exist now and the flight does not
    // follow it if it moves. DeliverItem checks the counter again, because it may be gone by the
    // time the icon lands.
    targetPos = destination->icon->GetNode()->Position();
    // Freeing every icon does not stop this one's arrival: the counter and the caller's continuation wait on it.
    SetSequence({this, [=, this] {
                     Land();
                     DeliverItem(destination, count, callBack);
                 }});
}

// Chains swell and fade, trail, then movement. With the default timings and an order of 3, the
// start waits 0.2 * 3 = 0.6 s, the swell takes 0.6 s and the flight 1 s, so the icon arrives after
// 2.2 s. The order, isLocal and targetPos fields are read while the chain is built; changing them
// afterwards does not alter this flight.
void AnimatedUIObject::SetSequence(const Action<>& arrive) {
    mySequence =
        Tweens::Sequence().Append(Tweens::PunchScale(GetNode(), Vector3(kSwell), tweenDuration, kSwellVibrato));
    for (const auto& part :
         std::array<Handle<Graphic>, 2>{ui_MovableObject->image_Icon, ui_MovableObject->text_Count}) {
        // Alpha drops to zero at once, not when the sequence starts, so an icon waiting out its
        // delay stays unseen.
        part->SetColor(Color::White().WithAlpha(0));
        mySequence.Join(Tweens::To(part, &Graphic::Alpha, &Graphic::SetAlpha, 1, tweenDuration));
    }
    mySequence.AppendCallback({this, &AnimatedUIObject::TrailOn})
        .Append(MoveAlong(0, xPos_Curve))
        .Join(MoveAlong(1, yPos_Curve))
        .SetDelay(delay * static_cast<float>(order))
        .OnComplete(arrive);
}

// Moves one axis, so that x and y can follow different curves at the same time. The z coordinate
// is not animated. The choice between local and world space is copied into the lambdas and holds
// for the whole flight.
Tween AnimatedUIObject::MoveAlong(int axis, const Curve& ease) {
    const auto position = [local = isLocal](const Node& node) {
        return local ? node.LocalPosition() : node.Position();
    };
    const auto get = [=](const Node& node) { return position(node)[axis]; };
    const auto set = [=, local = isLocal](Node& node, float value) {
        // The position is read afresh and one component replaced. Writing back a position saved at
        // the start would undo what the other axis's tween has done.
        Vector3 moved = position(node);
        moved[axis] = value;
        local ? node.SetLocalPosition(moved) : node.SetPosition(moved);
    };
    return Tweens::To(GetNode(), get, set, targetPos[axis], moveTwDuration).SetEase(ease);
}

void AnimatedUIObject::TrailOn() {
    ui_MovableObject->currentTrailRenderer->GetNode()->SetActive(true);
}

// Hides the icon and parks it at half the screen's size in local units, for example (960, 540) on
// a 1920 by 1080 screen. It runs before the delivery, so the icon is already out of sight when
// handlers react.
void AnimatedUIObject::Land() {
    GetNode()->SetActive(false);
    GetNode()->SetLocalPosition({Screen::Width() / 2, Screen::Height() / 2, 0});
    ui_MovableObject->currentTrailRenderer->GetNode()->SetActive(false);
}

void AnimatedUIObject::OnComplete() {
    // A stopped flight skips the gain, the sound and the caller's callback alike. The icon was
    // hidden when the flag was set, and its trail is switched off when it is next taken.
    if (isStopEvent) return;
    Land();
    // A handler may take this very icon for its next reward.
    DeliverReward(curRewardType, curCount, std::exchange(OnCompleteExtra, nullptr));
}

// Static, so that the icon system can deliver a reward when it has no icon to fly.
void AnimatedUIObject::DeliverReward(eLocalCategory category, int count, const Action<>& callBack) {
    RaiseGain(category, count);
    PlaySound(kArrivalSoundID);
    if (category == eLocalCategory::Clean) {
        const auto page = UIFieldRootPageWindow::GetInstance();
        if (const auto counters = page ? page->GetUserDataWindow() : nullptr) {
            // The account's value is taken as already including the gain. With 70 now and a count
            // of 5, the bubble gets 65 and 70. A missing value counts as 0.
            const int clean = static_cast<int>(AccountValue(eLocalCategory::Clean).value_or(0));
            counters->ShowCleanSpeechBubble(clean - count, clean);
        }
    }
    callBack();
}

void AnimatedUIObject::DeliverItem(const Handle<UIScoreObject>& destination, int count, const Action<>& callBack) {
    // A counter that has gone by now is skipped, while the sound and the callback still follow.
    if (destination) destination->AddValue(count);
    PlaySound(kArrivalSoundID);
    callBack();
}

// Starts no tween sequence, so the icon becomes free again as soon as the routine hides it.
void AnimatedUIObject::InitializeForFishBotAO(const Handle<Node>& target) {
    Prepare(ui_MovableObject->cashTrailRenderer);
    ui_MovableObject->ShowFishBotAcquireEffect();
    canvas->SetSortingOrder(AOSortOrder);
    ui_MovableObject->SetIcon(Constant::AOIConID, 0);
    SetIconSize(Vector2(0));
    isLocal = true;
    order = -1;
    fishBotAORoutine.Stop();
    fishBotAORoutine = StartRoutine(FlyToFishBot(target));
}

// The target is taken by value because the coroutine outlives the call that started it.
Routine AnimatedUIObject::FlyToFishBot(Handle<Node> target) {
    const Handle<Node> node = GetNode();
    const Vector2 source = node->LocalPosition();
    // Ends early if the fish bot or the main camera disappears; the icon is then hidden wherever
    // it is.
    for (float elapsed = 0; target && Camera::Main(); elapsed += Time::DeltaTime()) {
        // Worked out anew each frame, since both the fish bot and the camera may move during the
        // flight.
        const Vector2 goal =
            Canvas::ScreenToLocal(node->Parent(), Camera::Main()->WorldToScreenPoint(target->Position()));
        // Drives place and size together: at 0.15 s of 0.3 s progress is 0.5, so the icon is
        // halfway there and half its size.
        const float progress = Clamp01(elapsed / kFishBotSeconds);
        node->SetLocalPosition({Lerp(source, goal, progress), 0});
        node->SetLocalScale(Vector3(1 - progress));
        co_await EndOfFrame();
        // Checked after the wait, so the final position gets its frame. Clamp01 gives exactly 1
        // once the time is up, which makes the equality dependable.
        if (progress == 1) break;
    }
    node->SetActive(false);
}

}  // namespace Game
