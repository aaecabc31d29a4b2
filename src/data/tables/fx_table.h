// The visual effects, sounds and music, by id.
#pragma once

#include <string>

#include "data/tables/keyed_table.h"
#include "framework/core/object.h"
#include "platform/core/math.h"

namespace Game {

// How one visual effect is loaded, pooled and placed.
struct EffectData {
    int id = 0;
    std::string resourceName;
    // The member has the name of its type, so the type must be written with Game:: in front;
    // inside the struct the bare name means the member.
    Game::ePosition ePosition = Game::ePosition::None;
    int priorityLevel = 0;
    bool isPreLoading = false;
    int poolingCount = 0;
    eEffectAttachType eAttachType = eEffectAttachType::None;
    float duration = 0;
    bool scaleable = false;
    bool AnimControllerable = false;
    // X is 0 in records built from the table.
    Vector3 offset;
};

struct SoundData {
    int id = 0;
    std::string resourcePath;
    std::string resourceName;
    int priorityLevel = 0;
    bool isPreLoading = false;
    int poolingCount = 0;
};

// Music has no priority, preloading or pooling values, unlike SoundData.
struct BGMData {
    int id = 0;
    std::string resourcePath;
    std::string resourceName;
};

// Holds three containers, so each kind has its own range of ids: the same number can stand for an
// effect, a sound and a piece of music.
class FXTable : public TableDataBase {
public:
    void Build() override;

    Ref<EffectData> GetEffectData(int id) const { return effectDataContainer.Get(id); }
    Ref<SoundData> GetSoundData(int id) const { return soundDataContainer.Get(id); }
    Ref<BGMData> GetBGMData(int id) const { return bgmDataContainer.Get(id); }

    RecordMap<EffectData> effectDataContainer;
    RecordMap<SoundData> soundDataContainer;
    RecordMap<BGMData> bgmDataContainer;

private:
    void _Build_Vfx();
    void _Build_Sound();
    void _Build_BGM();
};

}  // namespace Game
