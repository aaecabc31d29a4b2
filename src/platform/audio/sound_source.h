// Plays one clip at a time, and any number of one-shots beside it. Whether it is playing follows from the clock, so it
// behaves the same without a sound device.
#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_device.h"
#include "platform/scene/component.h"

namespace Platform {

class SoundSource : public Component {
public:
    static void Describe(Type<SoundSource>& type);

    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    void PlayOneShot(const Ref<SoundClip>& shot, float volumeScale = 1);
    // The one-shots too.
    void Stop() { m_Voices.clear(); }
    bool IsPlaying() const;

    Ref<SoundClip> clip;
    float volume = 1;
    // Takes effect at the next play.
    float pitch = 1;
    // From -1, left, to 1.
    float pan = 0;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;

private:
    struct Voice {
        Ref<SoundClip> clip;
        double start;
        double end;
        float volumeScale;
        bool isOneShot;
        Ref<SoundDevice::Channel> channel;
    };

    void OnStart() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;
    void Add(const Ref<SoundClip>& played, float delay, float volumeScale, bool isOneShot);

    std::vector<Voice> m_Voices;
};

// Marks where the player hears from. Sounds have no position, so it does nothing more.
class SoundListener : public Component {};

}  // namespace Platform
