// How the field follows the server's replies about placed objects, crops, bots and boxes.
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/player/user_production_model.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/entities/fish_timer_part.h"
#include "features/production/entities/structure_entity.h"
#include "features/production/models/production_building_models.h"
#include "features/production/tables/building_table.h"
#include "features/production/windows/factory/ui_factory_windows.h"
#include "features/shop/models/box_data_model.h"
#include "features/shop/tables/shop_table.h"
#include "features/shop/windows/box/box_opening.h"
#include "field/entities/hud/actor_hud_part.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/parts/effect_part.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "field/map/camera/custom_camera.h"
#include "field/map/camera/field_camera_system.h"
#include "field/map/edit/snapping_target.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "framework/util/game_math.h"
#include "mainscreen/hud/ui_stone_hud_window.h"
#include "net/game_network_system.h"
#include "net/protocol_id.h"
#include "packets/building_packets.h"
#include "packets/fish_packets.h"
#include "packets/production_packets.h"
#include "packets/shop_packets.h"
#include "platform/render/camera.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"
#include "ui/fx/timeline/timeline_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

#include "data/tables/items_table.h"
#include "features/events/noti/noti_point_system.h"
#include "features/quests/systems/quest_system.h"
namespace Game {
namespace {

constexpr int kPlantSound = 10013;
constexpr int kPlaceSound = 10015;
constexpr int kUnlockSound = 10021;
constexpr int kUnlockEffect = 10154;

// Where the server put a new building: the place that the request named, in the entity root's space. The reply's
// world position, once rounded to building units, can lie a thousandth away from it when taken into that space.
Vector3 RequestedPlace(const BuildingCreateRecvpacket& reply) {
    return Util_GameMath::ConvertBuildingPosToFloat(reply.localPos);
}

}  // namespace

void GameEntitySystem::_OnAddEventListener() {
    // Either event hub may be missing, and then its listener is skipped. The snapping system is
    // not hooked here but in OnSystemSetUpFinished, once loading ends.
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Add(this, &GameEntitySystem::OnSystemSetUpFinished);
    }
    if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
        input->Event_UIObjEvent.Add(this, &GameEntitySystem::OnUIEvent);
    }
    // One handler serves all these replies and sorts them by class. A reply that should change the
    // field needs both a Listen here and a branch in OnEventNet_Result; with just one of the two
    // nothing happens.
    const auto heard = &GameEntitySystem::OnEventNet_Result;
    m_Replies.Listen<BuildingCreateRecvpacket>(this, heard);
    m_Replies.Listen<BuildingSetSkinRecvPacket>(this, heard);
    m_Replies.Listen<BuildingMultiMoveRecvPacket>(this, heard);
    // The progress checks that follow the listeners count a finished building and a finished factory run only
    // when somebody hears them, and nobody else does. The other product, farm-queue and map-expansion ids of this
    // group have no packet pair at all (their queues are the client's own), so no reply of theirs can come.
    m_Replies.Listen<BuildingCompleteRecvPacket>(this, heard);
    m_Replies.Listen<BuildingOpenRecvPacket>(this, heard);
    m_Replies.Listen<BuildingMoveRecvpacket>(this, heard);
    m_Replies.Listen<ReqCompleteFactoryProductionRecvPacket>(this, heard);
    m_Replies.Listen<FishAutoAcquireRecvPacket>(this, heard);
    m_Replies.Listen<FishOfflineWithADRecvPacket>(this, heard);
    m_Replies.Listen<ReqCreateFarmlandProductionRecvPacket>(this, heard);
    m_Replies.Listen<ReqAcquireFarmlandProductionRecvPacket>(this, heard);
    m_Replies.Listen<ReqCompleteFarmlandProductionRecvPacket>(this, heard);
    m_Replies.Listen<ReqCompleteFarmProductionRecvPacket>(this, heard);
    m_Replies.Listen<EtcBuyRecvPacket>(this, heard);
}

void GameEntitySystem::_OnRemoveEventListener() {
    if (const auto input = Framework::GetEvent<GameUserInputSystem::Event>()) {
        input->Event_UIObjEvent.Remove(this, &GameEntitySystem::OnUIEvent);
    }
    // These two listeners were added in OnSystemSetUpFinished, not in _OnAddEventListener, and are
    // taken off whatever system Snapping gives now.
    if (const auto snapping = Snapping()) {
        snapping->TouchPosEvent.Remove(this, &GameEntitySystem::OnTouchCreateObjectEvent);
        snapping->CroppingEvent.Remove(this, &GameEntitySystem::OnCroppingEvent);
    }
    m_Replies.StopAll();
}

void GameEntitySystem::OnSystemSetUpFinished() {
    // Runs when loading ends. If there is no snapping system by then, touches on the grid do not
    // reach this class, and a preview cannot be turned into a purchase.
    snappingTargetSystem = Snapping();
    if (const auto snapping = snappingTargetSystem) {
        snapping->TouchPosEvent.Add(this, &GameEntitySystem::OnTouchCreateObjectEvent);
        snapping->CroppingEvent.Add(this, &GameEntitySystem::OnCroppingEvent);
    }
}

// Each reply changes what its class asks for. A finished building or factory run, another class, or no packet at all
// goes through untouched.
void GameEntitySystem::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    // A packet runs one branch at most, the first whose class fits, and a null packet fits none.
    // If a reply class is ever derived from another one in this chain, the derived class has to be
    // tested first.
    if (const auto created = packet.As<BuildingCreateRecvpacket>()) {
        Replies::Created(*this, *created);
    } else if (const auto collected = packet.As<FishAutoAcquireRecvPacket>()) {
        Replies::Collected(*this, *collected);
    } else if (const auto bought = packet.As<EtcBuyRecvPacket>()) {
        Replies::BoxBought(*bought);
    } else if (const auto skinned = packet.As<BuildingSetSkinRecvPacket>()) {
        Replies::Skinned(*this, *skinned);
    } else if (const auto opened = packet.As<BuildingOpenRecvPacket>()) {
        Replies::Opened(*this, *opened);
    } else if (const auto multiMoved = packet.As<BuildingMultiMoveRecvPacket>()) {
        Replies::MultiMoved(*this, *multiMoved);
    } else if (const auto moved = packet.As<BuildingMoveRecvpacket>()) {
        Replies::Moved(*this, *moved);
    } else if (const auto planted = packet.As<ReqCreateFarmlandProductionRecvPacket>()) {
        Replies::Planted(*this, *planted);
    } else if (const auto finished = packet.As<ReqCompleteFarmlandProductionRecvPacket>()) {
        Replies::Finished(*finished);
    } else if (const auto harvested = packet.As<ReqAcquireFarmlandProductionRecvPacket>()) {
        Replies::Harvested(*this, *harvested);
    } else if (const auto farmed = packet.As<ReqCompleteFarmProductionRecvPacket>()) {
        Replies::Farmed(*this, *farmed);
    } else if (const auto offline = packet.As<FishOfflineWithADRecvPacket>()) {
        Replies::OfflineReward(*offline);
    }
}

void GameEntitySystem::Replies::MultiMoved(GameEntitySystem& self, const BuildingMultiMoveRecvPacket& reply) {
    // A structure may have been removed while the request was under way, so empty handles are
    // passed over. The records are not touched here: RecordMove already wrote them when the moves
    // were made.
    for (const auto& structure : reply.structureEntitys) {
        if (structure) self.SettleMoved(structure);
    }
}

// A farm's run finished with cash: no request of the game sends this one.
void GameEntitySystem::Replies::Farmed(GameEntitySystem& self, const ReqCompleteFarmProductionRecvPacket& reply) {
    if (const auto accounts = UserAccountSys()) accounts->SetUserCash(reply.cash);
    const auto farm = self.FindStructureEntity(reply.buildingUID);
    const auto model = farm ? farm->GetModel<FarmModel>() : nullptr;
    const auto run = model ? model->GetProductionModel(reply.productID) : nullptr;
    // An end time of 0 lies before any present time, so nothing of the run is left to wait for. It
    // is set before the window builds its list again, so that the list can show the change.
    if (run) run->endTimeTicks = 0;
    if (const auto window = FindWindow<UIFarmWindow>()) window->SetProductionList();
}

// Answers come in two kinds. An unlock concerns an object that already stands on the field and
// goes to Unlocked; with any other menu a new object is set up under the server's id. Both then
// share the balances, materials, buffs and experience below, which are applied whether or not the
// object was found.
void GameEntitySystem::Replies::Created(GameEntitySystem& self, const BuildingCreateRecvpacket& reply) {
    using eMenu = Define_UI::eMenu;
    const auto maps = UserDB()->user_MapDataModel;
    if (reply.menu == eMenu::UnlockBuilding) {
        Unlocked(self, reply);
    } else {
        maps->Add_MapData(reply.buildingUID, reply.buildingTID, reply.pos, reply.rotY, true);
        // The object itself is made here; the preview of a shop purchase was removed before its
        // request was sent.
        self.Set_SelctedObject(reply.menu, reply.buildingTID, reply.pos, reply.rotY, reply.buildingUID);
        if (reply.menu == eMenu::BuildDecoContinue || reply.menu == eMenu::Shop_Sub_Deco) {
            // After a decoration, whatever the grid holds is put down next to the new object, so
            // that the player can go on from there without covering it.
            self.PutPreviewBeside(reply.pos);
            PlaySound(kPlaceSound);
            // The asking entity may be gone: a shop preview is destroyed before its request goes
            // out, while the object held during BuildDecoContinue is left in place. When it is not
            // found, the special case is simply skipped.
            const auto requester = self.FindEntity(reply.entityUID).As<ActorEntity>();
            const auto deco = requester ? requester->GetModel<BuildingModel>()->GetData<DecoData>() : nullptr;
            if (deco && deco->DecoType == eDecoType::Special) {
                requester->SetActiveBehaviourState(Actor::eState::DecoSpecial_Sleep);
            }
        }
    }
    if (reply.menu == eMenu::BuildDecoContinue || reply.menu == eMenu::Shop_Sub_ETC) {
        const auto base = Framework::GetTable<Building_Table>()->GetBaseBuildingData(reply.buildingTID);
        // The record keeps the type id together with level 1, not the id of one level's row.
        // Without a base row the id from the reply is used.
        const int type = base ? base->typeID : reply.buildingTID;
        maps->AddBuildingData(reply.buildingUID, type, 1, reply.skinID, RequestedPlace(reply), reply.rotY);
    }
    const auto account = UserDB()->account;
    const auto accounts = UserAccountSys();
    if (accounts) {
        // These are new totals, not differences. The Life that OnTouchCreateObjectEvent took off
        // in advance is overwritten: if that left 70 and the server says 75, the player has 75.
        accounts->SetUserLife(reply.life);
        accounts->SetUserCash(reply.nerovaCash);
        accounts->SetUserAO(reply.AO);
        accounts->SetUserCoral(reply.Coral);
        accounts->SetUserSeaweed(reply.Seaweed);
        accounts->SetEnvironmentData(eMenu::UpdateBuildingAir, reply.Building_Air, true);
        accounts->SetEnvironmentData(eMenu::UpdateBuildingClean, reply.Building_Clean, true);
    }
    // The spent materials come back as new totals.
    for (const auto& item : reply.items) {
        if (accounts) {
            accounts->SetStoredItemCount(item.itemid(), item.stack());
        } else {
            UserDB()->userHouseModel->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }
    if (accounts) accounts->SetDecoPoint(reply.decoPoint);
    // Each buff is copied into an object of its own, because the account keeps it after the reply
    // is gone. A buff with the same id is replaced.
    for (const auto& buff : reply.buffInfos) account->BuffInfoDic.Set(buff.buffid(), MakeRef<Protocol::BuffInfo>(buff));
    if (accounts) {
        accounts->CheckLevelupPacket(reply.userLevel);
        // An unlocked building shows its own change first, so a level-up waits for it.
        if (reply.menu == eMenu::UnlockBuilding) {
            accounts->SetExpDelayedLevelUp(true, true, ScreenCentre(), reply.exp);
        } else {
            accounts->SetExp(true, true, ScreenCentre(), reply.exp);
        }
    }
}

// Works on an entity that is already there and keeps both it and its uid. What changes is the row,
// the server's id, the building record and the look, in that order, since the later steps read the
// row chosen first.
void GameEntitySystem::Replies::Unlocked(GameEntitySystem& self, const BuildingCreateRecvpacket& reply) {
    const auto maps = UserDB()->user_MapDataModel;
    // The skin is the player's even when the object is gone; its record needs the object's row.
    maps->AddSkin(reply.skinID);
    const auto entity = self.FindEntity(reply.entityUID).As<StructureEntity>();
    if (!entity) return;
    const auto model = entity->GetBuildingModel();
    const auto table = Framework::GetTable<Building_Table>();
    // Types other than Farmland and Nature keep the row they have. Farmland goes to its level 1
    // row, and Nature to level 1 with the skin from the reply.
    Ref<Building_BaseData> row = model->BuildingData();
    const eBuildingType type = model->BuildingType();
    const auto hud = entity->HudPart();
    if (type == eBuildingType::Farmland) {
        row = table->GetFarmlandData(row->typeID, 1);
        if (hud) hud->_FreeHud(0);
    } else if (type == eBuildingType::Nature) {
        row = table->GetNatureData(row->typeID, 1, reply.skinID);
        if (hud) hud->_FreeHud(0);
        entity->EffectPart()->PlayEx(kUnlockEffect);
        PlaySound(kUnlockSound);
    }
    // A lookup that finds nothing stops here, before the model and its building record are
    // changed.
    if (!row) return;
    // Started again under its old uid, so that the model still matches the entity that carries it,
    // now with the data of the new row.
    model->_Startup(model->uid, row);
    model->net_Uid = reply.buildingUID;
    // The record keeps the position that was asked for, in the entity root's space like every other record: that is
    // what the server keeps and what the next login reads, while the object itself stands on its map node.
    maps->AddBuildingData(reply.buildingUID, row->typeID, row->building_level, reply.skinID, RequestedPlace(reply),
                          reply.rotY);
    entity->BodyPart()->ResetActorSkin(row->resName);
    if (const auto bus = UIBus()) bus->Send_Event_OnUpgradeHud(static_cast<int>(entity->uid()));
    entity->ShowLevelObject(1);
    if (type == eBuildingType::Farmland) entity->SetActiveBehaviourState(Actor::eState::FarmLandIdle);
}

// Without a response nothing is credited, but the window is still refreshed and the callback still
// runs, so whoever waits for it is not left waiting.
void GameEntitySystem::Replies::Collected(GameEntitySystem& self, const FishAutoAcquireRecvPacket& reply) {
    if (reply.netResponse) {
        const auto account = UserDB()->account;
        // A running total that starts at the balance before the reply and grows by each bot's AO.
        // SetUserAO needs this total when there is no account system, while AddToBalance gets the
        // amount of a single bot.
        int total = account->userNerovaOrganic;
        for (const auto& bot : reply.netResponse->fishes()) {
            const auto botEntity = self.FindFishBotEntity(bot.autofishuid());
            const auto botModel = botEntity ? botEntity->botModel() : nullptr;
            // Each bot's AO is what it gathered, not a total.
            total += bot.ao();
            const auto camera = Camera::Main();
            if (const auto accounts = UserAccountSys()) {
                if (camera && reply.AcquireEffect) {
                    // The gain flies from the bot; what it made above its fishes' base yield is shown apart.
                    const int gain = total - account->userNerovaOrganic;
                    // A bot that is no longer on the field has a base of 0, so its whole gain is
                    // shown as extra.
                    const int base = botModel ? botModel->GetBaseAoAquiredCount() : 0;
                    const std::string text = gain > base
                                                 ? Format("{0}{1}", gain, LocalString::Get("UICommonAdd", gain - base))
                                                 : ToString(gain);
                    Vector3 screen(0);
                    if (botEntity) screen = camera->WorldToScreenPoint(botEntity->GetNode()->Position());
                    accounts->AddToBalance(eBalance::AO, bot.ao(), Vector2(screen.x, screen.y), text);
                } else {
                    accounts->AddToBalance(eBalance::AO, bot.ao());
                }
            } else {
                account->SetUserAO(total);
            }
            // The AO is already credited above; this loop hands each fish's timer the server's
            // time and clears the bot's list. A fish that is no longer on the field has no timer
            // to set, but its id still leaves the list.
            for (const auto& acquired : bot.fishes()) {
                const auto fish = self.FindFishEntity(acquired.fishuid());
                const auto timer = fish ? fish->GetPart<FishTimerPart, ActorTimerPart>() : nullptr;
                if (timer) timer->AcquireAutoAO(acquired.acquiretime());
                // Only what was sent leaves the bot: a fish taken while the request was on its way waits for the next.
                if (botModel) std::erase(botModel->AcquireFishList, acquired.fishuid());
            }
        }
    }
    if (const auto window = FindWindow<UIStoneHudWindow>()) window->UpdateAutoAoCount();
    // Runs last, so that the caller finds the balance and the fish lists up to date.
    if (reply.callBackAction) reply.callBackAction();
}

void GameEntitySystem::Replies::BoxBought(const EtcBuyRecvPacket& reply) {
    if (!reply.netResponse) return;
    const auto& response = *reply.netResponse;
    const auto box = Framework::GetTable<Shop_Table>()->GetShopBoxData(reply.shopID);
    if (const auto accounts = UserAccountSys()) {
        accounts->SetUserLife(response.life());
        accounts->SetUserCash(response.nerovacash());
        accounts->SetUserAO(response.ao());
        accounts->SetUserCoral(response.coral());
        accounts->SetUserSeaweed(response.seaweed());
    }
    // Two lists with different jobs: viewitems is what the opening shows, updateditem is what goes
    // into storage.
    auto counts = MakeBoxCountList(response.viewitems());
    StoreBoxItems(response.updateditem());
    const auto boxes = UserDB()->boxDataModel;
    const auto stored = boxes->GetBox(reply.shopID);
    // The free time is renewed if the box has no record or its time has passed. With a refresh
    // time of 1000, a purchase at 900 leaves it alone, while one at 1100 stores the server's next
    // time and, for timer and ad boxes, switches the icon off.
    if (!stored || stored->refreshtime() < ServerNow()) {
        boxes->SetBoxData(reply.shopID, response.nextfreetime());
        if (box && (box->boxType == eBoxType::ETC_TimerBox || box->boxType == eBoxType::ETC_AdBox)) {
            boxes->isGachaReady = false;
            if (const auto bus = UIBus()) bus->Send_Event_OnEtcBoxIconOnOff(false);
        }
    }
    // Started after everything is stored, so the player's data does not depend on the opening
    // being watched to its end.
    PlayBoxOpening(box, reply.shopID, std::move(counts));
}

void GameEntitySystem::Replies::Moved(GameEntitySystem& self, const BuildingMoveRecvpacket& reply) {
    // If the building is gone, its record is not changed either, and the camera stays in the state
    // it is in.
    const auto structure = self.FindEntity<StructureEntity>(eEntityType::Building, reply.buildingUID);
    if (!structure) return;
    const auto model = structure->GetBuildingModel();
    // The place comes from the reply, the rotation from the model on the field.
    UserDB()->user_MapDataModel->ChangeTransform(model->net_Uid,
                                                 Util_GameMath::ConvertBuildingPosToFloat(reply.localPos), model->rotY);
    self.SettleMoved(structure);
    if (const auto camera = FieldCamera()) camera->ChangeCameraState(CustomCamera::CameraState::Normal);
    PlaySound(kPlaceSound);
}

void GameEntitySystem::Replies::Opened(GameEntitySystem& self, const BuildingOpenRecvPacket& reply) {
    // The building may be missing; the environment, level, experience and items below belong to
    // the player and are applied all the same.
    if (const auto structure = self.FindEntity<ActorEntity>(eEntityType::Building, reply.buildingUID)) {
        structure->SetActiveBehaviourState(Actor::eState::Structure_Open);
    }
    if (const auto accounts = UserAccountSys()) {
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingAir, reply.buildingAir, true);
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingTmp, reply.buildingTemperature, true);
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingClean, reply.buildingClean, true);
        accounts->CheckLevelupPacket(reply.lv);
        accounts->SetExp(true, true, ScreenCentre(), reply.exp);
    }
    const auto house = UserDB()->userHouseModel;
    for (const auto& item : reply.items) house->Set_Storage_Item_Count(item.itemid(), item.stack());
    // The windows are told last, when the values they may read are set.
    if (const auto bus = UIBus()) {
        bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateFishData);
        bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateUserData);
    }
}

void GameEntitySystem::Replies::Skinned(GameEntitySystem& self, const BuildingSetSkinRecvPacket& reply) {
    const auto maps = UserDB()->user_MapDataModel;
    // The skin is the player's whether or not its object is still on the field.
    maps->AddSkin(reply.skinID);
    const auto structure = self.FindEntity<StructureEntity>(eEntityType::Building, reply.entityUID);
    if (structure) {
        const auto model = structure->GetBuildingModel();
        // Read before the model starts again on another row, and used for ShowLevelObject at the
        // end, so that a new skin does not change the level shown.
        const int level = model->BuildingLevel();
        const auto table = Framework::GetTable<Building_Table>();
        Ref<Building_BaseData> row = model->BuildingData();
        if (model->BuildingType() == eBuildingType::Farmland) {
            row = table->GetFarmlandData(row->typeID, level);
        } else if (model->BuildingType() == eBuildingType::Nature) {
            // For Nature the row depends on the skin, so the reply's skin goes into the lookup;
            // Farmland is looked up by type and level, and other types keep their row.
            row = table->GetNatureData(row->typeID, level, reply.skinID);
        }
        // With no row the old look stays, but the record still takes the new skin.
        if (row) {
            model->_Startup(model->uid, row);
            structure->BodyPart()->ResetActorSkin(row->resName);
        }
        if (const auto record = maps->buildings_Dic.Get(model->net_Uid)) record->skinID = reply.skinID;
        structure->ShowLevelObject(level);
    }
    const auto accounts = UserAccountSys();
    if (reply.netResponse && accounts) {
        const auto& totals = *reply.netResponse;
        accounts->SetUserLife(totals.life());
        accounts->SetUserCash(totals.nerovacash());
        accounts->SetUserAO(totals.ao());
        accounts->SetUserCoral(totals.coral());
        accounts->SetUserSeaweed(totals.seaweed());
        accounts->SetDecoPoint(totals.decopoint());
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingAir, totals.buildingair(), true);
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdateBuildingClean, totals.buildingclean(), true);
    }
    // Checked apart from the account system, since the materials go straight into the house's
    // storage. The amounts are what is left after paying, and they replace the stored counts.
    if (reply.netResponse) {
        const auto house = UserDB()->userHouseModel;
        for (const auto& item : reply.netResponse->inputremains())
            house->Set_Storage_Item_Count(item.itemid(), item.stack());
    }
    if (const auto bus = UIBus()) bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateUserData);
}

void GameEntitySystem::Replies::OfflineReward(const FishOfflineWithADRecvPacket& reply) {
    if (!reply.netResponse) return;
    const auto& response = *reply.netResponse;
    const auto account = UserDB()->account;
    // The number of ads and the time of the last one are set on the account itself, so they are
    // stored even without the account system.
    account->SetAdCount(response.adcount());
    account->SetAdLastUpdateTime(response.adlastupdatetime());
    const auto accounts = UserAccountSys();
    for (const auto& item : response.updateditems()) {
        if (accounts) {
            accounts->SetStoredItemCount(item.itemid(), item.stack());
        } else {
            UserDB()->userHouseModel->Set_Storage_Item_Count(item.itemid(), item.stack());
        }
    }
    if (accounts) accounts->SetUserAO(response.ao());
}

void GameEntitySystem::Replies::Planted(GameEntitySystem& self, const ReqCreateFarmlandProductionRecvPacket& reply) {
    const auto field = self.FindStructureEntity(reply.buildingUID);
    const auto model = field ? field->GetModel<FarmlandModel>() : nullptr;
    // Set before the field changes its state below, so that the product is in place when the new
    // state starts.
    if (model) model->net_FarmlandProduct = reply.addedProduct;
    // The player's production list takes the crop even when its field is no longer on the field.
    if (reply.addedProduct) UserDB()->user_ProductionModel->ChangeNAdd_netProductionData(reply.addedProduct);
    if (!model) return;
    field->SetActiveBehaviourState(Actor::eState::FarmLandContruct);
    PlaySound(kPlantSound);
}

void GameEntitySystem::Replies::Finished(const ReqCompleteFarmlandProductionRecvPacket& reply) {
    // The entity comes with the reply instead of being looked up, and it or its HUD may be gone by
    // now.
    if (reply.hudEntity) {
        if (const auto hud = reply.hudEntity->HudPart()) hud->SkipProcess();
    }
    if (const auto accounts = UserAccountSys()) accounts->SetUserCash(reply.cash);
}

void GameEntitySystem::Replies::Harvested(GameEntitySystem& self, const ReqAcquireFarmlandProductionRecvPacket& reply) {
    if (const auto accounts = UserAccountSys()) {
        accounts->CheckLevelupPacket(reply.level);
        accounts->SetExp(true, true, ScreenCentre(), reply.exp);
        // The reply holds totals, so the old balances must be read before the setters below change
        // them; the quests count the difference. Going from 40 to 55 coral reports 15, and an
        // unchanged or lower total reports nothing.
        const int coralBefore = UserAccount()->userCoral;
        const int seaweedBefore = UserAccount()->userSeaweeds;
        accounts->SetUserLife(reply.life, reply.pos);
        accounts->SetUserCoral(reply.Coral, reply.pos);
        accounts->SetUserSeaweed(reply.SeaWeed, reply.pos);
        if (const auto quests = Framework::GetGameSystem<QuestSystem>()) {
            if (reply.Coral - coralBefore > 0)
                quests->QuestCheck_HarvestCoralFromCoralFactory(reply.Coral - coralBefore);
            if (reply.SeaWeed - seaweedBefore > 0) {
                quests->QuestCheck_HarvestCoralFromSeaweedFactory(reply.SeaWeed - seaweedBefore);
            }
        }
    }
    const auto house = UserDB()->userHouseModel;
    for (const auto& item : reply.rewards) house->Set_Storage_Item_Count(item.itemid(), item.stack());
    // Calling front on an empty list is undefined, so a harvest that names no field stops here,
    // after its rewards are stored.
    if (reply.buildingUID.empty()) return;
    // Only the first field of a harvest goes back to idle.
    if (const auto field = self.FindStructureEntity(reply.buildingUID.front())) {
        field->SetActiveBehaviourState(Actor::eState::FarmLandIdle);
    }
}

// The count replaces what is stored; it is not added to it.
void GameEntitySystem::SetStoredItemCount(int TID, int count) {
    UserDB()->userHouseModel->Set_Storage_Item_Count(TID, count);
}

}  // namespace Game
