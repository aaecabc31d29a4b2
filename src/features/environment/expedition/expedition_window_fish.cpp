/*
 * Creates a fish model under a window's node and adjusts its renderer for display there.
 */
#include "features/environment/expedition/expedition_window_fish.h"

#include "features/fish/creation/fish_creation_system.h"
#include "features/fish/tables/fish_table.h"
#include "framework/util/go.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"

namespace Game {

Handle<Node> MakeWindowFish(const Ref<Fish_Data>& row, const Handle<Node>& root, float scale, const Vector3& angles) {
    if (!row) return nullptr;
    // The two scales multiply: a row's 2 with a window's 0.5 gives 1.
    return GO::CreateDummyFishObject("fish", row->resName, root, row->ui_Pos,
                                     Vector3(static_cast<float>(row->Expedition_Scale) * scale), angles, "UI");
}

void DressWindowFish(const Handle<MeshRenderer>& renderer, int canvasOrder,
                     const Handle<FishCreationSystem>& creationSystem) {
    if (!renderer) return;
    // The jellyfish keeps its own material and is sorted one step above the canvas; others take
    // the UI material, if there is one.
    if (renderer->SharedMaterial()->Name() == "Fish_Jellyfish") {
        renderer->sortingOrder = canvasOrder + 1;
    } else if (creationSystem && creationSystem->fishUIMat) {
        renderer->SetSharedMaterial(creationSystem->fishUIMat);
    }
}

}  // namespace Game
