#include "features/shop/widgets/ui_adskip_tooltip_object.h"

#include <utility>

#include "data/account/user_account_system.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "packets/clean_packets.h"
#include "packets/event_packets.h"
#include "packets/expedition_packets.h"
#include "packets/fish_packets.h"
#include "packets/landmark_packets.h"
#include "packets/production_packets.h"
#include "platform/canvas/text.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {

NEROVA_DESCRIBE(UIAdskipToolTipObject, FIELDS(ticketCount_txt));
NEROVA_COMPONENT(UIAdskipToolTipObject);

void UIAdskipToolTipObject::_OnAwake() {
    userAccountSystem = UserAccountSys();
}

void UIAdskipToolTipObject::_OnEnable() {
    _AddEventListener();
    UpdateCount();
}

void UIAdskipToolTipObject::_OnDisable() {
    _RemoveEventListener();
}

void UIAdskipToolTipObject::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

// The replies of every operation that a ticket can pay for.
void UIAdskipToolTipObject::_OnAddEventListener() {
    m_Replies.Listen<FishOfflineWithADRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<CleanHelpCountAddWithADRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<CleanSubTimeRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<AttendanceRewardYesterdayRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<AttendanceUpdateContinueRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<ExpeditionSubTimeRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<LandmarkSubTimeIceCrystalRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<RequestLandmarkLightHouseReRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<FishDeliverySubTimeRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
    m_Replies.Listen<ReqProductionFarmlandSubTimeRecvPacket>(this, &UIAdskipToolTipObject::OnReply);
}

// The window that spent the ticket may hear the reply after this widget, and only then writes the tickets left: a
// window shown again registers its listeners after the widgets it holds, which register as they are switched on. So
// the count is read once every listener has had the reply, still before the frame is drawn.
void UIAdskipToolTipObject::OnReply(const Ref<NetRecvPacket>&) {
    m_ReplyArrived = true;
}

void UIAdskipToolTipObject::LateUpdate() {
    if (std::exchange(m_ReplyArrived, false)) UpdateCount();
}

void UIAdskipToolTipObject::UpdateCount() {
    if (!userAccountSystem) {
        // The account system may come later than the widget; the next update shows the count.
        userAccountSystem = UserAccountSys();
        return;
    }
    if (ticketCount_txt) {
        ticketCount_txt->SetText(
            LocalString::Get("UICommonInsert", STD::Thound_Format(userAccountSystem->GetAdSkipTicketCount())));
    }
}

}  // namespace Game
