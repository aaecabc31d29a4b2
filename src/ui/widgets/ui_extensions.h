// Two conveniences for windows: clips that play while the game's clock stands still, and the clipboard.
#pragma once

#include <string>

#include "framework/core/object.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"

namespace Platform {
class AnimationPlayer;
}

namespace Game {

namespace NRVWExtentionUtil {
// With `useTimeScale` it only starts the clip, and never calls back.
Routine Play(Handle<AnimationPlayer> animation, std::string clipName, bool useTimeScale, Action<> onComplete);
}  // namespace NRVWExtentionUtil

namespace ClipboardExtension {
void CopyToClipboard(const std::string& str);
}

}  // namespace Game
