// The root of the main scene. It makes the field's systems in their fixed order, hangs the entity roots of the home
// field and a friend's, and then has the field built.
#pragma once

#include "ui/scene/scene_base.h"

namespace Platform {
struct SpriteAtlas;
}

namespace Game {

class FieldMapSystem;

NEROVA_ENUM(eFieldPopup, None);
NEROVA_ENUM(eFieldPage, UIRoot);
NEROVA_ENUM(eFieldStageView, None);

class FieldScene : public SceneBaseT<FieldScene, eFieldPopup, eFieldPage, eFieldStageView> {
public:
    static void Describe(Type<FieldScene>& type);

    static constexpr float inch = 2.54f;
    static constexpr float dragThresholdCM = 0.5f;

    // The entity roots sit lower once the map has been generated.
    void SetRootPosition(bool isModified);
    void InitDragThreashold();

    void LoadAsssetBundle();
    void LoadCommonIcon();
    void LoadSound();

    Handle<Node> entityRoot;
    Handle<Node> myFieldRoot;
    Handle<Node> friendFieldRoot;
    // Icon atlases of the scene's own; the main scene sets none, since its icons come from the icon bundles.
    Ref<Platform::SpriteAtlas> spriteAtlas;
    Ref<Platform::SpriteAtlas> bgAtlas;
    Handle<FieldMapSystem> mapSystem;
    float entityRootHeight = -5;

protected:
    void _OnAwake() override;
    void _OnStart() override;
    void _OnAddEventListener() override;
    void _OnRemoveEventListener() override;
    Routine _OnSceneStartPipeLine() override;

private:
    struct AttachNodes {
        Handle<Node> fish, schoolZone, nonFish, map, building, fishBot;
    };

    void _InitGameSystem();
    static AttachNodes MakeAttachNodes(const Handle<Node>& fieldRoot);
    void EndLoadSystem() {}
};

}  // namespace Game
