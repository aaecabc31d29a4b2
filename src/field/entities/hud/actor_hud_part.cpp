/*
 * Borrows widgets for one actor, gives them back, and in between writes the remaining time and the
 * price of skipping it. _GetHud fills a slot and _FreeHud empties it, and the methods that draw
 * look the widget up in its slot and do nothing when it is empty. Two sources drive the text:
 * events of the actor's timer part reach _OnEventChange, and a gauge has a routine per slot that
 * runs until its end tick or until the slot is freed. Startup has to come first, since it sets the
 * owner and the model that are handed to a borrowed widget.
 */
#include "field/entities/hud/actor_hud_part.h"

#include <fmt/format.h>

#include "bootstrap/game_define.h"
#include "data/account/user_account_system.h"
#include "data/tables/gui_tables.h"
#include "data/util/gui.h"
#include "data/util/skip_costs.h"
#include "features/production/models/building_model.h"
#include "field/entities/hud/hud_pgui.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/models/environment_model.h"
#include "field/map/area/area_entity.h"
#include "framework/core/framework.h"
#include "framework/util/date_time_util.h"
#include "framework/util/gui.h"
#include "platform/canvas/image.h"
#include "platform/text/date_time.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/widgets/ui_follow_target.h"

namespace Game {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;

// The states in which _OnEventChange writes the time and the price. A new state with a countdown
// has to be added here, or its labels keep their old text.
bool ShowsTime(Actor::eState state) {
    switch (state) {
        case Actor::eState::Crop_Producing:
        case Actor::eState::Crop_ProducingSecond:
        case Actor::eState::Structure_Constructing:
        case Actor::eState::Structure_ConstructingSecond:
        case Actor::eState::ExpandArea_OpenWait:
            return true;
        default:
            return false;
    }
}

}  // namespace

void ActorHudPart::Startup(const Handle<ObjectEntity>& entity, Ref<ActorModel> model) {
    ActorPart::Startup(entity);
    obEntity = entity;
    actorModel = std::move(model);
    HudCo = {};
}

void ActorHudPart::Initialize() {
    ActorPart::Initialize();
    actor = owner;
}

void ActorHudPart::InitializeRecycle() {
    ActorPart::InitializeRecycle();
    // A recycled entity can come back with another model object, and the widget it lends must work on that one.
    actorModel = owner->GetModel();
    if (!hud) _GetHud(0);
}

Handle<HudSystem> ActorHudPart::Lender() const {
    return Framework::GetGameSystem<HudSystem>();
}

// The slot should be empty on entry, since a widget already in it would be replaced and not given
// back; EnsureHud makes that test. The slot is set before _UpdateHud, so that an override finds
// the widget through it, and the node is switched on last, when its contents are ready.
Handle<Hud_PGUI> ActorHudPart::_GetHud(int index) {
    const auto lender = Lender();
    const Handle<Hud_PGUI> widget = lender ? lender->GetHud() : nullptr;
    if (!widget) return nullptr;
    Slot(index) = widget;
    (index == 0 ? hudObj : sechudObj) = widget->GetNode();
    widget->SetEnviromentBgOn(false);
    widget->Initialize(actorModel, owner);
    widget->HudPostionSetting();
    _UpdateHud();
    widget->GetNode()->SetActive(true);
    return widget;
}

Handle<Hud_PGUI> ActorHudPart::EnsureHud(int index) {
    return Slot(index) ? Slot(index) : _GetHud(index);
}

void ActorHudPart::_FreeHud(int index) {
    // The routine is stopped even when the slot is empty, and before the widget goes back, so that
    // no gauge loop writes to a widget that another actor has borrowed. The offsets and the tint
    // below are undone for the same reason.
    HudCo.at(index).Stop();
    HudCo.at(index) = nullptr;
    Handle<Hud_PGUI>& widget = Slot(index);
    if (!widget) return;
    widget->uiFollow->OffsetX = 0;
    widget->uiFollow->OffSetY = 0;
    widget->SetEnviromentBgOn(false);
    if (const auto lender = Lender()) lender->FreeHud(widget);
    widget = nullptr;
    (index == 0 ? hudObj : sechudObj) = nullptr;
}

void ActorHudPart::_OnAddEventListener() {
    if (const auto timer = owner->TimerPart())
        timer->partEvent()->Event_TimerChanged.Add(this, &ActorHudPart::_OnEventChange);
}

void ActorHudPart::_OnRemoveEventListener() {
    if (const auto timer = owner ? owner->TimerPart() : nullptr) {
        timer->partEvent()->Event_TimerChanged.Remove(this, &ActorHudPart::_OnEventChange);
    }
}

void ActorHudPart::_OnDestroy() {
    ActorPart::_OnDestroy();
}

void ActorHudPart::Set_Structure_HUD_Type(Define_UI::eHudType hudType, int index, int soundTID) {
    if (hudType == Define_UI::eHudType::None) return _FreeHud(0);
    const Handle<Hud_PGUI> widget = Slot(index);
    if (!widget) return;
    // Everything is hidden first, because ShowType mostly switches layers on and would leave those
    // of the former type showing.
    widget->Hudchild_initializes();
    widget->ShowType(hudType, soundTID);
}

void ActorHudPart::_OnEventChange(const Ref<ActorTimerEvent::TimerChangeEvent>& event) {
    if (!event || !hud || !ShowsTime(owner->ActiveState())) return;
    hud->Time_LabelU->SetText(ChangeTimeString(event->_leftTime));
    const Actor::eState state = owner->ActiveState();
    // The remainders are ticks, whatever their size: priced as a value that may be seconds, the last tenth of a
    // second would cost as much as days.
    if (owner->Kind() == eEntityType::Expand) {
        // An area's model is a building's too, but its time is priced by its own constant.
        if (const auto area = owner->GetModel<AreaModel>()) {
            skipCost =
                Util_GameMath::CalculateSkipCashByTicks(area->openTimeLeft, eConstantType::Immediately_Time_AreaExtend);
        }
    } else if (const auto model = owner->GetModel<BuildingModel>()) {
        if (state == Actor::eState::Crop_Producing || state == Actor::eState::Crop_ProducingSecond) {
            skipCost =
                Util_GameMath::CalculateSkipCashByTicks(model->crop_LeftTime, eConstantType::Immediately_Time_Crop);
        } else {
            skipCost =
                Util_GameMath::CalculateSkipCashByTicks(model->currentBuildtime, eConstantType::Immediately_Time_Build);
        }
    }
    // The cost is kept as well as shown: CanSkip and SkipProcess use the value of the last timer
    // event, so the price checked is the one on the label.
    hud->Cash_LabelU->SetText(std::to_string(skipCost));
}

std::string ActorHudPart::ChangeTimeString(int64_t ticks) {
    if (ticks < 0) return {};
    // Rounds up to whole seconds, so one tick left still shows as 1s and 0s appears at zero ticks.
    // At most two units are shown and the rest is cut off: 90061 seconds are 86400 + 3661, which
    // gives "1d 1h " without the odd minute and second.
    const int64_t s = (ticks + kTicksPerSecond - 1) / kTicksPerSecond;
    if (s >= kSecondsPerDay) return fmt::format("{}d {}h ", s / kSecondsPerDay, s % kSecondsPerDay / kSecondsPerHour);
    if (s >= kSecondsPerHour) {
        return fmt::format("{}h {}m ", s / kSecondsPerHour, s % kSecondsPerHour / kSecondsPerMinute);
    }
    if (s >= kSecondsPerMinute) return fmt::format("{}m {}s", s / kSecondsPerMinute, s % kSecondsPerMinute);
    return fmt::format("{}s", s);
}

bool ActorHudPart::CanSkip() const {
    const auto accounts = UserAccountSys();
    return !accounts || accounts->CheckAssets(eItemType::NerovaCash, skipCost, true, 0);
}

void ActorHudPart::SkipProcess() {
    Logger::Error("{0}", static_cast<int64_t>(owner->uid()));
    if (const auto bus = UIBus()) bus->Send_Event_OnCheckSkip(skipCost, eSkipType::Construction, Value(owner), 1);
}

// Unlike the shared look-up by id, which draws the unknown icon for an id without a row, this gives nothing for it.
Ref<Sprite> ActorHudPart::GetIcon(eLocalCategory category, int iconTID) {
    const auto icon = Framework::GetTable<GUITable>()->GetIconData(iconTID);
    return icon ? GUI::GetIconSprite(icon->resName) : nullptr;
}

Ref<Sprite> ActorHudPart::LoadIconSprite(const std::string& path, const std::string& resName) {
    return GUI::GetIconSprite(resName);
}

void ActorHudPart::SetTimerHudTimer(int index, int64_t endTick, float totalSeconds) {
    // An older loop on this slot is stopped before the new one takes its handle; otherwise both
    // would write to the same gauge. The index must be 0 or 1, as at() throws beyond that.
    HudCo.at(index).Stop();
    HudCo.at(index) = StartRoutine(RunGaugeTimer(index, endTick, totalSeconds));
}

Routine ActorHudPart::RunGaugeTimer(int index, int64_t endTick, float totalSeconds) {
    while (true) {
        co_await EndOfFrame();
        // Looked up anew in each frame, since the slot can be emptied or given another widget
        // while the routine waits.
        const Handle<Hud_PGUI> widget = Slot(index);
        if (!widget) co_return;
        // Time past the end counts as zero, so the fill stops at 1. With 40 seconds in total and
        // 10.5 left, the text is made from 10 and the fill is 29.5 / 40, about 0.74.
        const float left =
            std::max(0.f, static_cast<float>(endTick - ServerNow()) / static_cast<float>(kTicksPerSecond));
        widget->GaugeTimerTextU->SetText(DateTimeUtil::ConvertSecToRemainingTime(static_cast<int64_t>(left)));
        // A gauge of no length is full at once: divided by its length it would never fill, and never end.
        const float fill = totalSeconds > 0 ? (totalSeconds - left) / totalSeconds : 1.f;
        widget->GaugeTimerBar->SetFillAmount(fill);
        if (fill >= 1) {
            if (const auto bus = UIBus()) bus->Send_Event_OnEndHudTimerEvent(static_cast<int>(actorModel->Kind()));
            // The slot is emptied before EndTimeEvent, so an override that borrows a widget there
            // keeps it.
            _FreeHud(index);
            EndTimeEvent();
            co_return;
        }
    }
}

}  // namespace Game
