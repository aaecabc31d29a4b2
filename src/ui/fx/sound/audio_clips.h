// The sounds and music of the bundles "fx" and "bgm" by name, with a cap on how often one sound plays at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/system_base.h"
#include "platform/core/routine.h"

namespace Platform {
class SoundClip;
}

namespace Game {

struct BGMData;
struct SoundData;

class AudioClipTables {
public:
    // The first clip of a name stays.
    void AddBGMClip(const Ref<SoundClip>& clip);
    void AddFXClip(const Ref<SoundClip>& clip);
    void ClearBGMClip() { bgmClipTable.clear(); }
    void ClearFXClip() { fxClipTable.clear(); }
    // Each replaces what it holds by the bundle's clips, or by nothing when that is not loaded.
    void LoadAllBGMSound();
    void LoadAllFXSound();

    Ref<SoundClip> GetBGMClip(const BGMData& data) const;
    // Counts as a play. Nothing while the record's poolingCount of plays are still sounding.
    Ref<SoundClip> GetFXClip(const SoundData& data);

private:
    struct Effect {
        Ref<SoundClip> clip;
        std::vector<float> startTimes;
    };

    std::map<std::string, Ref<SoundClip>> bgmClipTable;
    std::map<std::string, Effect> fxClipTable;
};

// The sound system's own tables, and the clips that it has loaded from the built-in resources.
class SoundResourceManager : public SystemBase, public AudioClipTables {
public:
    void Reset() override;
    Ref<SoundClip> Make(const std::string& path, const std::string& name);

private:
    std::map<std::string, Ref<SoundClip>> audioClips;
};

// The tables that the player reads. They last as long as the process; the title screen fills them.
namespace Util_AudioClip {

void AddBGMClip(const Ref<SoundClip>& clip);
void AddFXClip(const Ref<SoundClip>& clip);
void ClearBGMClip();
void ClearFXClip();
void ClearAllClip();
Routine LoadAllBGMSoundAsync();
Routine LoadAllFXSoundAsync();
Ref<SoundClip> GetBGMClip(const BGMData& data);
Ref<SoundClip> GetFXClip(const SoundData& data);

}  // namespace Util_AudioClip

}  // namespace Game
