/*
 * Wraps platform sound sources so that a base volume and a factor can change independently.
 * AudioSourceComponent applies its factor each time it plays, and AudioSourceTable shares sounds
 * out among several wrapped voices. A wrapper has to be given its source by Initialize before
 * anything else is called, since the other calls go straight to that source.
 */
#include "ui/fx/sound/audio_source.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

void AudioSource::Initialize(const Handle<SoundSource>& source) {
    m_Source = source;
    // The volume set on the source becomes the base. From 0.8, a factor of 0.5 gives 0.4, and a
    // later base of 0.6 gives 0.3.
    m_Volume = source->volume;
}

void AudioSource::volume(float value) {
    m_Volume = value;
    m_Source->volume = m_Volume * m_VolumeFactor;
}

void AudioSource::volumeFactor(float value) {
    m_VolumeFactor = value;
    m_Source->volume = m_Volume * m_VolumeFactor;
}

NEROVA_DESCRIBE(AudioSourceComponent, FIELDS(m_OrvenAudioSource, m_PlayOnStart), METHODS(Play, Stop));
NEROVA_COMPONENT(AudioSourceComponent);

void AudioSourceComponent::_OnAwake() {
    MonoBase::_OnAwake();
    // Starting is left to m_PlayOnStart, whose path through Play sets the volume factor before the
    // sound begins.
    m_OrvenAudioSource->playOnAwake = false;
    m_AudioSource->Initialize(m_OrvenAudioSource);
}

void AudioSourceComponent::_OnStart() {
    MonoBase::_OnStart();
    if (m_PlayOnStart) Play();
}

void AudioSourceComponent::Play() {
    // Asked anew on every play, so an override of GetVolumeFactor may change its answer between
    // plays.
    m_AudioSource->volumeFactor(GetVolumeFactor());
    m_AudioSource->Play();
}

void AudioSourceTable::Initialize(const std::vector<Handle<SoundSource>>& sources) {
    // Voices are appended in the order of the sources, which is also the order in which IdleVoice
    // tries them and the index that SetVolume takes.
    for (const auto& source : sources) m_NNAudioSourceList.emplace_back(MakeRef<AudioSource>())->Initialize(source);
}

Ref<AudioSource> AudioSourceTable::IdleVoice() const {
    for (const auto& voice : m_NNAudioSourceList) {
        if (!voice->isPlaying()) return voice;
    }
    return nullptr;
}

void AudioSourceTable::Play() {
    if (const auto voice = IdleVoice()) voice->Play();
}

void AudioSourceTable::PlayToPan(float pan) {
    // Looked up once, so that the pan lands on the same voice that then plays.
    const Ref<AudioSource> voice = IdleVoice();
    if (!voice) return;
    voice->pan(pan);
    voice->Play();
}

void AudioSourceTable::PlayDelayed(float seconds) {
    if (const auto voice = IdleVoice()) voice->PlayDelayed(seconds);
}

void AudioSourceTable::PlayAll(bool includePlayingSource) {
    for (const auto& voice : m_NNAudioSourceList) {
        // With includePlayingSource false, busy voices are left to finish undisturbed.
        if (includePlayingSource || !voice->isPlaying()) voice->Play();
    }
}

void AudioSourceTable::PlayDelayedAll(float seconds, bool includePlayingSource) {
    for (const auto& voice : m_NNAudioSourceList) {
        if (includePlayingSource || !voice->isPlaying()) voice->PlayDelayed(seconds);
    }
}

void AudioSourceTable::StopAll() {
    for (const auto& voice : m_NNAudioSourceList) {
        if (voice->isPlaying()) voice->Stop();
    }
}

bool AudioSourceTable::IsPlaying() const {
    // An empty table counts as not playing.
    return std::ranges::any_of(m_NNAudioSourceList, [](const auto& voice) { return voice->isPlaying(); });
}

void AudioSourceTable::SetPitchAll(float pitch) {
    for (const auto& voice : m_NNAudioSourceList) voice->pitch(pitch);
}

void AudioSourceTable::SetVolumeAll(float volume) {
    // Changes the base volumes only; each voice keeps its own factor.
    for (const auto& voice : m_NNAudioSourceList) voice->volume(volume);
}

void AudioSourceTable::SetVolumeFactorAll(float factor) {
    for (const auto& voice : m_NNAudioSourceList) voice->volumeFactor(factor);
}

void AudioSourceTable::SetVolume(int index, float volume) {
    if (const auto voice = GetNNAudioSource(index)) voice->volume(volume);
}

Ref<AudioSource> AudioSourceTable::GetNNAudioSource(int index) const {
    // std::ssize is signed, so a negative index is compared correctly. Three voices accept 0 to 2.
    return index >= 0 && index < std::ssize(m_NNAudioSourceList) ? m_NNAudioSourceList[index] : nullptr;
}

}  // namespace Game
