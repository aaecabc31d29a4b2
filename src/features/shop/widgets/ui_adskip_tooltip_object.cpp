#include "features/shop/widgets/ui_adskip_tooltip_object.h"

#include "data/account/user_account_system.h"
#include "framework/util/std.h"
#include "net/game_network_system.h"
#include "platform/canvas/text.h"
#include "platform/scene/type.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

// Every operation that a ticket can pay for.
constexpr eProtocolID kTicketReplies[] = {
    eProtocolID::PROTOCOL_REQ_FISHAUTO_ACQUIRE_REWARDAD,
    eProtocolID::CLEAN_HELP_COUNT_ADD_WITH_AD,
    eProtocolID::CLEAN_SUBTIME,
    eProtocolID::PROTOCOL_REQ_ATTENDANCE_REWARD_YESTERDAY,
    eProtocolID::PROTOCOL_REQ_ATTENDANCE_UPDATE_CONTINUE,
    eProtocolID::PROTOCOL_REQ_EXPEDITION_SUBTIME,
    eProtocolID::PROTOCOL_REQ_LANDMARKICE_SUBTIME,
    eProtocolID::PROTOCOL_REQ_LANDMARKLIGHTRE_REWARD,
    eProtocolID::PROTOCOL_REQ_FISHDELIVERY_SUBTIME,
    eProtocolID::PROTOCOL_REQ_SUBTIME_FARMLAND_PRODUCTION,
};

}  // namespace

void UIAdskipToolTipObject::Describe(Type<UIAdskipToolTipObject>& type) {
    type.Field("ticketCount_txt", &UIAdskipToolTipObject::ticketCount_txt);
}
NEROVA_COMPONENT(UIAdskipToolTipObject);

void UIAdskipToolTipObject::_OnAwake() {
    userAccountSystem = UserAccountSys();
}

void UIAdskipToolTipObject::_OnEnable() {
    Listen(true);
    UpdateCount();
}

void UIAdskipToolTipObject::_OnDisable() {
    Listen(false);
}

void UIAdskipToolTipObject::Listen(bool add) {
    const PacketAction handler{this, &UIAdskipToolTipObject::OnReply};
    for (const eProtocolID id : kTicketReplies) {
        if (add) {
            AddPacketListener(id, handler);
        } else {
            RemovePacketListener(id, handler);
        }
    }
}

void UIAdskipToolTipObject::OnReply(const Ref<NetRecvPacket>&) {
    UpdateCount();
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
