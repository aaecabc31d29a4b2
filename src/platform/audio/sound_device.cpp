/*
 * Opens the mixer for as long as a SoundDevice lives and plays rendered clips on its channels. The
 * constructor sets the shared g_IsOpen, which callers check through IsOpen before they make a
 * Channel. Each Channel owns the samples that its chunk plays.
 */
#include "platform/audio/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/sound_clip.h"
#include "platform/core/log.h"
#include "platform/core/math.h"

namespace Platform {
namespace {

constexpr int kSampleRate = 22050;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

bool g_IsOpen = false;

int ToMixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

SoundDevice::SoundDevice() {
    g_IsOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0;
    if (g_IsOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        Log::Info(std::string("There is no sound: ") + SDL_GetError());
    }
}

SoundDevice::~SoundDevice() {
    if (std::exchange(g_IsOpen, false)) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::IsOpen() {
    return g_IsOpen;
}

// At pitch 2 the clip is rendered at 11025 samples a second, so one second of it is over in half a
// second.
SoundDevice::Channel::Channel(const SoundClip& clip, float pitch, bool loop, float volume) {
    // Fewer samples played at the usual rate sound higher.
    for (const int16_t sample : clip.Render(RoundToInt(kSampleRate / pitch))) {
        m_Samples.insert(m_Samples.end(), kSpeakers, sample);
    }
    // The mixer reads m_Samples in place, so the vector must not change or go away before the
    // chunk is freed.
    m_Chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_Samples.data()), m_Samples.size() * sizeof(int16_t));
    Mix_VolumeChunk(m_Chunk, ToMixerVolume(volume));
    m_Index = Mix_PlayChannel(-1, m_Chunk, loop ? -1 : 0);
}

// Freeing a chunk silences the channel that plays it.
SoundDevice::Channel::~Channel() {
    Mix_FreeChunk(m_Chunk);
}

void SoundDevice::Channel::Set(float volume, float pan) {
    // The mixer reuses the index once this sound has ended; the chunk shows whether the channel is
    // still ours.
    if (!g_IsOpen || m_Index < 0 || Mix_GetChunk(m_Index) != m_Chunk) return;
    Mix_VolumeChunk(m_Chunk, ToMixerVolume(volume));
    Mix_SetPanning(m_Index, RoundToInt(255 * Clamp01(1 - pan)), RoundToInt(255 * Clamp01(1 + pan)));
}

}  // namespace Platform
