/*
 * Runs an endless loop that waits, picks one of the lines and writes it into the text of the
 * stone's HUD. Initialize fills the lines and PostInitialize finds the HUD part and the switch
 * from the configuration; the loop reads all of them, so runTimer belongs after both.
 */
#include "field/entities/parts/actor_talk_part.h"

#include "bootstrap/config/game_config.h"
#include "features/fish/creation/stone_hud_part.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/hud/hud_pgui.h"
#include "framework/core/framework.h"
#include "platform/core/random.h"

namespace Game {
namespace {

constexpr int kShortestPause = 20;
constexpr int kLongestPause = 50;
constexpr int kTalkSound = 10001;

// Nothing starts the chatter, so these only keep the stone from being speechless if something does.
constexpr const char* kTalkLines[] = {
    "Blub.",          "Hmm...",        "So quiet.",    "Any fish?", "Ripples.",       "....",
    "Warm current.",  "I feel heavy.", "Who's there?", "Bubbles!",  "Mmm, sunlight.", "Time to grow.",
    "Deep thoughts.", "Tick, tock.",   "Hello, reef.", "....",      "What a day.",    "I'm a stone.",
    "Shh, listen.",   "Still here.",   "Sleepy.",
};

}  // namespace

void ActorTalkPart::Initialize() {
    ActorPart::Initialize();
    actor = owner;
    taklStrings.assign(std::begin(kTalkLines), std::end(kTalkLines));
}

void ActorTalkPart::PostInitialize() {
    ActorPart::PostInitialize();
    hudpart = owner->HudPart().As<StoneHudPart>();
    if (const auto config = Framework::GetConfiguration<ModeConfigurationSystem>()) TalkOnOff = config->stoneTalk();
}

void ActorTalkPart::runTimer() {
    // The pause is drawn once per start: a draw of 30 means a line every 30 seconds until
    // StopTimer. Each call starts a loop of its own.
    StartRoutine(Talk(Random::Range(kShortestPause, kLongestPause)));
}

Routine ActorTalkPart::Talk(int intervalSeconds) {
    while (true) {
        // With the 21 lines above, the index has to lie from 0 to 20, as at() throws beyond that.
        const int line = Random::Range(0, static_cast<int>(taklStrings.size()));
        co_await Seconds(static_cast<float>(intervalSeconds));
        // Tested after the wait, so a switch turned off silences the next line without ending the
        // loop.
        if (!TalkOnOff || !hudpart || !hudpart->TalkSwichOnOff) continue;
        const auto widget = hudpart->EnsureHud(0);
        hudpart->Set_Structure_HUD_Type(Define_UI::eHudType::TextOnly, 0, kTalkSound);
        if (widget && widget->NonBgTextU) widget->NonBgTextU->SetText(taklStrings.at(line));
    }
}

}  // namespace Game
