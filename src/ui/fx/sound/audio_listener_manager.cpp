/*
 * Creates a listener node under the manager's own node and lends it out by changing its parent.
 */
#include "ui/fx/sound/audio_listener_manager.h"

#include "framework/util/go.h"
#include "platform/audio/sound_source.h"
#include "platform/render/camera.h"

namespace Game {

void AudioListenerManager::_OnAwake() {
    SystemMonoBase::_OnAwake();
    audioListener = GO::MakeSceneNode<SoundListener>("AudioListener", GetNode())->GetNode();
}

void AudioListenerManager::AssignListener(const Handle<Camera>& camera) {
    GO::SetParent(audioListener, camera->GetNode());
}

// The camera is not consulted: the listener comes back from whichever node holds it.
void AudioListenerManager::ReturnListener(const Handle<Camera>& camera) {
    GO::SetParent(audioListener, GetNode());
}

}  // namespace Game
