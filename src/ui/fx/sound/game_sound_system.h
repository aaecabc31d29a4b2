// Sounds and music by their ids in the effect table, as far as the player's settings allow, and the fades of the music.
//
//     PlaySound(kCollectSoundID);
//     GameSound()->FadeOutBgm(GameSoundSystem::eFadeInoutType::Landmark, true);
#pragma once

#include "ui/fx/sound/sound_system.h"

namespace Game {

class FXTable;
class GameClientConfig;
struct SettingDataModel;

class GameSoundPlayer : public SoundPlayer {
public:
    // Also takes the game's client configuration, whose settings say which sounds may play.
    void Startup(const Handle<SoundSystem>& system);
    // An id without a record plays nothing.
    void PlayOneShotFX(int soundID);
    void PlayOneShotFX_Volume(int soundID, float volume);
    void PlayLoopFX(int soundID);
    void PlayOneShotBGM(int bgmID);
    // The title music, which is built in.
    void PlayOutGameBGM();
    bool isPlayBGM() const;

    // Looked up on first use and kept.
    Ref<FXTable> fxTable;
    Handle<GameClientConfig> gameClientConfig;

private:
    Ref<SettingDataModel> Setting() const;
    // The table, when it can be had.
    const Ref<FXTable>& Table();
    Ref<SoundData> AudibleSound(int soundID);
};

// Registered as the SoundSystem.
class GameSoundSystem : public SoundSystem {
public:
    // Default fades to silence in a second, and the others to half in half a second.
    enum class eFadeInoutType { Default, Landmark, FishCreation, Expand, EtcBox };

    void Initialize() override;
    // Changes the music.
    void FadeInNOutBgm(int bgmID, eFadeInoutType type);
    // Lowers the music, or restores it.
    void FadeOutBgm(eFadeInoutType type, bool isMinus);

    Ref<GameSoundPlayer> player;

private:
    Ref<SoundPlayer> _CreatePlayer() override;
    Ref<SoundResourceManager> _CreateResourceManager() override { return SoundSystem::_CreateResourceManager(); }
    void EndFade();
    Routine coFadeInNOut(float duration, float low, int bgmID);
    Routine coFadeOut(float duration, float low, bool isMinus);
    Routine Ramp(float change, float duration);

    // The volume that every fade returns to.
    float prevBGVol = 0;
    RoutineHandle fadeINnOutCo;
};

// Lets a template or an animation event play a sound.
class GameSoundPlayFX : public Component {
public:
    static void Describe(Type<GameSoundPlayFX>& type);
    void PlaySound();

    int TableID = 0;
};

// Empty before start-up has made it.
Handle<GameSoundSystem> GameSound();
// A one-shot effect; nothing without the sound system.
void PlaySound(int soundID);

}  // namespace Game
