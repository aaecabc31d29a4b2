/*
 * Exercises device services, film playback and sound with data that the tests supply themselves.
 * The device tests call static functions directly, whereas the film and sound tests build an
 * Engine, register a template or clip with Resources::Provide and move time on through
 * Engine::Step. The frame counts and step lengths given there decide what has ended.
 */
#include "platform/device/device.h"

#include <gmock/gmock.h>

#include "platform/assets/resources.h"
#include "platform/audio/sound_source.h"
#include "platform/core/paths.h"
#include "platform/core/per_run.h"
#include "platform/device/video_player.h"
#include "platform/scene/engine.h"

namespace Platform {
namespace {

TEST(Device, KeepsItsIdWhereOnlyTheUserCanReadIt) {
    const std::string id = Device::UniqueId();
    // The id must be the same after per-run state is reset, so it cannot live in that state alone.
    PerRunBase::ResetAll();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(status(Paths::PersistentData() / "Credentials").permissions(), std::filesystem::perms::owner_all);
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    for (const char* address : {"https://example.invalid/a?b=$(c)", "mailto:help@example.invalid"}) {
        EXPECT_TRUE(Device::OpenAddress(address)) << address;
    }
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", ""}) {
        EXPECT_FALSE(Device::OpenAddress(address)) << address;
    }
}

TEST(Device, TellsItsLocaleAndFreeSpaceAndKeepsWhatIsCopied) {
    EXPECT_THAT(Device::Locale(), testing::MatchesRegex("[a-z][a-z]_[A-Z][A-Z]"));
    EXPECT_GT(Device::FreeMegabytes(), 0);
    Device::CopyToClipboard("Reef 7");
    EXPECT_EQ(Device::Clipboard(), "Reef 7");
}

TEST(Device, AFilmShowsItsCardForItsLengthAndTellsItsEnd) {
    Engine engine;
    Resources::Provide("templates/Film.xml",
                       "<node><VideoPlayer card='#Card' length='2'/><node name='Card' active='false'/></node>");
    const Handle<Node> screen = Instantiate(Resources::LoadTemplate("Film"));
    const Handle<VideoPlayer> film = screen->GetComponent<VideoPlayer>();
    std::vector<std::string> heard;
    film->onEnded.Add(film, [&heard] { heard.push_back("ended"); });
    film->onError.Add(film, [&heard](const std::string& error) { heard.push_back(error); });

    film->Play();
    EXPECT_TRUE(screen->Find("Card")->IsActiveSelf());
    // A step without an argument lasts 1/30 s, so a film of 2 s takes 60 frames. After 59 nothing
    // may be told yet; the two steps that follow leave room for rounding.
    for (int frame = 0; frame < 2 * 30 - 1; ++frame) engine.Step();
    EXPECT_TRUE(heard.empty());
    engine.Step();
    engine.Step();
    EXPECT_THAT(heard, testing::ElementsAre("ended"));
    EXPECT_FALSE(film->IsPlaying());

    // This player has neither card nor length, so playing it must report an error and no end.
    const Handle<VideoPlayer> blank = Node::Create("Blank")->AddComponent<VideoPlayer>();
    blank->onError.Add(blank, [&heard](const std::string& error) { heard.push_back("error"); });
    blank->Play();
    engine.Step();
    EXPECT_THAT(heard, testing::ElementsAre("ended", "error"));
}

TEST(Sounds, LastTheirLengthWithoutADevice) {
    Engine engine;
    Resources::Provide("sounds/Ping.xml", R"(<sound><voice wave="sine" step="0.25" ring="0.5" notes="A4*2"/></sound>)");
    const Handle<SoundSource> source = Node::Create("Speaker")->AddComponent<SoundSource>();
    source->clip = SoundClip::Find("Ping");
    source->PlayDelayed(1);
    engine.Step(1.9f);
    // The clip lasts 1 s and starts after 1 s, so it ends at 2 s: still playing at 1.9, done at
    // 2.1.
    EXPECT_TRUE(source->IsPlaying());
    engine.Step(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    const std::vector<int16_t> samples = source->clip->Render(8000);
    int rises = 0;
    // A wave rises through zero once a period. At 440 Hz, half of the samples, 0.5 s, hold 220
    // rises, give or take one.
    for (size_t i = 1; i < samples.size() / 2; ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, 440 / 2, 1);
}

}  // namespace
}  // namespace Platform
