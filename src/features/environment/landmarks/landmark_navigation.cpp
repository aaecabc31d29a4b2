/*
 * Closes the open windows, sends the camera to a landmark and has the landmark's menu opened by a
 * picking event, handed over as the camera move's callback.
 */
#include "features/environment/landmarks/landmark_navigation.h"

#include "data/tables/game_rule_tables.h"
#include "features/production/entities/structure_entity.h"
#include "field/map/picking/object_picking_system.h"
#include "framework/core/framework.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/window/popup_manager.h"

namespace Game {

void GoToLandmark(const Handle<StructureEntity>& landmark) {
    // Checked before anything closes, so a null landmark leaves the player's windows as they are.
    if (!landmark) return;
    if (const auto manager = GlobalPopupManager::Inst()) manager->AllPopupClose();
    const Handle<Node> centre = landmark->AttachPoint(ePosition::Center);
    const Handle<ActorEntity> target = landmark;
    const Action<> opens{landmark, [target] {
                             // The target handle is tested again here, because the landmark may
                             // have gone while the camera was on its way.
                             if (const auto picking = Framework::GetEvent<ObjectPickingSystem::Event>();
                                 picking && target) {
                                 picking->Send_Picking(Define_UI::eMenu::ExpandWindow_Terrain, target, true,
                                                       target->GetModel<BuildingModel>(), nullptr);
                             }
                         }};
    // A landmark without a centre point is framed by its own node.
    UIBus()->Send_FollowCamEvent(centre ? centre : landmark->GetNode(), static_cast<int>(landmark->uid()),
                                 static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Building)), opens, true);
}

}  // namespace Game
