/*
 * Keeps clips by name, filled from two asset bundles, and hands them to the players. Music is a
 * plain lookup, while effects pass through GetFXClip, which records start times per name and
 * refuses a clip while too many of its plays still sound. The Util_AudioClip functions forward to
 * one shared set of tables, g_Clips.
 */
#include "ui/fx/sound/audio_clips.h"

#include "data/tables/fx_table.h"
#include "framework/core/hooks.h"
#include "framework/util/std.h"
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
    bgmClipTable.Add(clip->Name(), clip);
}

// Both tables need the name, because GetFXClip refuses one that has no list of start times.
void AudioClipTables::AddFXClip(const Ref<SoundClip>& clip) {
    fxClipTable.Add(clip->Name(), clip);
    fxClipPoolingTable.Add(clip->Name(), {});
}

void AudioClipTables::LoadAllBGMSound() {
    // Add keeps the first clip of a name, so without clearing, a reloaded clip would lose to the
    // old one.
    ClearBGMClip();
    for (const Ref<SoundClip>& clip : ClipsOf("bgm")) AddBGMClip(clip);
}

void AudioClipTables::LoadAllFXSound() {
    ClearFXClip();
    for (const Ref<SoundClip>& clip : ClipsOf("fx")) AddFXClip(clip);
}

Ref<SoundClip> AudioClipTables::GetBGMClip(const BGMData& data) const {
    return bgmClipTable.Get(data.resourceName);
}

Ref<SoundClip> AudioClipTables::GetFXClip(const SoundData& data) {
    const std::string& name = data.resourceName;
    if (!fxClipPoolingTable.ContainsKey(name) || !fxClipTable.Get(name)) return nullptr;
    const Ref<SoundClip> clip = fxClipTable.Get(name);
    const float now = Time::Now();

    // The plays started in order and last as long as each other, so those that have ended come first.
    std::vector<float>& starts = fxClipPoolingTable.At(name);
    // Walks back from the newest start to the first play that has ended. base() points just past
    // that entry, so the erase takes it and all older ones. With starts 0, 1 and 2.5, a length of
    // 2 and now at 3.5, the play from 1 ended at 3, and only 2.5 stays.
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        if (*start + clip->Length() < now) {
            starts.erase(starts.begin(), start.base());
            break;
        }
    }
    // Only a granted play is recorded; a poolingCount of 0 refuses every one.
    if (std::ssize(starts) >= data.poolingCount) return nullptr;
    starts.push_back(now);
    return clip;
}

void SoundResourceManager::Reset() {
    audioClips.Clear();
    // These are the inherited members, so g_Clips keeps its clips.
    ClearBGMClip();
    ClearFXClip();
}

Ref<SoundClip> SoundResourceManager::Make(const std::string& path, const std::string& name) {
    Ref<SoundClip>& clip = audioClips[path + name];
    // A clip that was not found stays empty in the table, so the next call looks for it again.
    if (!clip) clip = SoundClip::Find(STD::Format("{0}/{1}", path, name));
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
