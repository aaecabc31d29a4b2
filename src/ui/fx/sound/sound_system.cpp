/*
 * Keeps a volume per sound type, scales it by the master volume and announces changes through an
 * event that the player follows. Startup has to run before Initialize, because it creates the
 * event and names the template. Initialize then loads the template holding the sources and creates
 * the player, which looks its sources up there. Effects and music chosen by record come from the
 * shared clip tables, and music chosen by path from the resource manager.
 */
#include "ui/fx/sound/sound_system.h"

#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "platform/audio/sound_source.h"
#include "ui/fx/sound/audio_clips.h"

namespace Game {
namespace {

using Sound::eSoundType;

constexpr float kLoudestMaster = 0.8f;
constexpr float kLoopDelaySeconds = 1;

Handle<SoundSource> SourceIn(const Handle<Node>& root, const char* name) {
    // Only the root is checked; the template is expected to have a child of each name asked for.
    return root ? root->Find(name)->GetComponent<SoundSource>() : nullptr;
}

}  // namespace

void SoundSystem::Startup(const std::string& templatePath) {
    templateResourceName = templatePath;
    myEvent = Framework::MakeEvent<Event>(false);
    m_MasterVolume = 1;
    m_AbsSoundVolumes.fill(1);
}

void SoundSystem::Initialize() {
    // Has to come first, because the player's Initialize searches the template for its sources.
    _LoadTemplateResource();
    _OnUpdatedMasterVolume();
    player = _CreatePlayer();
    resourceManager = _CreateResourceManager();
    // The base _CreatePlayer makes none, so a system without a player is allowed.
    if (player) player->Initialize();
    resourceManager->Initialize();
    // Set last, since _LoadTemplateResource reads it: a repeated Initialize keeps the template
    // node but makes a new player and resource manager.
    isInitialize = true;
}

void SoundSystem::_LoadTemplateResource() {
    if (isInitialize) return;
    templateResource = GO::MakeSceneNodeFromTemplate(templateResourceName, true);
    if (Checker::Assert(templateResource)) GO::SetParent(templateResource, GetNode());
}

Ref<SoundResourceManager> SoundSystem::_CreateResourceManager() {
    const auto manager = MakeRef<SoundResourceManager>();
    manager->Startup(this);
    return manager;
}

void SoundSystem::masterVolume(float volume) {
    // A request for 1 is held at 0.8, and a type set to 0.5 then has an effective volume of 0.4.
    m_MasterVolume = Clamp(volume, 0, kLoudestMaster);
    myEvent->Send_UpdateMasterVolume(m_MasterVolume);
    _OnUpdatedMasterVolume();
}

void SoundSystem::_OnUpdatedMasterVolume() {
    for (size_t type = 0; type < m_SoundVolumes.size(); ++type) {
        m_SoundVolumes[type] = m_AbsSoundVolumes[type] * m_MasterVolume;
    }
}

float SoundSystem::GetSoundVolume(eSoundType type) const {
    // MaxCount and None both fail the comparison and read as silence, where the array's at() would
    // throw.
    return type < eSoundType::MaxCount ? _GetSoundVolume(type) : 0;
}

void SoundSystem::_SetSoundVolume(eSoundType type, float volume) {
    const auto index = static_cast<size_t>(type);
    // at() rejects a type without a slot before anything is changed or sent.
    m_AbsSoundVolumes.at(index) = Clamp01(volume);
    m_SoundVolumes.at(index) = m_AbsSoundVolumes[index] * m_MasterVolume;
    // Listeners get the effective volume, with the master already in it.
    myEvent->Send_UpdateVolume(type, m_SoundVolumes[index]);
}

void SoundPlayer::Initialize() {
    oneShotFXSource = SourceIn(soundSystem->templateResource, "oneShotFXSource");
    oneShotBGMSource = SourceIn(soundSystem->templateResource, "oneShotBGMSource");
    // The loop effects use the template child called loopBGMSource, so renaming that child would
    // leave them without a source.
    loopFXSource = SourceIn(soundSystem->templateResource, "loopBGMSource");
    soundSystem->myEvent->Event_UpdatedVolume.Add(this, &SoundPlayer::SetUpdateVolume);
}

void SoundPlayer::Clear() {
    // Undoes the subscription made in Initialize, so that the event no longer calls this player.
    soundSystem->myEvent->Event_UpdatedVolume.Remove(this, &SoundPlayer::SetUpdateVolume);
}

void SoundPlayer::SetUpdateVolume(eSoundType type, float volume) {
    // UI has no source of its own here, so its changes pass without effect.
    if (type == eSoundType::FX && oneShotFXSource) oneShotFXSource->volume = volume;
    if (type == eSoundType::BGM && oneShotBGMSource) oneShotBGMSource->volume = volume;
}

void SoundPlayer::PlayOneShotFX(const SoundData& data) {
    const Ref<SoundClip> clip = Util_AudioClip::GetFXClip(data);
    if (clip && oneShotFXSource) oneShotFXSource->PlayOneShot(clip, soundSystem->fxVolume());
}

void SoundPlayer::PlayOneShotFX_Volume(const SoundData& data, float volume) {
    const Ref<SoundClip> clip = Util_AudioClip::GetFXClip(data);
    if (volume == 0) return StopOneShotFX();
    // The caller's volume takes the place of fxVolume for this one play.
    if (clip && oneShotFXSource) oneShotFXSource->PlayOneShot(clip, volume);
}

void SoundPlayer::PlayLoopFx(const SoundData& data) {
    if (!loopFXSource) return;
    // Stopped before the lookup, so when the name is unknown or its cap is reached, the old loop
    // still ends and nothing follows it.
    loopFXSource->Stop();
    loopFXSource->clip = Util_AudioClip::GetFXClip(data);
    if (loopFXSource->clip) loopFXSource->PlayDelayed(kLoopDelaySeconds);
}

void SoundPlayer::PlayOneShotBGM(const BGMData& data) {
    // Without a clip for the record, the music already playing carries on.
    if (const Ref<SoundClip> clip = Util_AudioClip::GetBGMClip(data)) PlayMusic(clip);
}

void SoundPlayer::PlayOneShotBGM(const std::string& path, const std::string& name) {
    PlayMusic(soundSystem->resourceManager->Make(path, name));
}

void SoundPlayer::PlayMusic(const Ref<SoundClip>& clip) {
    if (!oneShotBGMSource) return;
    oneShotBGMSource->clip = clip;
    // Set on each start, so music repeats whatever the template's source says.
    oneShotBGMSource->loop = true;
    oneShotBGMSource->Play();
}

void SoundPlayer::StopOneShotFX() {
    if (oneShotFXSource) oneShotFXSource->Stop();
}

void SoundPlayer::StopOneShotBGM() {
    if (oneShotBGMSource) oneShotBGMSource->Stop();
}

void SoundPlayer::StopLoopFx() {
    if (loopFXSource) loopFXSource->Stop();
}

}  // namespace Game
