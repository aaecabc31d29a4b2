#include "ui/widgets/ui_extensions.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/device/device.h"

namespace Game {

Routine NRVWExtentionUtil::Play(Handle<AnimationPlayer> animation, std::string clipName, bool useTimeScale,
                                Action<> onComplete) {
    animation->Play(clipName);
    // A clip the animation does not hold has nothing to step through; it ends as an unscaled play would.
    if (useTimeScale || !animation->HasState(clipName)) co_return;

    const AnimatorState clip = *std::ranges::find(animation->Controller()->states, clipName, &AnimatorState::name);
    for (float progress = 0; progress < clip.length;) {
        co_await EndOfFrame();
        progress += Time::UnscaledDeltaTime();
        animation->Play(clipName, progress / clip.length);
        animation->Advance(0);
        if (clip.loop && progress >= clip.length) progress = 0;
    }
    co_await NextFrame();
    onComplete();
}

void ClipboardExtension::CopyToClipboard(const std::string& str) {
    Device::CopyToClipboard(str);
}

}  // namespace Game
