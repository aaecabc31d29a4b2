// Borrows up to two widgets for its actor, sets them up, and keeps their time and skip cost current.
// Slot 0 is the main widget and slot 1 the second.
#pragma once

#include <array>
#include <string>

#include "data/local_category.h"
#include "field/entities/parts/actor_timer_part.h"
#include "ui/define_ui.h"

namespace Platform {
class Sprite;
}

namespace Game {

class Hud_PGUI;
class HudSystem;

class ActorHudPart : public ActorPart {
public:
    static constexpr int kClickSound = 10001;

    void Startup(const Handle<ObjectEntity>& entity, Ref<ActorModel> model);
    void Initialize() override;
    void InitializeRecycle() override;

    virtual Handle<Hud_PGUI> _GetHud(int index = 0);
    virtual void _UpdateHud() {}
    virtual void _FreeHud(int index = 0);
    Handle<Hud_PGUI> Gethud_inhudpart(int index = 0) const { return index == 0 ? hud : sechud; }
    // The slot's widget, borrowed first if the slot is empty.
    Handle<Hud_PGUI> EnsureHud(int index = 0);

    // The sound is that of the type's button.
    void Set_Structure_HUD_Type(Define_UI::eHudType hudType, int index = 0, int soundTID = kClickSound);
    // Fills the slot's gauge until the end, then frees the slot and calls EndTimeEvent.
    void SetTimerHudTimer(int index, int64_t endTick, float totalSeconds);

    // Opens the shortage window when the player cannot pay.
    bool CanSkip() const;
    void SkipProcess();

    // "1d 2h ", "1h 2m ", "1m 2s" or "2s".
    static std::string ChangeTimeString(int64_t ticks);
    static Ref<Sprite> GetIcon(eLocalCategory category, int iconTID);
    static Ref<Sprite> LoadIconSprite(const std::string& path, const std::string& resName);

    Ref<ActorModel> actorModel;
    Handle<Node> hudObj;
    Handle<Node> sechudObj;
    Handle<Hud_PGUI> hud;
    Handle<Hud_PGUI> sechud;
    Handle<ObjectEntity> obEntity;
    Handle<ActorEntity> actor;
    int skipCost = 0;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    void _OnDestroy() override;
    virtual void EndTimeEvent() {}

    // The canvas that lends the widgets.
    virtual Handle<HudSystem> Lender() const;
    Handle<Hud_PGUI>& Slot(int index) { return index == 0 ? hud : sechud; }

    std::array<RoutineHandle, 2> HudCo;

private:
    void _OnEventChange(const Ref<ActorTimerEvent::TimerChangeEvent>& event);
    Routine RunGaugeTimer(int index, int64_t endTick, float totalSeconds);
};

}  // namespace Game
