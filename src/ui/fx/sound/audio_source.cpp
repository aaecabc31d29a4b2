#include "ui/fx/sound/audio_source.h"

#include <algorithm>

#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {

void AudioSource::Initialize(const Handle<SoundSource>& source) {
    m_Source = source;
    m_Volume = source->volume;
}

void AudioSource::SetVolume(float volume) {
    m_Volume = volume;
    m_Source->volume = m_Volume * m_VolumeFactor;
}

void AudioSource::SetVolumeFactor(float factor) {
    m_VolumeFactor = factor;
    SetVolume(m_Volume);
}

NEROVA_DESCRIBE(AudioSourceComponent, FIELDS(m_OrvenAudioSource, m_PlayOnStart), METHODS(Play, Stop));
NEROVA_COMPONENT(AudioSourceComponent);

void AudioSourceComponent::_OnAwake() {
    m_OrvenAudioSource->playOnAwake = false;
    audioSource.Initialize(m_OrvenAudioSource);
}

void AudioSourceComponent::_OnStart() {
    if (m_PlayOnStart) Play();
}

void AudioSourceComponent::Play() {
    audioSource.SetVolumeFactor(GetVolumeFactor());
    audioSource.Play();
}

void AudioSourceTable::Initialize(const std::vector<Handle<SoundSource>>& sources) {
    for (const auto& source : sources) m_NNAudioSourceList.emplace_back(MakeRef<AudioSource>())->Initialize(source);
}

Ref<AudioSource> AudioSourceTable::IdleVoice() const {
    for (const auto& voice : m_NNAudioSourceList) {
        if (!voice->IsPlaying()) return voice;
    }
    return nullptr;
}

void AudioSourceTable::PlayToPan(float pan) {
    const Ref<AudioSource> voice = IdleVoice();
    if (!voice) return;
    voice->SetPan(pan);
    voice->Play();
}

void AudioSourceTable::PlayDelayed(float seconds) {
    if (const auto voice = IdleVoice()) voice->PlayDelayed(seconds);
}

void AudioSourceTable::PlayDelayedAll(float seconds, bool includePlayingSource) {
    for (const auto& voice : m_NNAudioSourceList) {
        if (includePlayingSource || !voice->IsPlaying()) voice->PlayDelayed(seconds);
    }
}

void AudioSourceTable::StopAll() {
    for (const auto& voice : m_NNAudioSourceList) voice->Stop();
}

bool AudioSourceTable::IsPlaying() const {
    return std::ranges::any_of(m_NNAudioSourceList, [](const auto& voice) { return voice->IsPlaying(); });
}

void AudioSourceTable::SetPitchAll(float pitch) {
    for (const auto& voice : m_NNAudioSourceList) voice->SetPitch(pitch);
}

void AudioSourceTable::SetVolumeAll(float volume) {
    for (const auto& voice : m_NNAudioSourceList) voice->SetVolume(volume);
}

void AudioSourceTable::SetVolumeFactorAll(float factor) {
    for (const auto& voice : m_NNAudioSourceList) voice->SetVolumeFactor(factor);
}

void AudioSourceTable::SetVolume(int index, float volume) {
    if (const auto voice = GetNNAudioSource(index)) voice->SetVolume(volume);
}

Ref<AudioSource> AudioSourceTable::GetNNAudioSource(int index) const {
    return index >= 0 && index < std::ssize(m_NNAudioSourceList) ? m_NNAudioSourceList[index] : nullptr;
}

}  // namespace Game
