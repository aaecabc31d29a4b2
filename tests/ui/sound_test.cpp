/*
 * Checks the volumes, the limit on simultaneous effects, the fading of the music and the wrappers
 * around sound sources. The tests of the whole system create it, call Startup and Initialize in
 * that order and then look through its player at the real sources. Effects pass through
 * Util_AudioClip, where a clip must be added before it can be fetched and where a successful fetch
 * counts as a play. Plays end and fades advance with time, which the tests move on with
 * screen.Wait.
 */
#include <gmock/gmock.h>

#include "data/tables/fx_table.h"
#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_source.h"
#include "tests/support/window_fixture.h"
#include "ui/fx/sound/audio_clips.h"
#include "ui/fx/sound/audio_source.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {
namespace {

using Sound::eSoundType;
using ::testing::ElementsAre;
using SoundVolumes = WindowFixture;
using EffectSounds = WindowFixture;

TEST_F(SoundVolumes, TheMasterStopsAtFourFifthsAndATypesVolumeReachesOnlyItsSource) {
    const auto sound = Framework::MakeMonoSystem<GameSoundSystem, SoundSystem>();
    sound->Startup("Sound/SoundSystemResource");
    sound->Initialize();
    EXPECT_EQ(sound->masterVolume(), 1);
    // The system starts at 1 without passing through this setter, which limits the value to 0.8.
    // Setting the very same 1 therefore lowers it.
    sound->masterVolume(1);
    EXPECT_FLOAT_EQ(sound->masterVolume(), 0.8f);

    std::vector<std::pair<eSoundType, float>> sent;
    sound->myEvent->Event_UpdatedVolume.Add(this,
                                            [&](eSoundType type, float volume) { sent.emplace_back(type, volume); });
    // Kept to show that changes to the music and the interface leave the effects source as it was.
    const float effects = sound->player->oneShotFXSource->volume;
    // The event and the source get the type's volume, limited to 1, times the master volume: 1.5
    // becomes 1 × 0.8 = 0.8, and 0.5 below becomes 0.4.
    sound->bgmVolume(1.5f);
    sound->uiVolume(0.5f);
    EXPECT_THAT(sent, ElementsAre(std::pair(eSoundType::BGM, 0.8f), std::pair(eSoundType::UI, 0.4f)));
    EXPECT_FLOAT_EQ(sound->player->oneShotBGMSource->volume, 0.8f);
    EXPECT_EQ(sound->player->oneShotFXSource->volume, effects);
    // MaxCount is no sound type, and asking for its volume yields 0.
    EXPECT_EQ(sound->GetSoundVolume(eSoundType::MaxCount), 0);
}

// One clip sounds at most its record's pooling count of times at once; a play counts until the clip has ended.
TEST_F(EffectSounds, AClipPlaysAtMostItsPoolingCountAtOnce) {
    struct Case {
        const char* clip;
        int poolingCount;
        int plays;        // at once
        int heard;        // of them
        bool afterwards;  // one more play once the clip has ended
    };
    const Case cases[] = {
        {"Fx/sfx_Collect", 1, 2, 1, true},
        {"Fx/sfx_Coin", 2, 3, 2, true},
        {"Fx/sfx_Deny", 0, 1, 0, false},
    };
    // Runs parallel to cases: the same index joins a record with its expectations.
    std::vector<SoundData> records;
    for (const Case& c : cases) {
        const Ref<SoundClip> clip = SoundClip::Find(c.clip);
        ASSERT_TRUE(clip) << c.clip;
        Util_AudioClip::AddFXClip(clip);
        // The record holds the clip's own name, not the path it was found under.
        records.push_back({.resourceName = clip->Name(), .poolingCount = c.poolingCount});
        int heard = 0;
        // GetFXClip returns null once the places are taken. With a pooling count of 2, three tries
        // give two clips; with 0 even the first is refused, and so is the one made after the wait.
        for (int play = 0; play < c.plays; ++play) heard += Util_AudioClip::GetFXClip(records.back()) != nullptr;
        EXPECT_EQ(heard, c.heard) << c.clip;
    }
    // Half way through, every clip still counts.
    screen.Wait(0.05s);
    for (size_t i = 0; i < records.size(); ++i) EXPECT_FALSE(Util_AudioClip::GetFXClip(records[i])) << cases[i].clip;

    float longest = 0;
    // Waiting for the longest clip, with 0.1 s to spare, ends all of them whatever their lengths.
    for (const Case& c : cases) longest = std::max(longest, SoundClip::Find(c.clip)->Length());
    screen.Wait(std::chrono::duration<double>(longest + 0.1));
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(Util_AudioClip::GetFXClip(records[i]) != nullptr, cases[i].afterwards) << cases[i].clip;
    }
    // A clip that was never added is not found, whatever its pooling count.
    EXPECT_FALSE(Util_AudioClip::GetFXClip({.resourceName = "sfx_Nothing", .poolingCount = 4}));
}

// Silencing the effects through a volume of 0 still takes one of the clip's plays.
TEST_F(EffectSounds, AMutedPlayCutsTheEffectsAndStillCounts) {
    const auto sound = Framework::MakeMonoSystem<GameSoundSystem, SoundSystem>();
    sound->Startup("Sound/SoundSystemResource");
    sound->Initialize();
    const Ref<SoundClip> clip = SoundClip::Find("Fx/sfx_Reward");
    ASSERT_TRUE(clip);
    Util_AudioClip::AddFXClip(clip);
    const SoundData record{.resourceName = clip->Name(), .poolingCount = 1};
    const SoundData other{.resourceName = SoundClip::Find("Fx/sfx_Open")->Name(), .poolingCount = 1};
    Util_AudioClip::AddFXClip(SoundClip::Find("Fx/sfx_Open"));

    // The qualified name calls SoundPlayer's own version, past any override in a derived class.
    // Another clip has to be sounding first, or the silence checked below would prove nothing.
    sound->player->SoundPlayer::PlayOneShotFX(other);
    EXPECT_TRUE(sound->player->oneShotFXSource->IsPlaying());
    sound->player->SoundPlayer::PlayOneShotFX_Volume(record, 0);
    EXPECT_FALSE(sound->player->oneShotFXSource->IsPlaying());
    // The record allows a single play, and the muted one has taken it.
    EXPECT_FALSE(Util_AudioClip::GetFXClip(record));
}

// A presentation lowers the playing music to half in half a second and restores it; a second fade starts from the
// normal level.
TEST_F(SoundVolumes, APresentationLowersTheMusicToHalfAndBringsItBack) {
    const auto sound = Framework::MakeMonoSystem<GameSoundSystem, SoundSystem>();
    sound->Startup("Sound/SoundSystemResource");
    sound->Initialize();
    sound->player->SoundPlayer::PlayOneShotBGM("Sound/BGM", "sfx_BG_Title");
    ASSERT_TRUE(sound->player->isPlayBGM());
    using Fade = GameSoundSystem::eFadeInoutType;

    sound->FadeOutBgm(Fade::Landmark, true);
    screen.Wait(0.25s);
    // Half of the half second has passed, so the level is half way from 1 to 0.5. The tolerance
    // leaves room for the length of a frame.
    EXPECT_NEAR(sound->bgmVolume(), 0.75f, 0.05f);
    screen.Wait(0.5s);
    EXPECT_FLOAT_EQ(sound->bgmVolume(), 0.5f);

    // Bringing the music back takes effect at once, without a fade. The later check makes sure
    // that no remainder of the old fade pulls it down again.
    sound->FadeOutBgm(Fade::Landmark, false);
    EXPECT_FLOAT_EQ(sound->bgmVolume(), 1);
    screen.Wait(0.75s);
    EXPECT_FLOAT_EQ(sound->bgmVolume(), 1);

    sound->FadeOutBgm(Fade::Landmark, true);
    screen.Wait(0.25s);
    // The first fade stands near 0.75 here. A second one that took this as its normal level would
    // end at 0.375; it starts again from 1 and ends at 0.5.
    sound->FadeOutBgm(Fade::Landmark, true);
    EXPECT_NEAR(sound->bgmVolume(), 1, 0.05f);
    screen.Wait(0.75s);
    EXPECT_FLOAT_EQ(sound->bgmVolume(), 0.5f);
}

// A wrapped source always sounds at its volume times its factor; a table of voices gives a new sound to the first idle
// one and ignores what lies outside it.
TEST_F(SoundVolumes, AVoiceSoundsAtItsVolumeTimesItsFactorAndANewSoundTakesTheFirstIdleVoice) {
    std::vector<Handle<SoundSource>> sources;
    for (int i = 0; i < 4; ++i) {
        const auto source = Node::Create("Voice")->AddComponent<SoundSource>();
        source->clip = SoundClip::Find("Fx/sfx_Reward");
        sources.push_back(source);
    }
    AudioSource single;
    single.Initialize(sources[0]);
    single.volume(0.5f);
    single.volumeFactor(0.5f);
    // 0.5 × 0.5 gives 0.25 at the source, while volume() goes on returning the value without the
    // factor.
    EXPECT_FLOAT_EQ(single.AbsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(single.volume(), 0.5f);

    AudioSourceTable voices;
    voices.Initialize(sources);
    sources[0]->Play();
    sources[2]->Play();
    // Voices 0 and 2 are busy, so the new sound goes to 1, the first idle one, and 3 stays silent.
    voices.Play();
    EXPECT_TRUE(sources[1]->IsPlaying());
    EXPECT_FALSE(sources[3]->IsPlaying());
    // With four voices the valid indexes are 0 to 3. One step beyond either end, setting a volume
    // does nothing and asking for a voice gives an empty result.
    voices.SetVolume(-1, 0);
    voices.SetVolume(4, 0);
    EXPECT_FALSE(voices.GetNNAudioSource(-1));
    EXPECT_FALSE(voices.GetNNAudioSource(4));
    voices.PlayAll(false);
    EXPECT_TRUE(sources[3]->IsPlaying());
    voices.StopAll();
    EXPECT_FALSE(voices.IsPlaying());
}

}  // namespace
}  // namespace Game
