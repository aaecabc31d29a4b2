// The loudspeaker. While no SoundDevice exists, or the machine has none, the game is silent and otherwise the same.
#pragma once

#include <cstdint>
#include <vector>

struct Mix_Chunk;

namespace Platform {

class SoundClip;

class SoundDevice {
public:
    // One clip being heard, until it ends or this is destroyed.
    class Channel {
    public:
        Channel(const SoundClip& clip, float pitch, bool loop, float volume);
        Channel(const Channel&) = delete;
        Channel& operator=(const Channel&) = delete;
        ~Channel();

        void Set(float volume, float pan);

    private:
        std::vector<int16_t> m_Samples;
        Mix_Chunk* m_Chunk;
        int m_Index;
    };

    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    static bool IsOpen();
};

}  // namespace Platform
