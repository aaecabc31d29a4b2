/*
 * Turns touch events from the UI bus into a count of quick taps, and sets the stone's behaviour
 * state from that count.
 */
#include "features/fish/creation/stone_touch_controll_part.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {

void StoneTouchControllPart::Initialize() {
    ActorPartT::Initialize();
    actor = owner;
}

void StoneTouchControllPart::_OnAddEventListener() {
    ActorPartT::_OnAddEventListener();
    if (const auto bus = UIBus()) bus->myEvent->Event_StoneTouch.Add(this, &StoneTouchControllPart::OnStoneTouch);
}

void StoneTouchControllPart::_OnRemoveEventListener() {
    ActorPartT::_OnRemoveEventListener();
    if (const auto bus = UIBus()) bus->myEvent->Event_StoneTouch.Remove(this, &StoneTouchControllPart::OnStoneTouch);
}

void StoneTouchControllPart::OnStoneTouch(bool touched) {
    touchStopped = touched;
    if (!touched) return;
    currentInputType = eInputType::Down;
    const float now = Time::Now();
    if (touchCount++ == 0) clicktime = now;
    // The first tap of a run has a gap of 0, so it passes. With clickdelay 0.3, taps at 1.0 and
    // 1.2 give 1 and 2; one at 1.6 resets the count to 0 without being counted, and the next
    // starts a new run.
    if (now - clicktime <= clickdelay) {
        clicktime = now;
    } else {
        touchCount = 0;
        clicktime = 0;
    }
    Logger::Error("stone touches ====> {0}", touchCount);
    if (!actor) return;
    // With maxCount 20, counts up to 19 give Touching, and 20 or more TouchingMax.
    actor->SetActiveBehaviourState(touchCount < maxCount ? Actor::eState::Touching : Actor::eState::TouchingMax);
}

}  // namespace Game
