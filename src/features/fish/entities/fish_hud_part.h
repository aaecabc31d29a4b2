// The one big icon over a fish that wants the player: touch it, level it up, or take its AO. A tap sends the request,
// whose reply the timer part hears.
#pragma once

#include "field/entities/hud/actor_hud_part.h"
#include "ui/bus/ui_event.h"

namespace Game {

class FishModel;
class FishTimerPart;
struct NetFishData;

class FishHudPart : public ActorHudPart {
public:
    NEROVA_NESTED_ENUM(eFishHudState, None, LevelUp, HappyTime, HappyTimeEff, AcquireAO);

    static constexpr int kAOIcon = 2003;
    static constexpr int kTouchIcon = 2006;
    static constexpr int kLevelUpIcon = 2007;
    static constexpr int kLevelUpAfterTouchSound = 10011;
    static constexpr int kLevelUpSound = 10010;

    void Initialize() override;

    Handle<Hud_PGUI> GetHudPGUI() const { return hud; }
    void _FreeHud(int index = 0) override;
    void OpenFishAOHud();
    void OpenFishHappyHud();
    void UIPickingEvent(int entityUID);
    // A bot has taken the AO.
    void ProceedAccAO();

    Ref<NetFishData> _netfish;
    Ref<FishModel> fishmodel;
    bool isPlayingFx = false;
    // From the end of the AO countdown until the AO is collected.
    bool isWaitAcquireAO = false;
    eFishHudState currState = eFishHudState::None;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    bool IsOnField() const;
    Handle<FishTimerPart> Timer() const;
    void ShowIcon(int iconID, int soundID, bool withEnvironment);
    void _OnEventCompleteFish(const Ref<ActorTimerEvent::TimerCompleteEvent>& event);
    void OnEventHappyCompleteFish(const Ref<ActorTimerEvent::HappyTimeCompleteEvent>& event) { OpenFishHappyHud(); }
    void OnLevelUpFish(const Ref<ActorTimerEvent::LevelUpEvent>& event);
    void OnEnviromentState(const Ref<UIEvent::Event_FishHudbyEnviromentData>& event);
    Routine WaitForPowerActiveEffect();

    RoutineHandle waitForPowerActiveEffectCo;
};

}  // namespace Game
