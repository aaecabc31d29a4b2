// Sound sources outside the sound system: one with a volume factor, a component around that, and a table of voices.
#pragma once

#include <vector>

#include "framework/core/mono_base.h"
#include "platform/audio/sound_source.h"

namespace Game {

// The source's volume is always the product of the two.
class AudioSource {
public:
    void Initialize(const Handle<SoundSource>& source);

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float VolumeFactor() const { return m_VolumeFactor; }
    void SetVolumeFactor(float factor);
    float AbsVolume() const { return m_Source->volume; }

    bool Mute() const { return m_Source->mute; }
    void SetMute(bool mute) { m_Source->mute = mute; }
    float Pitch() const { return m_Source->pitch; }
    void SetPitch(float pitch) { m_Source->pitch = pitch; }
    float Pan() const { return m_Source->pan; }
    void SetPan(float pan) { m_Source->pan = pan; }

    bool IsPlaying() const { return m_Source->IsPlaying(); }
    void Play() { m_Source->Play(); }
    void PlayDelayed(float seconds) { m_Source->PlayDelayed(seconds); }
    void Stop() { m_Source->Stop(); }
    const Handle<SoundSource>& Source() const { return m_Source; }

private:
    Handle<SoundSource> m_Source;
    float m_Volume = 1;
    float m_VolumeFactor = 1;
};

class AudioSourceComponent : public MonoBase {
public:
    static void Describe(Type<AudioSourceComponent>& type);

    void Play();
    void Stop() { audioSource.Stop(); }
    virtual float GetVolumeFactor() const { return 1; }

    AudioSource audioSource;

protected:
    void _OnAwake() override;
    void _OnStart() override;

private:
    Handle<SoundSource> m_OrvenAudioSource;
    bool m_PlayOnStart = false;
};

// A new sound takes the first idle voice, and is dropped when there is none.
class AudioSourceTable {
public:
    void Initialize(const std::vector<Handle<SoundSource>>& sources);

    void Play() { PlayDelayed(0); }
    void PlayToPan(float pan);
    void PlayDelayed(float seconds);
    void PlayAll(bool includePlayingSource) { PlayDelayedAll(0, includePlayingSource); }
    void PlayDelayedAll(float seconds, bool includePlayingSource);
    void StopAll();
    bool IsPlaying() const;

    void SetPitchAll(float pitch);
    void SetVolumeAll(float volume);
    void SetVolumeFactorAll(float factor);
    // An index outside the table is ignored, or gives nothing.
    void SetVolume(int index, float volume);
    Ref<AudioSource> GetNNAudioSource(int index) const;

private:
    Ref<AudioSource> IdleVoice() const;

    std::vector<Ref<AudioSource>> m_NNAudioSourceList;
};

}  // namespace Game
