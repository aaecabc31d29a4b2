// The replies that one object hears, each by the class of its response packet, as windows do with ListenFor:
//
//     void TideSystem::_OnAddEventListener() {
//         m_Replies.Listen(this, &TideSystem::OnCollected);  // void OnCollected(const Ref<TideCollectRecvPacket>&)
//         m_Replies.Listen<TideEbbRecvPacket>(this, &TideSystem::OnAnyTide);  // one that takes a NetRecvPacket
//     }
//     void TideSystem::_OnRemoveEventListener() { m_Replies.StopAll(); }
//
// A method runs only for its own class of packet, and only while its owner lives. The registrations end with the
// ReplyListener, so with the object that holds it, or earlier at StopAll. Listening again with the same method moves
// it behind the other listeners of that packet, as the dispatcher does.
#pragma once

#include <any>
#include <type_traits>
#include <vector>

#include "net/game_network_system.h"

namespace Game {

class ReplyListener {
public:
    ReplyListener() = default;
    ReplyListener(const ReplyListener&) = delete;
    ReplyListener& operator=(const ReplyListener&) = delete;
    ~ReplyListener() { StopAll(); }

    // Packet may be left out when the method takes the packet's own class.
    template <class Packet = void, class Owner, class Self, class Taken>
    void Listen(Owner* owner, void (Self::*method)(const Ref<Taken>&)) {
        using Heard = std::conditional_t<std::is_void_v<Packet>, Taken, Packet>;
        static_assert(std::is_base_of_v<Taken, Heard>, "the method takes another class of packet");
        auto* self = static_cast<Self*>(owner);
        Add<Heard>(owner, method, [self, method](const Ref<Heard>& reply) { (self->*method)(reply); });
    }

    // A method that takes the packet itself.
    template <class Owner, class Self, class Heard>
        requires std::derived_from<Heard, NetRecvPacket>
    void Listen(Owner* owner, void (Self::*method)(const Heard&)) {
        auto* self = static_cast<Self*>(owner);
        Add<Heard>(owner, method, [self, method](const Ref<Heard>& reply) { (self->*method)(*reply); });
    }

    // The progress checks that follow the listeners count a reply only when its packet has had a listener. This one
    // does nothing else, for a reply that only those checks need.
    template <class Packet, class Owner>
    void ListenForChecks(Owner* owner) {
        Add<Packet>(owner, nullptr, [](const Ref<Packet>&) {});
    }

    // A function of the owner's, such as a static method, that takes the owner and the packet, or only the packet.
    template <class Owner, class Self, class Heard>
    void Listen(Owner* owner, void (*function)(Self&, const Heard&)) {
        auto* self = static_cast<Self*>(owner);
        Add<Heard>(owner, function, [self, function](const Ref<Heard>& reply) { function(*self, *reply); });
    }
    template <class Owner, class Heard>
    void Listen(Owner* owner, void (*function)(const Heard&)) {
        Add<Heard>(owner, function, [function](const Ref<Heard>& reply) { function(*reply); });
    }

    void StopAll();

private:
    struct Listening {
        eProtocolID id;
        std::any method;
        bool (*sameMethod)(const std::any&, const std::any&);
        PacketAction action;
    };

    template <class Heard, class Owner, class Method, class Call>
    void Add(Owner* owner, Method method, Call call) {
        Add(Listening{Heard::ID,
                      method,
                      [](const std::any& a, const std::any& b) {
                          return *std::any_cast<Method>(&a) == *std::any_cast<Method>(&b);
                      },
                      {owner, [call](const Ref<NetRecvPacket>& packet) {
                           if (const auto reply = packet.As<Heard>()) call(reply);
                       }}});
    }
    void Add(Listening listening);

    std::vector<Listening> m_Listening;
};

}  // namespace Game
