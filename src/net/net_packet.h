// The bases of request and response packets. They know nothing of the gateway.
#pragma once

#include <any>

#include "framework/core/event_data.h"
#include "framework/core/logger.h"
#include "net/protocol_id.h"
#include "platform/core/action.h"

namespace NN {

class INetPacket {
public:
    virtual ~INetPacket() = default;

    // The text of the packet's log line.
    virtual std::string _GetLogBody() const = 0;

    eProtocolID protocolID = eProtocolID::None;
    bool isUsingLog = true;
    Logger::eLevel logLevel = Logger::eLevel::BelowNormal;

protected:
    void _PrintLog() const {
        if (isUsingLog) _DoPrintLog();
    }
    virtual void _DoPrintLog() const {}
};

class NetSendPacket : public PoolObjectBase, public INetPacket {
public:
    void Send(const std::any& socket);

    // Nothing sets or reads it.
    eProtocolID sendPacketID = eProtocolID::None;

protected:
    virtual void _DoSend(const std::any& socket) = 0;
};

class INetRecvData {
public:
    virtual ~INetRecvData() = default;
};

// Data that a response packet may carry beside its own fields, and that follows its life cycle.
class NetRecvData : public INetRecvData, public IObject {
public:
    static const Ref<NetRecvData>& nullData();

    void Initialize() override {}
    void Reset() override {}
    void Clear(bool isRecycle) override {}
};

class NetRecvPacket;

// A listener, or a completion that wants the reply.
using PacketAction = Action<const Ref<NetRecvPacket>&>;

class NetRecvPacket : public EventData, public INetPacket {
public:
    void Initialize() override;
    void Reset() override;
    void Clear(bool isRecycle) override;

    // Fills the packet from a server's object. The game's packets are filled by their requests instead.
    void Build(eProtocolID id, std::any serverPacket);

    template <class T>
    Ref<T> GetRecvData() const {
        return baseRecvData.As<T>();
    }

    bool isNetSuccess = false;
    // The caller's completion. The listener that handles the reply runs it.
    Action<> callBackAction;
    // The game's packets leave it empty: the one completion that wants the reply is on the request.
    PacketAction callBackActionParam;
    int packetID = 0;
    std::any protocolObj;
    Ref<NetRecvData> baseRecvData;

protected:
    virtual void _DoBuildPacket(const std::any& serverPacket) = 0;
    virtual void _DoPostBuildPacket(const std::any& serverPacket) {}
};

}  // namespace NN
