/*
 * Raises the two lists that need more than their arguments passed on, and finds the bus for
 * listeners.
 */
#include "ui/bus/ui_event.h"

#include "framework/core/framework.h"

namespace Game {

UIEvent::UIEvent() = default;
UIEvent::~UIEvent() = default;

void UIEvent::Send_EnableCreateFishTimeline(const Handle<StructureEntity>& entity, int uid,
                                            Protocol::Fish_eStatus status, const Ref<Fish_Data>& fishData,
                                            const FishMaker& createFishAction, const Action<>& finishAction) const {
    // With nobody listening no payload is built, and neither callback is run from here.
    if (!Event_EnableCreateFishTimeline) return;
    const auto payload = MakeRef<Event_FishCreateTimelineEventData>();
    payload->structureEntity = entity;
    payload->uID = uid;
    payload->eStatus = status;
    payload->fishData = fishData;
    payload->func = createFishAction;
    payload->finishAction = finishAction;
    Event_EnableCreateFishTimeline(payload);
}

void UIEvent::Send_BuyItemWithCashEvent() const {
    Event_ItemBuyWithCash(false);
}

Ref<UIEvent> UIEvents() {
    const Ref<UIEvent> events = Framework::GetEvent<UIEvent>();
    // Without a bus each call makes a new one, so nothing added to one carries over to the next.
    return events ? events : MakeRef<UIEvent>();
}

}  // namespace Game
