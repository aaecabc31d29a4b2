/*
 * Shows the card for a span of real time in a routine and then raises onEnded. Stop, which
 * disabling the component also calls, ends the routine early, so no end is reported.
 */
#include "platform/device/video_player.h"

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {

NEROVA_DESCRIBE(VideoPlayer, FIELDS(card, length));
NEROVA_COMPONENT(VideoPlayer);

void VideoPlayer::Play() {
    if (!IsPlaying()) m_Playing = StartRoutine(Run());
}

void VideoPlayer::Stop() {
    m_Playing.Stop();
    if (card) card->SetActive(false);
}

Routine VideoPlayer::Run() {
    if (!card) {
        // The wait keeps the error from being raised inside the call to Play.
        co_await NextFrame();
        onError("The video has no card to show");
        co_return;
    }
    card->SetActive(true);
    co_await RealSeconds(length);
    // The card stays visible after the end until Stop hides it.
    onEnded();
}

}  // namespace Platform
