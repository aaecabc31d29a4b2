// The HUD over the stone: the life icon that fills as the stone makes life, the delivery gauge while a fish is on its
// way, the upgrade icon, and the stone's moods, each a line in a bubble with an animation.
#pragma once

#include "data/rows/enums.h"
#include "features/production/entities/hud/structure_hud_parts.h"
#include "field/entities/hud/actor_hud_part.h"
#include "ui/bus/ui_event.h"

namespace Game {

class Stone_Expression_Table;

class StoneHudPart : public StructureHudPart {
public:
    static constexpr int kUpgradeIcon = 2014;
    static constexpr float kIconOffsetY = -35;

    void Initialize() override;

    void PlayExpression(eStoneExpressionType type);
    // Plays the mood of the stone's present status.
    void CheckStatus();
    // Sets the life gauge for the seconds since the last harvest; true once it is full.
    bool RefleshStoneHudGauge(float seconds);
    void ResetHudGaugeCo();
    Handle<Hud_PGUI> GetHudPGUI() const { return hud; }
    Handle<Hud_PGUI> GetMessageHudPGUI() const { return messageHud; }
    // For the stone's uid, or 0 for all.
    void OnUpgradeHud(int uid);

    bool isOpenHeartHud = false;
    bool TalkSwichOnOff = true;
    eStoneExpressionType prevExpressionType = eStoneExpressionType::None;
    int prevAnimIndex = 0;
    Ref<Stone_Expression_Table> stoneExpressionTable;
    Handle<Hud_PGUI> messageHud;
    int m_nWakeUpTutoChapterID = 0;

protected:
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    bool IsStone() const;
    void OnLifeReady(const Ref<ActorTimerEvent::TimerCompleteEvent>& event);
    void OnFishGauge(const Ref<UIEvent::Evnet_Event_FishGaugeOnOffData>& event);
    Routine RunLifeGauge(float seconds);
    Routine WaitForExpressionEnd(float seconds);

    RoutineHandle lifeGaugeCo;
    RoutineHandle expressionCo;
};

// What the stone is feeling: a delivery on its way, full storage, or the state of the water.
eStoneExpressionType GetStoneExpressionStatus();

}  // namespace Game
