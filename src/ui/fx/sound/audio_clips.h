// The sounds and music of the bundles "fx" and "bgm" by name, with a cap on how often one sound plays at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/map_container.h"
#include "framework/core/system_base.h"
#include "platform/core/routine.h"

namespace Platform {
class SoundClip;
}

namespace Game {

struct BGMData;
class SoundSystem;
struct SoundData;

class AudioClipTables {
public:
    // The first clip of a name stays.
    void AddBGMClip(const Ref<SoundClip>& clip);
    void AddFXClip(const Ref<SoundClip>& clip);
    void ClearBGMClip() { bgmClipTable.Clear(); }
    // The clips and their lists of start times.
    void ClearFXClip() {
        fxClipTable.Clear();
        fxClipPoolingTable.Clear();
    }
    // Each replaces what it holds by the bundle's clips, or by nothing when that is not loaded.
    void LoadAllBGMSound();
    void LoadAllFXSound();

    Ref<SoundClip> GetBGMClip(const BGMData& data) const;
    // Counts as a play. Nothing while the record's poolingCount of plays are still sounding.
    Ref<SoundClip> GetFXClip(const SoundData& data);

    MapContainer<std::string, Ref<SoundClip>> fxClipTable;
    // When the plays of each clip started, on the game's clock, oldest first.
    MapContainer<std::string, std::vector<float>> fxClipPoolingTable;
    MapContainer<std::string, Ref<SoundClip>> bgmClipTable;
};

// The sound system's own tables, and the clips that it has loaded from the built-in resources.
class SoundResourceManager : public SystemBase, public AudioClipTables {
public:
    void Startup(const Handle<SoundSystem>& system) { soundSystem = system; }
    void Reset() override;
    Ref<SoundClip> Make(const std::string& path, const std::string& name);

    Handle<SoundSystem> soundSystem;
    MapContainer<std::string, Ref<SoundClip>> audioClips;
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
