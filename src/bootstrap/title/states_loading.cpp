// The last states: the video that is not played here, the loading of the bundles' assets, and the main scene.
#include "bootstrap/game_framework.h"
#include "bootstrap/title/title_scene.h"
#include "bootstrap/title/title_states.h"
#include "bootstrap/windows/title_windows.h"
#include "framework/util/go_assets.h"
#include "framework/util/gui.h"
#include "platform/device/video_player.h"
#include "platform/scene/scene.h"
#include "platform/scene/type.h"
#include "ui/fx/sound/audio_clips.h"
#include "ui/window/framework/ui_window_manager.h"

namespace Game {
namespace {

using Title::eEvent;

constexpr const char* kModelBundles[] = {"fish", "structure"};
constexpr const char* kIconBundles[] = {"atlasitemicon", "atlasbuildingicon", "atlascommonicon",
                                        "atlasfishicon", "atlasrecipeicon",   "atlasframe"};

}  // namespace

NEROVA_COMPONENT(TitleState_Movie);

void TitleState_Movie::OnVideoEnd() {
    if (const auto scene = TitleScene::Get(); scene && scene->vplayer) scene->vplayer->SetEnabled(false);
    SendEvent(eEvent::Movie_Sucess);
}

NEROVA_COMPONENT(TitleState_ResourceLoading);

Routine TitleState_ResourceLoading::Load() {
    for (const char* bundle : kModelBundles) co_await GO::LoadAllSceneNodeAssetBundleAsync(bundle);
    for (const char* bundle : kIconBundles) co_await GO::LoadAllIconAssetBundleAsync(bundle);
    if (const auto scene = TitleScene::Get()) {
        if (scene->spriteAtlas) GUI::LoadIconAtlas(scene->spriteAtlas);
        if (scene->bgAtlas) GUI::LoadIconAtlas(scene->bgAtlas);
    }
    co_await Util_AudioClip::LoadAllBGMSoundAsync();
    co_await Util_AudioClip::LoadAllFXSoundAsync();
    co_await Seconds(1);
    SendEvent(eEvent::ResourceLoading_Success);
}

NEROVA_COMPONENT(TitleState_MoveNextScene);

Routine TitleState_MoveNextScene::Move() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // The title stays below the field until the field's intro takes it away.
    const auto load = Scenes::Load(EnumName(Frame::eMainScene::Main_Scene), Scenes::Mode::Additive);
    while (!load->IsDone()) co_await NextFrame();
    co_await EndOfFrame();
    // The field's intro page takes the title away once the field has been built.
}

void TitleState_MoveNextScene::OpenTouchToStart(Action<> action) {
    const auto scene = TitleScene::Get();
    const auto window = scene->windowManager()->Get<UITitleTouchStartWindow>("UITitleTouchStartWindow");
    window->SetData({scene, [scene, action] { scene->StartRoutine(scene->BlendToUnloadScene(action)); }});
    scene->windowManager()->Open("UITitleTouchStartWindow");
}

}  // namespace Game
