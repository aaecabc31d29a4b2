// The program's names of enum values: each schema name converted word by word (CHALLENGE_NONE is ChallengeNone,
// NORMAL is Normal). protoc keeps the schema's spelling, which is what the text form shows; the numbers on the wire are
// the same either way. An enum declared inside a message gets a namespace named after the message and the enum.
#pragma once

#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/Packet.pb.h"

namespace CommonLib::Protocol {

inline constexpr eReqChallengeType ChallengeNone = CHALLENGE_NONE;
inline constexpr eReqChallengeType Main = MAIN;
inline constexpr eReqChallengeType Daily = DAILY;

inline constexpr eReqPassType PassNone = PASS_NONE;
inline constexpr eReqPassType Normal = NORMAL;
inline constexpr eReqPassType Premium = PREMIUM;

// Where an owned fish is: in the shelter, swimming in the world, or away on an expedition. A generated message class
// cannot be given a scope of ours, so the program names of its nested enum live in a namespace beside it.
namespace FishStatus {
inline constexpr Fish_eStatus Shelter = Fish::SHELTER;
inline constexpr Fish_eStatus World = Fish::WORLD;
inline constexpr Fish_eStatus Expedition = Fish::EXPEDITION;
}  // namespace FishStatus

// Whether an owned building is in storage or placed in the world.
namespace BuildingStatus {
inline constexpr Building2_eStatus Storage = Building2::STORAGE;
inline constexpr Building2_eStatus World = Building2::WORLD;
}  // namespace BuildingStatus

}  // namespace CommonLib::Protocol

// The kinds of the chat socket's messages. Its schema has no package, so they stand beside its messages, outside
// every namespace.
namespace HeaderType {
inline constexpr Header_Type None = Header::NONE;
inline constexpr Header_Type ScError = Header::SC_Error;
inline constexpr Header_Type CsEnter = Header::CS_Enter;
inline constexpr Header_Type CsEnterAck = Header::CS_Enter_Ack;
inline constexpr Header_Type CsBroadcast = Header::CS_Broadcast;
inline constexpr Header_Type CsBroadcastAck = Header::CS_Broadcast_Ack;
inline constexpr Header_Type ScBroadcast = Header::SC_Broadcast;
}  // namespace HeaderType
