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

    float volume() const { return m_Volume; }
    void volume(float value);
    float volumeFactor() const { return m_VolumeFactor; }
    void volumeFactor(float value);
    float AbsVolume() const { return m_Source->volume; }

    bool mute() const { return m_Source->mute; }
    void mute(bool value) { m_Source->mute = value; }
    float pitch() const { return m_Source->pitch; }
    void pitch(float value) { m_Source->pitch = value; }
    // The stereo pan.
    float pan() const { return m_Source->pan; }
    void pan(float value) { m_Source->pan = value; }

    bool isPlaying() const { return m_Source->IsPlaying(); }
    void Play() { m_Source->Play(); }
    void PlayDelayed(float seconds) { m_Source->PlayDelayed(seconds); }
    void Stop() { m_Source->Stop(); }
    const Handle<SoundSource>& source() const { return m_Source; }

private:
    Handle<SoundSource> m_Source;
    float m_Volume = 1;
    float m_VolumeFactor = 1;
};

class AudioSourceComponent : public MonoBase {
public:
    static void Describe(Type<AudioSourceComponent>& type);

    void Play();
    void Stop() { m_AudioSource->Stop(); }
    virtual float GetVolumeFactor() const { return 1; }
    const Ref<AudioSource>& audioSource() const { return m_AudioSource; }

protected:
    void _OnAwake() override;
    void _OnStart() override;

private:
    Handle<SoundSource> m_OrvenAudioSource;
    bool m_PlayOnStart = false;
    Ref<AudioSource> m_AudioSource = MakeRef<AudioSource>();
};

// A new sound takes the first idle voice, and is dropped when there is none.
class AudioSourceTable {
public:
    void Initialize(const std::vector<Handle<SoundSource>>& sources);

    void Play();
    void PlayToPan(float pan);
    void PlayDelayed(float seconds);
    void PlayAll(bool includePlayingSource);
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
