/*
 * RecvUpgradeData gets the upgrade replies, drops those for other entities and picks a branch by
 * the owner's kind and, for a building, by its type. A branch finds the table row for the new
 * level, restarts the model on it, resets the skin of the actor found in the field and plays an
 * effect. After the branch, the account totals, the stored items, a possible recipe and the
 * building's map record are written from the same reply. A branch that finds no row returns early,
 * but these later writes still happen, so they must not come to rely on the new model.
 */
#include "field/entities/parts/actor_upgrade_part.h"

#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/models/fish_model.h"
#include "features/production/entities/states/structure_states.h"
#include "features/production/entities/structure_object.h"
#include "features/production/tables/building_table.h"
#include "features/quests/systems/achievement_system.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/nerova_main_manager.h"
#include "framework/core/framework.h"
#include "net/game_network_system.h"
#include "packets/building_packets.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"

namespace Game {
namespace {

// These are row ids of FXTable, which the effect part looks up when it plays them.
constexpr int kNatureUpgradeEffect = 10051;
constexpr int kFarmlandUpgradeEffect = 10157;
constexpr int kStoneUpgradeEffect = 10149;

}  // namespace

void ActorUpgradeEvent::Send_UpgradeEvent(int mapIndex) {
    SendPooled<UpgradeEvent>(Event_Upgrade, [&](UpgradeEvent& data) { data.mapindex = mapIndex; });
}

void ActorUpgradePart::Initialize() {
    ActorPart::Initialize();
    gameNetworkSystem = GameNetworkSystem::Get();
}

// Pairs with StopAll below: the listener calls a method of this part, so it must be silenced when
// the part takes its listeners off.
void ActorUpgradePart::_OnAddEventListener() {
    m_Replies.Listen(this, &ActorUpgradePart::RecvUpgradeData);
}

void ActorUpgradePart::_OnRemoveEventListener() {
    m_Replies.StopAll();
}

void ActorUpgradePart::RecvUpgradeData(const Ref<BuildingUpgradeRecvPacket>& reply) {
    // Both ids pass through int and EntityUID, so the two sides are compared in one form whatever
    // type the packet uses.
    if (EntityUID(static_cast<int>(reply->entityUID)) != EntityUID(static_cast<int>(owner->uid()))) return;
    const int level = reply->Building_Level;
    if (owner->Kind() == eEntityType::Building) {
        switch (owner->GetModel<BuildingModel>()->BuildingType()) {
            case eBuildingType::Nature:
                UpgradeNature(level);
                break;
            case eBuildingType::Farmland:
                UpgradeFarmland(level);
                break;
            // Other building types have no step of their own here, but still go on to the totals
            // and the map record below.
            default:
                break;
        }
    } else if (owner->Kind() == eEntityType::Stone) {
        UpgradeStone(level);
    } else {
        // Unlike an unhandled building type, an owner of another kind leaves here, before totals
        // or record are touched.
        return;
    }

    // The values are handed over as the reply gives them; nothing is added to or taken from an
    // earlier amount on this side.
    if (const auto accounts = UserAccountSys()) {
        accounts->SetUserLife(reply->Life);
        accounts->SetUserCash(reply->NerovaCash);
        accounts->SetUserAO(reply->AO);
        accounts->SetUserCoral(reply->Coral);
        accounts->SetUserSeaweed(reply->Seaweed);
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingAir, reply->Building_Air, true);
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingClean, reply->Building_Clean, true);
        accounts->SetDecoPoint(reply->decoPoint);
        accounts->CheckLevelupPacket(reply->userLevel);
        accounts->SetExpDelayedLevelUp(true, true, ScreenCentre(), reply->userExp);
    }
    const auto house = UserDB()->userHouseModel;
    // The spent materials come back as new totals, as in the creation reply.
    for (const auto& item : reply->InputRemains) {
        // The account system is asked for again here because the block above is skipped without
        // it. In that case the counts go straight to the house model, so the spent materials are
        // still brought up to date.
        if (const auto accounts = UserAccountSys()) {
            accounts->SetStoredItemCount(item.itemid(), item.stack());
        } else {
            house->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }

    // A recipeID of 0 means that the upgrade opened no recipe. The recipe is stored even when
    // there is no main manager; only its announcement is then left out.
    if (reply->recipeID != 0) {
        house->Add_Recipe(reply->recipeID, 1, true);
        if (NerovaMainManager::Inst) NerovaMainManager::Inst->setOpenRecipEvnet(reply->recipeID);
    }

    const auto maps = UserDB()->user_MapDataModel;
    if (const auto record = maps->buildings_Dic.Get(reply->Building_uid)) {
        // An upgrade asks for no skin, so a skin of 0 leaves the one that the building wears, as the server does.
        const int skin = reply->skinID != 0 ? reply->skinID : record->skinID;
        // The record gets its own tid, position and rotation back, so that the reply brings in
        // just the level and the skin.
        record->SetBuildingLevelData(record->tid, level, skin, Protocol::Building2::WORLD, record->pos, record->rot);
    } else {
        Logger::Error(
            "Cant find BuildingLevelData in NN.Framework.GetGameDatabase< UserDatabase >().user_MapDataModel."
            "buildings_Dic : Building UID - {0}",
            reply->Building_uid);
    }
}

void ActorUpgradePart::UpgradeNature(int level) {
    const auto model = owner->GetModel<BuildingModel>();
    // This asks for the row as nature data; a model that cannot give it as such is left as it was,
    // with no effect and no achievement.
    const auto current = model->GetData<NatureBuilding_Data>();
    if (!current) return;
    // The skin worn now is part of the key, so the body keeps its look at the new level. The
    // reply's skinID is not used here, only in the map record.
    const auto row = Framework::GetTable<Building_Table>()->GetNatureData(current->typeID, level, current->skin_ID);
    if (!row) return;
    model->_Startup(model->uid, row);
    // Without an actor in the registry only the change of body is skipped; the model already has
    // the new row, and the effect below still plays through the owner.
    if (const auto actor = FieldEntities()->FindActor(owner->uid(), eEntityType::Building)) {
        actor->BodyPart()->ResetActorSkin(row->resName);
        // The component is fetched after the skin reset, so the level is shown on whatever the
        // actor carries from then on.
        if (const auto levels = actor->GetComponent<StructureObject>()) levels->ShowObject(level);
    }
    // PlayEx stops the effect it started last, so a second upgrade soon after the first does not
    // pile one effect on another.
    owner->EffectPart()->PlayEx(kNatureUpgradeEffect);
    if (const auto bus = UIBus()) bus->Send_Event_OnUpgradeHud(static_cast<int>(owner->uid()));
    if (const auto achievements = AchievementSystem::Get()) {
        achievements->CheckNormal(eAchievementType::Coralgroup_Upgrade_All, 1);
    }
}

void ActorUpgradePart::UpgradeFarmland(int level) {
    const auto model = owner->GetModel<BuildingModel>();
    const auto current = model->BuildingData();
    const auto row = Framework::GetTable<Building_Table>()->GetFarmlandData(current->typeID, level);
    if (!row) return;
    model->_Startup(model->uid, row);
    if (const auto actor = FieldEntities()->FindActor(owner->uid(), eEntityType::Building)) {
        // current was taken before _Startup put the new row into the model, so it still names the
        // old body. Reading the name from the model at this point would compare the new name with
        // itself, and a change of body would go unnoticed.
        const std::string before = current->resName;
        actor->BodyPart()->ResetActorSkin(row->resName);
        if (const auto levels = actor->GetComponent<StructureObject>()) levels->ShowObject(level);
        // Only an actor that is in its idle state now is refreshed. The effects are renewed when
        // the resource name differs between the two levels, the idle animation in either case.
        if (const auto idle = actor->ActiveStateAs<FarmlandBehaviourIdleState>()) {
            if (before != row->resName) idle->ReflashEffect();
            idle->ReflashIdleAnimState();
        }
    }
    owner->EffectPart()->PlayEx(kFarmlandUpgradeEffect);
    if (const auto achievements = AchievementSystem::Get()) {
        achievements->CheckNormal(eAchievementType::Factory_Upgrade_All, 1);
    }
}

void ActorUpgradePart::UpgradeStone(int level) {
    const auto model = owner->GetModel<StoneModel>();
    const auto row = Framework::GetTable<Building_Table>()->GetStoneData(model->BuildingData()->typeID, level);
    if (!row) return;
    model->_Startup(model->uid, row);
    if (const auto actor = FieldEntities()->FindActor(owner->uid(), eEntityType::Stone)) {
        actor->BodyPart()->ResetActorSkin(row->resName);
    }
    // The account takes the level from the row that was found, so it is not touched when the table
    // has no row for the reply's level.
    UserDB()->account->SetStoneLevel(row->building_level);
    if (const auto stone = owner.As<StoneEntity>()) {
        stone->ShowLevelObject(level);
        if (const auto stoneHud = stone->HudPart().As<StoneHudPart>()) {
            stoneHud->PlayExpression(eStoneExpressionType::Stone_Upgrade);
        }
        stone->WaitUpdateLife();
    }
    // Played with auto-destroy and not through PlayEx, so the effect that PlayEx keeps as the
    // current one is neither stopped nor replaced.
    owner->EffectPart()->Play(kStoneUpgradeEffect, true);
}

}  // namespace Game
