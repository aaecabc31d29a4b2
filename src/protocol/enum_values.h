// The program's names of the values of the file-level request enums: each schema name converted word by word
// (CHALLENGE_NONE is ChallengeNone, NORMAL is Normal). protoc keeps the schema's spelling, which is what the text form
// shows; the numbers on the wire are the same either way.
#pragma once

#include "protocol/messages/Event.pb.h"

namespace CommonLib::Protocol {

inline constexpr eReqChallengeType ChallengeNone = CHALLENGE_NONE;
inline constexpr eReqChallengeType Main = MAIN;
inline constexpr eReqChallengeType Daily = DAILY;

inline constexpr eReqPassType PassNone = PASS_NONE;
inline constexpr eReqPassType Normal = NORMAL;
inline constexpr eReqPassType Premium = PREMIUM;

}  // namespace CommonLib::Protocol
