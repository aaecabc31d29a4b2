/*
 * Brings the main scene up in two stages. On awake it creates the systems and the node tree, then
 * subscribes to the loading system's finish event; the start pipeline afterwards shows the UI page
 * and waits while GameLoadingSystem builds the home field. The home and friend fields get twin
 * sets of attach nodes under one entity root, so moving that root moves both. Separate methods
 * load the bundles, icons and sounds.
 */
#include "field/entities/world/field_scene.h"

#include "features/social/friend_field/friend_entity_system.h"

#include "data/account/user_account_system.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/events/banners/banner_delegate_manager.h"
#include "features/events/noti/noti_point_system.h"
#include "features/events/review/review_system.h"
#include "features/production/entities/production/second_production_system.h"
#include "features/quests/systems/achievement_system.h"
#include "features/social/community/community_system.h"

#include "bootstrap/account/game_platform_system.h"
#include "bootstrap/game_framework.h"
#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/school/school_bots.h"
#include "features/fish/school/school_zone_change_system.h"
#include "features/quests/cinematics/cinematic_system.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/hud/hud_system.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "field/entities/world/game_mode_system.h"
#include "field/map/appreciation/appreciation_mode_system.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/actor_tile_check_part.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "field/map/picking/object_picking_system.h"
#include "field/map/scene/field_map_system.h"
#include "framework/core/framework.h"
#include "framework/util/go_assets.h"
#include "framework/util/gui.h"
#include "platform/canvas/event_system.h"
#include "platform/core/screen.h"
#include "platform/scene/describe.h"
#include "platform/scene/type.h"
#include "ui/bus/text_noti_system.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/particles/effect_system.h"
#include "ui/fx/rewards/ui_animated_object_system.h"
#include "ui/fx/sound/audio_clips.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/widgets/tooltips/ui_tooltip_system.h"

namespace Game {
namespace {

constexpr int kHomeField = 1;

// Made, kept until the main scene unloads, and initialised.
template <class T>
Handle<T> MakeSystem() {
    const Handle<T> system = Framework::MakeMonoGameSystem<T>(true);
    system->Initialize();
    return system;
}

// For systems whose Startup takes no arguments and has to come before Initialize. GameModeSystem
// and GameLoadingSystem create their event objects there. The entity systems take their attach
// nodes in Startup, so _InitGameSystem runs those steps by hand.
template <class T>
Handle<T> MakeStartedSystem() {
    const Handle<T> system = Framework::MakeMonoGameSystem<T>(true);
    system->Startup();
    system->Initialize();
    return system;
}

}  // namespace

NEROVA_DESCRIBE(FieldScene, FIELDS(entityRootHeight));
NEROVA_COMPONENT(FieldScene);

// The systems come before the listeners because GameLoadingSystem::Startup creates the event
// object that _OnAddEventListener dereferences without a check.
void FieldScene::_OnAwake() {
    SceneBaseT::_OnAwake();
    _InitGameSystem();
    _AddEventListener();
}

void FieldScene::_OnStart() {
    SceneBaseT::_OnStart();
    InitDragThreashold();
}

void FieldScene::_InitGameSystem() {
    // This is the one system handle the scene keeps; code that needs another system looks it up by
    // type, as _OnSceneStartPipeLine does for the loading system.
    mapSystem = MakeSystem<FieldMapSystem>();
    MakeSystem<FieldCameraSystem>();
    MakeSystem<AppreciationModeSystem>();
    MakeSystem<EffectSystem>();
    MakeSystem<GameUserInputSystem>();
    MakeSystem<UIEventInteractiveSystem>();
    MakeStartedSystem<GameModeSystem>();
    MakeStartedSystem<GameLoadingSystem>();
    MakeSystem<UserAccountSystem>();

    entityRoot = GO::MakeSceneNode("EntityRoot", GetNode());
    myFieldRoot = GO::MakeSceneNode("MyFieldRoot", entityRoot);
    friendFieldRoot = GO::MakeSceneNode("FriendFieldRoot", entityRoot);

    const Handle<GameEntitySystem> entities = Framework::MakeMonoGameSystem<GameEntitySystem>(true);
    const AttachNodes home = MakeAttachNodes(myFieldRoot);
    // The order of these arguments differs from the order of the fields in AttachNodes, and each
    // is a plain Handle<Node>, so a swapped pair would still compile and put entities under the
    // wrong node.
    entities->Startup(home.nonFish, home.fish, home.schoolZone, home.map, home.building, home.fishBot);
    entities->Initialize();
    const auto schoolZones = MakeSystem<SchoolZoneChangeSystem>();
    const auto bots = MakeSystem<SchoolBotSystem>();
    // The systems' own nodes move under the framework's MyRoot if there is one; otherwise they
    // stay where they were made. The attach nodes are not touched and remain under entityRoot.
    if (const auto framework = GameFramework::Get(); framework && framework->MyRoot) {
        entities->GetNode()->SetParent(framework->MyRoot, false);
        if (schoolZones) schoolZones->GetNode()->SetParent(framework->MyRoot, false);
        if (bots) bots->GetNode()->SetParent(framework->MyRoot, false);
    }

    // Both roots exist from the start, though a friend's field fills only during a visit.
    const AttachNodes friends = MakeAttachNodes(friendFieldRoot);
    const Handle<FriendEntitySystem> friendEntities = Framework::MakeMonoGameSystem<FriendEntitySystem>(true);
    friendEntities->Startup(friends.nonFish, friends.fish, friends.schoolZone, friends.map, friends.building,
                            friends.fishBot);
    friendEntities->Initialize();
    const auto friendZones = MakeSystem<FriendSchoolZoneChangeSystem>();
    const auto friendBots = MakeSystem<FriendSchoolBotSystem>();
    if (const auto framework = GameFramework::Get(); framework && framework->FriendRoot) {
        friendEntities->GetNode()->SetParent(framework->FriendRoot, false);
        if (friendZones) friendZones->GetNode()->SetParent(framework->FriendRoot, false);
        if (friendBots) friendBots->GetNode()->SetParent(framework->FriendRoot, false);
    }

    MakeSystem<HudSystem>();
    MakeSystem<FriendHudSystem>();
    MakeSystem<TutorialSystem>();
    // Its start makes the event object of the cut-scene signals, which the cut-scene entity and the main screen listen
    // on; without it they would hear nothing.
    MakeSystem<CinematicSystem>();
    MakeStartedSystem<SnappingTarget>();
    MakeStartedSystem<TileControlSystem>();
    MakeSystem<ObjectPickingSystem>();
    MakeSystem<NerovaLandSystem>();
    MakeSystem<QuestSystem>();
    MakeSystem<AchievementSystem>();
    MakeStartedSystem<TimelineSystem>();
    MakeSystem<PollutionSystem>();
    MakeSystem<CommunitySystem>();
    MakeStartedSystem<SecondProductionSystem>();
    MakeSystem<FishCreationSystem>();
    MakeSystem<UIAnimatedObjectSystem>();
    MakeSystem<UITooltipSystem>();
    MakeSystem<TextNotiSystem>();
    MakeSystem<GamePlatformSystem>();
    MakeSystem<NotiPointSystem>();
    MakeSystem<ReviewSystem>();
    MakeSystem<BannerDelegateManager>();
}

// Makes the same six names under whichever field root is given. The names therefore occur twice
// below entityRoot, and a search by name has to begin at the right field root.
FieldScene::AttachNodes FieldScene::MakeAttachNodes(const Handle<Node>& fieldRoot) {
    AttachNodes nodes;
    nodes.fish = GO::MakeSceneNode("FishEntityRoot", fieldRoot);
    nodes.schoolZone = GO::MakeSceneNode("SchoolZoneEntityRoot", fieldRoot);
    nodes.nonFish = GO::MakeSceneNode("NonFishEntityRoot", fieldRoot);
    nodes.map = GO::MakeSceneNode("MapEntityRoot", fieldRoot);
    nodes.building = GO::MakeSceneNode("BuildingEntityRoot", fieldRoot);
    nodes.fishBot = GO::MakeSceneNode("FishBotEntityRoot", fieldRoot);
    return nodes;
}

void FieldScene::_OnAddEventListener() {
    // EndLoadSystem has an empty body, yet subscribing it has an effect: Send_FinishLoading
    // returns early when nobody listens, so with no other listener the framework's m_FinishLoading
    // would not be set to true.
    Framework::GetEvent<GameLoadingSystem::Event>()->Event_FinishLoading.Add(this, &FieldScene::EndLoadSystem);
}

void FieldScene::_OnRemoveEventListener() {
    if (const auto events = Framework::GetEvent<GameLoadingSystem::Event>()) {
        events->Event_FinishLoading.Remove(this, &FieldScene::EndLoadSystem);
    }
}

Routine FieldScene::_OnSceneStartPipeLine() {
    if (m_UIWorkPage) m_UIWorkPage->SetActivePage();
    const Handle<GameLoadingSystem> loading = Framework::GetGameSystem<GameLoadingSystem>();
    // Load runs as a routine of the loading system, and the scene's pipeline resumes only when it
    // ends, whether the field was built or a reboot was asked for.
    co_await loading->StartRoutine(loading->Load(kHomeField));
}

void FieldScene::SetRootPosition(bool isModified) {
    // With the default height, true puts the root at (0, -5, 0) and false puts it back at the
    // origin. The position is set outright, so repeated calls do not add up.
    entityRoot->SetPosition(isModified ? Vector3(0, entityRootHeight, 0) : Vector3(0));
}

void FieldScene::InitDragThreashold() {
    const int current = EventSystem::PixelDragThreshold();
    // Half a centimetre in pixels, cut to a whole number: at 320 DPI, 320 * 0.5 / 2.54 is 62.99
    // and gives 62. Taking the larger value below means a call never lowers the threshold.
    const int wanted = static_cast<int>(Screen::Dpi() * dragThresholdCM / inch);
    EventSystem::SetPixelDragThreshold(std::max(current, wanted));
}

void FieldScene::LoadAsssetBundle() {
    // Node bundles and icon atlases go through different loaders, so a new name belongs in the
    // list of its own kind.
    for (const char* bundle : {"fish", "structure"}) GO::LoadAllSceneNodeAssetBundle(bundle);
    for (const char* atlas :
         {"atlasitemicon", "atlasbuildingicon", "atlascommonicon", "atlasfishicon", "atlasrecipeicon", "atlasframe"}) {
        GO::LoadAllIconAssetBundle(atlas);
    }
}

void FieldScene::LoadCommonIcon() {
    for (const auto& atlas : {spriteAtlas, bgAtlas}) {
        if (atlas) GUI::LoadIconAtlas(atlas);
    }
}

// The sound system's own tables; the player reads the clips that the title flow loaded.
void FieldScene::LoadSound() {
    const auto sound = GameSound();
    // Without a sound system or its resource manager the tables are simply left unloaded.
    if (!sound || !sound->resourceManager) return;
    sound->resourceManager->LoadAllBGMSound();
    sound->resourceManager->LoadAllFXSound();
}

}  // namespace Game
