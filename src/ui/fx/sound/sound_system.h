// Owns the three sound sources and the volumes, and a player that puts clips on the sources.
#pragma once

#include <array>
#include <string>

#include "framework/core/event.h"
#include "framework/core/system_mono_base.h"

namespace Platform {
class SoundClip;
class SoundSource;
}  // namespace Platform

namespace Game {

class SoundResourceManager;
class SoundSystem;
struct BGMData;
struct SoundData;

namespace Sound {
enum class eSoundType { BGM, FX, UI, MaxCount, None };
}

class SoundPlayer : public SystemBase {
public:
    void Startup(const Handle<SoundSystem>& system) { soundSystem = system; }
    void Initialize() override;
    void Clear() override;
    void SetUpdateVolume(Sound::eSoundType type, float volume);

    void PlayOneShotFX(const SoundData& data);
    // A volume of 0 cuts off every one-shot instead.
    void PlayOneShotFX_Volume(const SoundData& data, float volume);
    // After a second.
    void PlayLoopFx(const SoundData& data);
    // Music loops, and starts over if it is already playing.
    void PlayOneShotBGM(const BGMData& data);
    void PlayOneShotBGM(const std::string& path, const std::string& name);
    void StopOneShotFX();
    void StopOneShotBGM();
    void StopLoopFx();

    Handle<SoundSystem> soundSystem;
    Handle<SoundSource> oneShotFXSource;
    Handle<SoundSource> loopFXSource;
    Handle<SoundSource> oneShotBGMSource;

private:
    void PlayMusic(const Ref<SoundClip>& clip);
};

class SoundSystem : public SystemMonoBase {
public:
    class Event : public EventElement {
    public:
        void Send_UpdateMasterVolume(float volume) const { Event_UpdatedMasterVolume(volume); }
        void Send_UpdateVolume(Sound::eSoundType type, float volume) const { Event_UpdatedVolume(type, volume); }

        Handle_Float Event_UpdatedMasterVolume;
        Handlers<Sound::eSoundType, float> Event_UpdatedVolume;
    };

    void Startup(const std::string& templatePath);
    void Initialize() override;

    float masterVolume() const { return m_MasterVolume; }
    // At most 0.8. The sources follow when a type's volume is next set.
    void masterVolume(float volume);

    // A volume is set without the master volume, and read with it.
    float GetSoundVolume(Sound::eSoundType type) const;
    float _GetSoundVolume(Sound::eSoundType type) const { return m_SoundVolumes.at(static_cast<size_t>(type)); }
    void _SetSoundVolume(Sound::eSoundType type, float volume);
    float bgmVolume() const { return _GetSoundVolume(Sound::eSoundType::BGM); }
    float fxVolume() const { return _GetSoundVolume(Sound::eSoundType::FX); }
    float uiVolume() const { return _GetSoundVolume(Sound::eSoundType::UI); }
    void bgmVolume(float volume) { _SetSoundVolume(Sound::eSoundType::BGM, volume); }
    void fxVolume(float volume) { _SetSoundVolume(Sound::eSoundType::FX, volume); }
    void uiVolume(float volume) { _SetSoundVolume(Sound::eSoundType::UI, volume); }

    template <class T>
    Ref<T> GetPlayer() const {
        return player.As<T>();
    }

    Ref<Event> myEvent;
    Ref<SoundPlayer> player;
    Ref<SoundResourceManager> resourceManager;
    Handle<Node> templateResource;

protected:
    virtual void _LoadTemplateResource();
    virtual Ref<SoundPlayer> _CreatePlayer() { return nullptr; }
    virtual Ref<SoundResourceManager> _CreateResourceManager();
    // Works the effective volumes out again from the per-type ones.
    void _OnUpdatedMasterVolume();

private:
    float m_MasterVolume = 0.8f;
    std::array<float, static_cast<size_t>(Sound::eSoundType::MaxCount)> m_AbsSoundVolumes{};
    // Each per-type volume times the master volume; all 0 until Initialize.
    std::array<float, static_cast<size_t>(Sound::eSoundType::MaxCount)> m_SoundVolumes{};
    std::string templateResourceName;
    bool isInitialize = false;
};

}  // namespace Game
