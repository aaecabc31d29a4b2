/*
 * Runs the fixed steps of sending and building a packet around the hooks of derived classes, and
 * passes a response packet's life-cycle calls on to its baseRecvData.
 */
#include "net/net_packet.h"

namespace NN {

void NetSendPacket::Send(const std::any& socket) {
    _DoSend(socket);
    _PrintLog();
}

const Ref<NetRecvData>& NetRecvData::nullData() {
    static const Ref<NetRecvData> kNullData = MakeRef<NetRecvData>();
    return kNullData;
}

void NetRecvPacket::Initialize() {
    EventData::Initialize();
    isNetSuccess = false;
    // A completion set before Initialize is lost, so it has to be assigned afterwards.
    callBackAction = nullptr;
    if (baseRecvData) baseRecvData->Initialize();
}

void NetRecvPacket::Reset() {
    EventData::Reset();
    if (baseRecvData) baseRecvData->Reset();
}

void NetRecvPacket::Clear(bool isRecycle) {
    EventData::Clear(isRecycle);
    if (baseRecvData) baseRecvData->Clear(isRecycle);
}

void NetRecvPacket::Build(eProtocolID id, std::any serverPacket) {
    if (!Checker::Assert(id == protocolID)) return;
    protocolObj = std::move(serverPacket);
    _DoBuildPacket(protocolObj);
    _DoPostBuildPacket(protocolObj);
    _PrintLog();
}

}  // namespace NN
