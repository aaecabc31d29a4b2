#include "ui/fx/sound/audio_clips.h"

#include "data/tables/fx_table.h"
#include "framework/core/hooks.h"
#include "platform/assets/asset_bundle.h"
#include "platform/audio/sound_clip.h"
#include "platform/core/per_run.h"
#include "platform/core/time.h"

namespace Game {
namespace {

PerRun<AudioClipTables> g_Clips;

std::vector<Ref<SoundClip>> ClipsOf(const std::string& bundleName) {
    const Ref<AssetBundle> bundle = Hooks::GetAssetBundle(bundleName);
    return bundle ? SoundClip::LoadAll(*bundle) : std::vector<Ref<SoundClip>>();
}

}  // namespace

void AudioClipTables::AddBGMClip(const Ref<SoundClip>& clip) {
    bgmClipTable.emplace(clip->Name(), clip);
}

void AudioClipTables::AddFXClip(const Ref<SoundClip>& clip) {
    fxClipTable.emplace(clip->Name(), Effect{clip, {}});
}

void AudioClipTables::LoadAllBGMSound() {
    ClearBGMClip();
    for (const Ref<SoundClip>& clip : ClipsOf("bgm")) AddBGMClip(clip);
}

void AudioClipTables::LoadAllFXSound() {
    ClearFXClip();
    for (const Ref<SoundClip>& clip : ClipsOf("fx")) AddFXClip(clip);
}

Ref<SoundClip> AudioClipTables::GetBGMClip(const BGMData& data) const {
    const auto found = bgmClipTable.find(data.resourceName);
    return found != bgmClipTable.end() ? found->second : nullptr;
}

Ref<SoundClip> AudioClipTables::GetFXClip(const SoundData& data) {
    const auto found = fxClipTable.find(data.resourceName);
    if (found == fxClipTable.end()) return nullptr;

    Effect& effect = found->second;
    std::erase_if(effect.startTimes, [&](float start) { return start + effect.clip->Length() < Time::Now(); });
    if (std::ssize(effect.startTimes) >= data.poolingCount) return nullptr;
    effect.startTimes.push_back(Time::Now());
    return effect.clip;
}

void SoundResourceManager::Reset() {
    audioClips.clear();
    ClearBGMClip();
    ClearFXClip();
}

Ref<SoundClip> SoundResourceManager::Make(const std::string& path, const std::string& name) {
    Ref<SoundClip>& clip = audioClips[path + name];
    if (!clip) clip = SoundClip::Find(path + "/" + name);
    return clip;
}

namespace Util_AudioClip {

void AddBGMClip(const Ref<SoundClip>& clip) {
    g_Clips->AddBGMClip(clip);
}

void AddFXClip(const Ref<SoundClip>& clip) {
    g_Clips->AddFXClip(clip);
}

void ClearBGMClip() {
    g_Clips->ClearBGMClip();
}

void ClearFXClip() {
    g_Clips->ClearFXClip();
}

void ClearAllClip() {
    ClearBGMClip();
    ClearFXClip();
}

Routine LoadAllBGMSoundAsync() {
    g_Clips->LoadAllBGMSound();
    co_return;
}

Routine LoadAllFXSoundAsync() {
    g_Clips->LoadAllFXSound();
    co_return;
}

Ref<SoundClip> GetBGMClip(const BGMData& data) {
    return g_Clips->GetBGMClip(data);
}

Ref<SoundClip> GetFXClip(const SoundData& data) {
    return g_Clips->GetFXClip(data);
}

}  // namespace Util_AudioClip

}  // namespace Game
