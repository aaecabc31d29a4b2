#include <gmock/gmock.h>

#include "platform/audio/sound_source.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {
namespace {

using Sound::eSoundType;
using ::testing::ElementsAre;
using SoundVolumes = WindowFixture;

TEST_F(SoundVolumes, TheMasterStopsAtFourFifthsAndATypesVolumeReachesOnlyItsSource) {
    const auto sound = Framework::MakeMonoSystem<GameSoundSystem, SoundSystem>();
    sound->Startup("Sound/SoundSystemResource");
    sound->Initialize();
    EXPECT_EQ(sound->MasterVolume(), 1);
    sound->SetMasterVolume(1);
    EXPECT_FLOAT_EQ(sound->MasterVolume(), 0.8f);

    std::vector<std::pair<eSoundType, float>> sent;
    sound->myEvent->Event_UpdatedVolume.Add(this,
                                            [&](eSoundType type, float volume) { sent.emplace_back(type, volume); });
    const float effects = sound->player->oneShotFXSource->volume;
    sound->SetBgmVolume(1.5f);
    sound->SetUiVolume(0.5f);
    EXPECT_THAT(sent, ElementsAre(std::pair(eSoundType::BGM, 0.8f), std::pair(eSoundType::UI, 0.4f)));
    EXPECT_FLOAT_EQ(sound->player->oneShotBGMSource->volume, 0.8f);
    EXPECT_EQ(sound->player->oneShotFXSource->volume, effects);
    EXPECT_EQ(sound->GetSoundVolume(eSoundType::MaxCount), 0);
}

}  // namespace
}  // namespace Game
