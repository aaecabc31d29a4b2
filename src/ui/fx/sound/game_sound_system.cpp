/*
 * Turns sound ids into records of the effect table, checks the player's settings and passes the
 * records on to SoundPlayer. The system also runs the music fades as coroutines, one at a time: a
 * new fade first ends the one before it. Fades move the shared BGM volume, which reaches the music
 * source through the volume event, and they measure from prevBGVol, taken in Initialize.
 */
#include "ui/fx/sound/game_sound_system.h"

#include "bootstrap/config/game_config.h"
#include "bootstrap/config/setting_data_model.h"
#include "bootstrap/game_define.h"
#include "data/tables/fx_table.h"
#include "framework/core/framework.h"
#include "platform/audio/sound_source.h"
#include "platform/core/time.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"

namespace Game {
namespace {

struct Fade {
    float duration;
    float low;
};

Fade FadeOf(GameSoundSystem::eFadeInoutType type) {
    using enum GameSoundSystem::eFadeInoutType;
    using namespace Constant;
    switch (type) {
        case Landmark:
            return {BGM_Landmark_fadeOut_Time, BGM_Landmark_fadeOut_MinVol};
        case FishCreation:
            return {BGM_FishCreation_fadeOut_Time, BGM_FishCreation_fadeOut_MinVol};
        case Expand:
            return {BGM_Expand_fadeOut_Time, BGM_Expand_fadeOut_MinVol};
        case EtcBox:
            return {BGM_EtcBox_fadeOut_Time, BGM_EtcBox_fadeOut_MinVol};
        default:
            return {BGM_Default_fadeOut_Time, BGM_Default_fadeOut_MinVol};
    }
}

}  // namespace

void GameSoundPlayer::Startup(const Handle<SoundSystem>& system) {
    SoundPlayer::Startup(system);
    gameClientConfig = Framework::GetConfiguration<GameClientConfig>();
}

// A game started without its configuration, as in some tests, plays by the default settings.
Ref<SettingDataModel> GameSoundPlayer::Setting() const {
    return gameClientConfig && gameClientConfig->settingDataModel ? gameClientConfig->settingDataModel : Settings();
}

const Ref<FXTable>& GameSoundPlayer::Table() {
    // An empty result is not final: the next call asks the framework again.
    if (!fxTable) fxTable = Framework::GetTable<FXTable>();
    return fxTable;
}

Ref<SoundData> GameSoundPlayer::AudibleSound(int soundID) {
    // The settings are read on every call, so a switch takes effect with the next sound. A muted
    // sound stops here and does not count towards its clip's cap on simultaneous plays.
    if (!Setting()->isEffSoundOn || !Table()) return nullptr;
    return fxTable->GetSoundData(soundID);
}

void GameSoundPlayer::PlayOneShotFX(int soundID) {
    // The qualifier is needed because the overload taking an id hides the base's overload taking a
    // record.
    if (const auto sound = AudibleSound(soundID)) SoundPlayer::PlayOneShotFX(*sound);
}

void GameSoundPlayer::PlayOneShotFX_Volume(int soundID, float volume) {
    if (const auto sound = AudibleSound(soundID)) SoundPlayer::PlayOneShotFX_Volume(*sound, volume);
}

void GameSoundPlayer::PlayLoopFX(int soundID) {
    if (const auto sound = AudibleSound(soundID)) PlayLoopFx(*sound);
}

void GameSoundPlayer::PlayOneShotBGM(int bgmID) {
    if (!Setting()->isBgmSoundOn || !Table()) return;
    if (const auto music = fxTable->GetBGMData(bgmID)) SoundPlayer::PlayOneShotBGM(*music);
}

void GameSoundPlayer::PlayOutGameBGM() {
    // Needs no table, as the clip is found by path through the resource manager.
    if (Setting()->isBgmSoundOn) SoundPlayer::PlayOneShotBGM("Sound/BGM", "sfx_BG_Title");
}

bool GameSoundPlayer::isPlayBGM() const {
    return oneShotBGMSource && oneShotBGMSource->IsPlaying();
}

void GameSoundSystem::Initialize() {
    // A reboot during a fade must not make the lowered volume the normal one.
    EndFade();
    SoundSystem::Initialize();
    // This member hides the base's player of the same name; both refer to the one object that
    // _CreatePlayer made.
    player = GetPlayer<GameSoundPlayer>();
    // Read after the base has worked out the effective volumes, which are 0 until then.
    prevBGVol = bgmVolume();
}

Ref<SoundPlayer> GameSoundSystem::_CreatePlayer() {
    const auto made = MakeRef<GameSoundPlayer>();
    made->Startup(this);
    return made;
}

void GameSoundSystem::FadeInNOutBgm(int bgmID, eFadeInoutType type) {
    const Fade fade = FadeOf(type);
    EndFade();
    fadeINnOutCo = StartRoutine(coFadeInNOut(fade.duration, fade.low, bgmID));
}

void GameSoundSystem::FadeOutBgm(eFadeInoutType type, bool isMinus) {
    const Fade fade = FadeOf(type);
    EndFade();
    fadeINnOutCo = StartRoutine(coFadeOut(fade.duration, fade.low, isMinus));
}

void GameSoundSystem::EndFade() {
    if (!fadeINnOutCo) return;
    fadeINnOutCo.Stop();
    // A stopped coroutine never reaches its own last line, so the normal volume is put back here.
    bgmVolume(prevBGVol);
}

Routine GameSoundSystem::coFadeInNOut(float duration, float low, int bgmID) {
    // Lowers the old music, swaps the track at the quiet point and raises the new one. With no
    // music playing there is nothing to lower, and the swap comes at once.
    if (player->isPlayBGM()) co_await Ramp(prevBGVol * low - prevBGVol, duration);
    player->PlayOneShotBGM(bgmID);
    bgmVolume(low);
    co_await Ramp(std::abs(bgmVolume() - prevBGVol), duration);
    // Ramp moves in whole frames and can miss its target slightly, so the exact volume is set at
    // the end.
    bgmVolume(prevBGVol);
}

Routine GameSoundSystem::coFadeOut(float duration, float low, bool isMinus) {
    const float lowered = prevBGVol * low;
    // The change is negative on the way down and its exact opposite on the way back up.
    if (player->isPlayBGM()) co_await Ramp(isMinus ? lowered - prevBGVol : prevBGVol - lowered, duration);
    bgmVolume(isMinus ? lowered : prevBGVol);
}

Routine GameSoundSystem::Ramp(float change, float duration) {
    // Each frame adds its share of the change. For a change of -0.5 over 0.5 seconds, frames of
    // 0.125 seconds take off 0.125 each, and four of them bring 1 down to 0.5. A duration of 0
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        const float step = Time::DeltaTime();
        bgmVolume(bgmVolume() + change * step / duration);
        elapsed += step;
        co_await Seconds(step);
    }
}

NEROVA_DESCRIBE(GameSoundPlayFX, FIELDS(TableID), METHODS(PlaySound));
NEROVA_COMPONENT(GameSoundPlayFX);

void GameSoundPlayFX::PlaySound() {
    // Qualified because the member of the same name hides the free function.
    Game::PlaySound(TableID);
}

Handle<GameSoundSystem> GameSound() {
    return Framework::GetSystem<GameSoundSystem, SoundSystem>();
}

void PlaySound(int soundID) {
    // The player does not exist until the system's Initialize has run.
    if (const auto sound = GameSound(); sound && sound->player) sound->player->PlayOneShotFX(soundID);
}

}  // namespace Game
