/*
 * Ties the music to the visibility of a scene node, using a flag that is set on hiding and used up
 * on showing.
 */
#include "ui/fx/sound/main_music.h"

#include "framework/core/framework.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {

NEROVA_DESCRIBE(MainMusic, FIELDS(musicID));
NEROVA_COMPONENT(MainMusic);

void MainMusic::_OnAwake() {
    if (const auto framework = Framework::Get()) framework->MainBGM = GetNode();
}

void MainMusic::_OnEnable() {
    // The enabling that comes with the scene's loading finds the flag false and starts nothing.
    if (!m_IsHidden) return;
    m_IsHidden = false;
    // The sound system starts no music while the stored settings have it off.
    if (const auto sound = GameSound()) sound->FadeInNOutBgm(musicID, GameSoundSystem::eFadeInoutType::Default);
}

void MainMusic::_OnDisable() {
    // Still active itself, the node was disabled from outside, so the music is left alone.
    if (GetNode()->IsActiveSelf()) return;
    m_IsHidden = true;
    if (const auto sound = GameSound()) sound->player->StopOneShotBGM();
}

}  // namespace Game
