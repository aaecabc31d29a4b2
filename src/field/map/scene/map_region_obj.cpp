/*
 * Switches one map area between its open and locked look and controls its cut-scene. OnCreate
 * finds the animator and the timeline and passes the area's terrain ID down to its nodes.
 * ShowRegion and SetMapAnimator then change the animation and the terrain layer together, while
 * the described methods open or close the result window and play a sound.
 */
#include "field/map/scene/map_region_obj.h"

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/rows/enums.h"
#include "field/map/scene/node_object.h"
#include "framework/util/go.h"
#include "platform/animation/animator.h"
#include "platform/animation/timeline.h"
#include "platform/scene/describe.h"
#include "platform/scene/layers.h"
#include "platform/scene/type.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/window/popup_manager.h"

using namespace Platform;

namespace {

constexpr int kBurstSound = 10028;

}  // namespace

NEROVA_DESCRIBE(MapRegionObj, FIELDS(terrainID, animator, playableDirector, targetMapObject),
                METHODS(OpenExpandResultUI, HideExpandResultUI, BrustEffectStart));
NEROVA_COMPONENT(MapRegionObj);

void MapRegionObj::OnCreate() {
    animator = GetNode()->GetComponent<Animator>();
    if (!animator) animator = GetNode()->GetComponentInChildren<Animator>(true);
    playableDirector = GetNode()->GetComponent<Timeline>();
    // Stays disabled until ShowTimeline(true), so that creating the area does not run the
    // cut-scene.
    if (playableDirector) playableDirector->SetEnabled(false);
    for (const Handle<NodeObject>& node : GetNode()->GetComponentsInChildren<NodeObject>(true)) {
        // The area's ID replaces whatever terrain ID the node was given itself.
        node->SetTerrainID(terrainID);
    }
}

void MapRegionObj::SetTerrainLayer(bool open) {
    if (targetMapObject) targetMapObject->SetLayer(Layers::NameToLayer(open ? "Terrain" : "LockTerrain"));
}

void MapRegionObj::ShowRegion(bool open) {
    // Without an animator the terrain layer is left as it was, too.
    if (!animator) return;
    animator->SetTrigger(open ? "EndState" : "BeginState");
    SetTerrainLayer(open);
}

void MapRegionObj::SetMapAnimator(bool open) {
    if (!animator) return;
    // Plays the state directly, where ShowRegion sets a trigger and leaves the change to the
    // animator's transitions.
    animator->Play(open ? "Open" : "Hide");
    SetTerrainLayer(open);
}

bool MapRegionObj::ShowTimeline(bool show) {
    if (!playableDirector) return false;
    playableDirector->SetEnabled(show);
    return true;
}

void MapRegionObj::OpenExpandResultUI() {
    Game::ShowWindow("UIExpandResultWindow", {static_cast<int>(Game::eBuildingType::Landmark), nullptr});
    const Ref<Game::UserDatabase> user = Game::UserDB();
    if (const auto bus = Game::UIBus()) bus->Send_Event_OnExpandResult(user->account->openArea);
}

void MapRegionObj::HideExpandResultUI() {
    Game::CloseWindow("UIExpandResultWindow");
}

void MapRegionObj::BrustEffectStart() {
    Game::PlaySound(kBurstSound);
}
