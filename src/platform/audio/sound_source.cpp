/*
 * Keeps a list of voices whose start and end are fixed on the unscaled clock when they are added.
 * LateUpdate drops those that have ended, opens a device channel for each that is due, and passes
 * volume and pan on every frame.
 */
#include "platform/audio/sound_source.h"

#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Platform {

constexpr float kLowestPitch = 0.1f;

NEROVA_DESCRIBE(SoundSource, FIELDS(clip, volume, pitch, pan, mute, loop, playOnAwake), METHODS(Play));
NEROVA_COMPONENT(SoundSource);
NEROVA_COMPONENT(SoundListener);

void SoundSource::OnStart() {
    if (playOnAwake) Play();
}

void SoundSource::PlayDelayed(float seconds) {
    // The clip played before stops here even if nothing new can start, while one-shots go on.
    std::erase_if(m_Voices, [](const Voice& voice) { return !voice.isOneShot; });
    Add(clip, seconds, 1, false);
}

void SoundSource::PlayOneShot(const Ref<SoundClip>& shot, float volumeScale) {
    Add(shot, 0, volumeScale, true);
}

void SoundSource::Add(const Ref<SoundClip>& played, float delay, float volumeScale, bool isOneShot) {
    if (!played || !IsActiveAndEnabled()) return;
    const double start = Time::PreciseUnscaledNow() + delay;
    // An infinite end marks a looping voice, and LateUpdate reads it back as such. One-shots do
    // not loop. A clip of 2 seconds at pitch 0.5 ends after 4.
    const double end = loop && !isOneShot ? INFINITY : start + played->Length() / std::max(pitch, kLowestPitch);
    m_Voices.push_back({played, start, end, volumeScale, isOneShot, nullptr});
}

bool SoundSource::IsPlaying() const {
    // A delayed voice counts as playing before it is heard.
    return std::ranges::any_of(m_Voices, [](const Voice& voice) { return Time::PreciseUnscaledNow() < voice.end; });
}

void SoundSource::LateUpdate() {
    const double now = Time::PreciseUnscaledNow();
    std::erase_if(m_Voices, [now](const Voice& voice) { return now >= voice.end; });
    for (Voice& voice : m_Voices) {
        if (now < voice.start || !SoundDevice::IsOpen()) continue;
        const float loudness = mute ? 0 : volume * voice.volumeScale;
        if (!voice.channel) {
            voice.channel = MakeRef<SoundDevice::Channel>(*voice.clip, std::max(pitch, kLowestPitch),
                                                          std::isinf(voice.end), loudness);
        }
        voice.channel->Set(loudness, pan);
    }
}

}  // namespace Platform
