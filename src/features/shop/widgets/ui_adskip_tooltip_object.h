// The count of ad-skip tickets beside an advert button, kept up to date by every reply that can spend one.
#pragma once

#include "framework/core/mono_base.h"
#include "net/net_packet.h"
#include "net/reply_listener.h"

namespace Platform {
class Text;
}

namespace Game {

class UserAccountSystem;

class UIAdskipToolTipObject : public MonoBase {
public:
    static void Describe(Type<UIAdskipToolTipObject>& type);

    void UpdateCount();

    Handle<Text> ticketCount_txt;

    void LateUpdate() override;

protected:
    void _OnAwake() override;
    void _OnEnable() override;
    void _OnDisable() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;

private:
    void OnReply(const Ref<NetRecvPacket>& packet);

    Handle<UserAccountSystem> userAccountSystem;
    ReplyListener m_Replies;
    bool m_ReplyArrived = false;
};

}  // namespace Game
