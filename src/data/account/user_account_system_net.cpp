// The account system's requests, and how its replies change the account.
#include "data/account/user_account_system.h"

#include "bootstrap/account/social_handler.h"
#include "data/player/net_fish_data.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/fish/creation/stone_hud_part.h"
#include "features/fish/entities/fish_bot_entity.h"
#include "features/fish/entities/fish_entity.h"
#include "features/production/models/building_model.h"
#include "features/production/tables/building_data.h"
#include "features/quests/systems/quest_system.h"
#include "features/social/tables/thumbnail_tables.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/map/input/game_user_input_system.h"
#include "framework/core/framework.h"
#include "mainscreen/page/ui_field_root_page_window.h"
#include "mainscreen/page/ui_user_data_window.h"
#include "net/game_network_system.h"
#include "net/protocol_id.h"
#include "packets/account_packets.h"
#include "packets/building_packets.h"
#include "packets/event_packets.h"
#include "packets/fish_packets.h"
#include "packets/item_packets.h"
#include "protocol/messages/Building2.pb.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/text/local_string.h"
#include "ui/window/popup_manager.h"

namespace Game {
namespace {

// Sends the player's requests to the server and writes the replies into the account and house
// models. A request method wraps its arguments in a packet and hands it to Send, which queues it
// and returns at once. The listeners have to be added before a reply can arrive; OnEventNet_Result
// then picks a handler by the packet's type. The handlers store the totals that the reply carries,
// and some go on to refresh the bar, storage or windows that show them. Models are reached through
// userDB, and UI and entity systems are tested for null before use.
constexpr float kNoticeFontSize = 50;

// The ids whose replies the account hears, in the order in which it starts to hear them. No packet of the client
// carries the queue-slot id, so nothing comes under it.
constexpr eProtocolID kHeardReplies[] = {
    eProtocolID::PROTOCOL_REQ_ADDEXP,
    eProtocolID::PROTOCOL_REQ_CASHANDLIFE,
    eProtocolID::PROTOCOL_REQ_ITEMLIST,
    eProtocolID::PROTOCOL_REQ_ITEMADD,
    eProtocolID::PROTOCOL_REQ_ITEMSELL,
    eProtocolID::PROTOCOL_REQ_ITEMBUY_WITHCASH,
    eProtocolID::PROTOCOL_REQ_QUESLOTADD,
    eProtocolID::PROTOCOL_REQ_LEVELUP_REWARD,
    eProtocolID::PROTOCOL_BUFF_LIST,
    eProtocolID::PROTOCOL_REQ_RECIPEMATERIAL_BUY_WITHCASH,
    eProtocolID::PROTOCOL_REQ_STORAGE_UPGRADE,
    eProtocolID::PROTOCOL_REQ_UPDATE_LIFE,
    eProtocolID::PROTOCOL_UPDATE_GREETINGMESSAGE,
    eProtocolID::PROTOCOL_UPDATE_WORLDNAME,
    eProtocolID::PROTOCOL_REQ_FISHEBUYRECIPE,
    eProtocolID::PROTOCOL_REQ_BUILDINGDEPLOY,
    eProtocolID::PROTOCOL_REQ_BUY_PROFILE,
    eProtocolID::PROTOCOL_REQ_BUY_FRAME,
};

// Does nothing while the field page or its data window is absent, so replies may arrive before the
// main screen is up.
void RefreshMoneyBar() {
    const auto page = UIFieldRootPageWindow::GetInstance();
    if (const auto bar = page ? page->GetUserDataWindow() : nullptr) bar->UpdateUserDataUI();
}

// Turns a bought thumbnail or frame id into its storage item through the row's Reward_Item_ID. The
// count handed on is a flat 1 whatever was held before, and an id without a row gives nothing.
template <class Table>
void GiveThumbnail(int id) {
    const auto table = Framework::RequireTable<Table>();
    if (const auto row = table->GetData(id)) {
        if (const auto accounts = UserAccountSys()) accounts->SetStoredItemCount(row->tableData.Reward_Item_ID, 1);
    }
}

}  // namespace

// One method serves every id, because OnEventNet_Result sorts replies by packet type and not by
// id. An id added to the array also needs a branch there if its reply is to change the account.
void UserAccountSystem::AddReplyListeners() {
    for (const eProtocolID id : kHeardReplies) AddPacketListener(id, {this, &UserAccountSystem::OnEventNet_Result});
}

// Walks the same array with the same object and method pair as AddReplyListeners, so the two stay
// matched when the array changes.
void UserAccountSystem::RemoveReplyListeners() {
    for (const eProtocolID id : kHeardReplies) RemovePacketListener(id, {this, &UserAccountSystem::OnEventNet_Result});
}

// Queues a request; without a network the request is dropped with a note in the log.
template <class T, class... Args>
void UserAccountSystem::Send(Args&&... arguments) {
    // Fetched anew for each request, so a network system that starts or goes away between two
    // requests is noticed.
    gameNetSystem = GameNetworkSystem::Get();
    if (!gameNetSystem) {
        Logger::Error("no network for {0}", typeid(T).name());
        // The arguments go unused here, so a callback passed with a dropped request is not run by
        // this method.
        return;
    }
    // Forwarding lets callbacks that were moved in by the request methods move on into the packet.
    QueuePacket<T>(std::forward<Args>(arguments)...);
}

// Requests

void UserAccountSystem::NetSend_UpdateLife_Req() {
    // The reply comes back as an UpdateLifeRecvPacket and ends in OnLifeCollected, which works out
    // the gain.
    Send<UpdateLifeSendPacket>(SocialHandler::CurrentGameUID());
}

void UserAccountSystem::ReqAttendanceInfo(bool isNeedCheckAutoOpen) {
    Send<AttendanceInfoSendPacket>(isNeedCheckAutoOpen);
}

// The reply's item counts go to the house model in OnItemList.
void UserAccountSystem::NetSend_ItemList() {
    Send<ItemListReqSendPacket>();
}

// Storage is left as it is here, and the account does not change it on the reply either; the
// selling window has to do that.
void UserAccountSystem::NetSend_SellItem(int _itemTID, int _itemCount) {
    Send<ItemSellReqSendpacket>(_itemTID, _itemCount);
}

void UserAccountSystem::FishListUpdate() {
    Send<FishListReqSendPacket>();
}

// Nothing is added locally. From the reply the account takes just the level, through OnExpAdded.
void UserAccountSystem::NetSend_AddExp(int _addExp) {
    Send<ExpAddReqSendPacket>(_addExp);
}

void UserAccountSystem::NetSendAcquireAO(int fishUID) {
    Send<FishAcquireReqSendPacket>(fishUID);
}

// The five arguments are amounts to add, while the reply holds the resulting totals, which
// OnTotalsAdded stores in place of the old ones.
void UserAccountSystem::NetSend_AddLifeAndNerovaCash(int addLife, int addNerovaCash, int addAO, int addCoral,
                                                     int addSeaweed) {
    Send<LifeNerovaCashAddReqSendPacket>(addLife, addNerovaCash, addAO, addCoral, addSeaweed);
}

void UserAccountSystem::NetSend_ReqLevelupReward(int targetLevel) {
    Send<AccountLevelupRewardSendPacket>(targetLevel);
}

void UserAccountSystem::NetSend_AddItem(int _itemTID, int _itemCount) {
    Send<ItemAddReqSendpacket>(_itemTID, _itemCount);
}

void UserAccountSystem::NetSend_FishBook_Lsit() {
    Send<Fishbook_List_Req_SendPacket>();
}

void UserAccountSystem::NetSend_UpdateProfile_Req(int16_t _profileID, int16_t _frameID, uint8_t _gender, int16_t _age,
                                                  Action<> _callback) {
    Send<AccountProfileUpdateReqSendpacket>(_profileID, _frameID, _gender, _age, std::move(_callback));
}

// The callback travels with the packet and is run by OnProfileBought once the reply has been
// applied.
void UserAccountSystem::NetSend_BuyProfile(int16_t _profileID, Action<> _callback) {
    Send<AccountBuyProfileSendPacket>(_profileID, std::move(_callback));
}

void UserAccountSystem::NetSend_BuyFrame(int16_t _frameID, Action<> _callback) {
    Send<AccountBuyFrameSendPacket>(_frameID, std::move(_callback));
}

void UserAccountSystem::NetSend_StorageUpgrade() {
    Send<StorageExpandReqSendPacket>();
}

void UserAccountSystem::NetSend_BuffList() {
    Send<BuffListSendPacket>();
}

// The price is not taken off here; OnRecipeBought stores the new totals, the item count and the
// recipe together.
void UserAccountSystem::RequestBuyRecipe(int _recipeID) {
    Send<FishBuyRecipeReqSendPacket>(_recipeID);
}

// Sorts the fish by the status each should get. Unlike RequestMoveFishManual, it leaves the local
// fish records untouched.
void UserAccountSystem::RequestMoveFishList(const MapContainer<int, Protocol::Fish_eStatus>& _dic,
                                            const std::vector<int>& _lockFishList,
                                            const std::vector<int>& _unLockFishList) {
    std::vector<int> toShelter;
    std::vector<int> toWorld;
    // Any status other than WORLD counts as shelter: {7: WORLD, 9: SHELTER} gives toWorld {7} and
    // toShelter {9}.
    for (const auto& [uid, status] : _dic)
        (status == Protocol::Fish_eStatus_WORLD ? toWorld : toShelter).push_back(uid);
    Send<FishMoveReqSendPacket>(toShelter, toWorld, _lockFishList, _unLockFishList);
}

// Moves one fish to the other side: out of the world if it is there, into the world from any other
// status.
void UserAccountSystem::RequestMoveFishManual(EntityUID _fishUID) {
    // The entity's uid is narrowed to int because the fish records are keyed by int.
    const Ref<NetFishData> fish = GetNetfishData(static_cast<int>(static_cast<int64_t>(_fishUID)));
    // The game's callers pass only fish that the player owns.
    if (!fish) return;
    std::vector<int> toShelter;
    std::vector<int> toWorld;
    if (fish->eStatus == Protocol::Fish_eStatus_WORLD) {
        toShelter.push_back(fish->fishUID);
        // The record changes at once, before any reply, so a second call made straight away would
        // send the fish back.
        fish->eStatus = Protocol::Fish_eStatus_SHELTER;
    } else {
        toWorld.push_back(fish->fishUID);
        fish->eStatus = Protocol::Fish_eStatus_WORLD;
    }
    // The fish is listed by the lock state it already has, so the request restates the lock and
    // does not toggle it.
    std::vector<int> locked;
    std::vector<int> unlocked;
    (fish->isLock ? locked : unlocked).push_back(fish->fishUID);
    Send<FishMoveReqSendPacket>(toShelter, toWorld, locked, unlocked);
}

// Replies

// The item-sale, level-up reward, storage, greeting and world-name replies are the business of the windows that sent
// them, and no packet of the client carries the queue slot's; the account only hears them.
void UserAccountSystem::OnEventNet_Result(const Ref<NetRecvPacket>& packet) {
    // The first type that matches ends the chain. A heard reply that matches no branch falls
    // through without effect.
    if (const auto exp = packet.As<ExpAddReqRecvPacket>()) {
        OnExpAdded(*exp);
    } else if (const auto buffs = packet.As<BuffListRecvPacket>()) {
        OnBuffList(*buffs);
    } else if (const auto totals = packet.As<LifeNerovaCashAddReqRecvPacket>()) {
        OnTotalsAdded(*totals);
    } else if (const auto life = packet.As<UpdateLifeRecvPacket>()) {
        OnLifeUpdated(*life);
    } else if (const auto added = packet.As<ItemAddReqRecvpacket>()) {
        OnItemAdded(*added);
    } else if (const auto items = packet.As<ItemListRecvPacket>()) {
        OnItemList(*items);
    } else if (const auto bought = packet.As<ItemBuyWithCashReqRecvPacket>()) {
        OnItemsBought(*bought);
    } else if (const auto materials = packet.As<RecipeMaterialBuyWithCashRecvPacket>()) {
        OnMaterialsBought(*materials);
    } else if (const auto recipe = packet.As<FishBuyRecipeRecvPacket>()) {
        OnRecipeBought(*recipe);
    } else if (const auto deployed = packet.As<BuildingDeployRecvPacket>()) {
        OnDeployed(*deployed);
    } else if (const auto profile = packet.As<AccountBuyProfileRecvPacket>()) {
        OnProfileBought(*profile);
    } else if (const auto frame = packet.As<AccountBuyFrameRecvPacket>()) {
        OnFrameBought(*frame);
    }
}

// CheckLevelupPacket may raise isLevelUp here; the flag then waits until SetExp or LevelUp acts on
// it.
void UserAccountSystem::OnExpAdded(const ExpAddReqRecvPacket& reply) {
    CheckLevelupPacket(reply.lv);
}

// The bar is redrawn even when the reply has no body, in which case it shows the buffs already
// held.
void UserAccountSystem::OnBuffList(const BuffListRecvPacket& reply) {
    if (reply.netResponse) userDB->account->ReplaceBuffs(reply.netResponse->buffinfos());
    const auto page = UIFieldRootPageWindow::GetInstance();
    if (const auto bar = page ? page->GetUserDataWindow() : nullptr) bar->UpdateUIBuff();
}

void UserAccountSystem::OnTotalsAdded(const LifeNerovaCashAddReqRecvPacket& reply) {
    if (const auto& added = reply.netResponse) {
        // SetFiveTotals takes its values by position: life, cash, AO, coral, seaweed. Swapped
        // arguments would still compile, so keep this order in each handler.
        SetFiveTotals(added->life(), added->nerovacash(), added->ao(), added->coral(), added->seaweed());
    }
    RefreshMoneyBar();
}

void UserAccountSystem::OnLifeUpdated(const UpdateLifeRecvPacket& reply) {
    if (reply.netResponse) OnLifeCollected(reply.netResponse->updatedlife(), reply.netResponse->lifeupdatetimetick());
}

// The reply's count is handed on as the stored count and is not added to the old one here.
void UserAccountSystem::OnItemAdded(const ItemAddReqRecvpacket& reply) {
    SetStoredItemCount(reply.ItemTID, reply.ItemCount);
}

void UserAccountSystem::OnItemList(const ItemListRecvPacket& reply) {
    if (reply.netResponse) userDB->userHouseModel->SetStorageItemCounts(reply.netResponse->items());
    // The panel's notice check runs after the counts are in, so it sees the new storage. It runs
    // for a reply without a body too.
    if (const auto& bus = uiInteractiveSystem) bus->Send_CheckGlobalPanelNoti();
}

void UserAccountSystem::OnItemsBought(const ItemBuyWithCashReqRecvPacket& reply) {
    if (reply.netResponse) TakePurchase(*reply.netResponse);
}

void UserAccountSystem::OnMaterialsBought(const RecipeMaterialBuyWithCashRecvPacket& reply) {
    if (reply.netResponse) TakePurchase(*reply.netResponse);
}

// Shared by the item and the recipe-material purchases, whose replies carry the same message. Both
// the item counts and the five totals come from the reply, so no price is worked out here.
void UserAccountSystem::TakePurchase(const Protocol::Item_Buy_With_Cash_Response& bought) {
    userDB->userHouseModel->SetStorageItemCounts(bought.updateditem());
    SetFiveTotals(bought.life(), bought.nerovacash(), bought.ao(), bought.coral(), bought.seaweed());
}

void UserAccountSystem::OnRecipeBought(const FishBuyRecipeRecvPacket& recipe) {
    const Ref<User_HouseModel> house = userDB->userHouseModel;
    SetFiveTotals(recipe.updateLife, static_cast<int>(recipe.updateNerovaCash), recipe.updateAO, recipe.updateCoral,
                  recipe.updateSeaweed);
    // A reply without an updated item leaves the storage counts alone.
    if (recipe.updateItem) house->Set_Storage_Item_Count(recipe.updateItem->itemid(), recipe.updateItem->stack());
    // Sent after the totals and the item count are stored but before the recipe is added, so a
    // listener that reads at once finds the new storage and the old recipes.
    if (const auto& bus = uiInteractiveSystem) bus->Send_UpdateUIEvent(Define_UI::eMenu::UpdateStorageData);
    house->Add_Recipe(recipe.fishRecipe.recipeid(), recipe.fishRecipe.count(), true);
    // The window receives just the id, and by now the recipe has been handed to the house model.
    ShowWindow("UIGettingRecipeWindow", {recipe.fishRecipe.recipeid()});
}

// Totals first, then the bar that shows them, then the thumbnail item. The callback comes last, so
// the caller finds the account already changed.
void UserAccountSystem::OnProfileBought(const AccountBuyProfileRecvPacket& profile) {
    if (const auto& reply = profile.netResponse) {
        SetFiveTotals(reply->life(), reply->nerovacash(), reply->ao(), reply->coral(), reply->seaweed());
        RefreshMoneyBar();
        GiveThumbnail<ThumbNailTable>(reply->profileid());
    }
    // Runs even when the reply has no body, so a caller cannot take the call as proof that the
    // purchase went through.
    if (profile.callBackAction) profile.callBackAction();
}

// Follows the same order as OnProfileBought, with the frame table giving the reward item.
void UserAccountSystem::OnFrameBought(const AccountBuyFrameRecvPacket& frame) {
    if (const auto& reply = frame.netResponse) {
        SetFiveTotals(reply->life(), reply->nerovacash(), reply->ao(), reply->coral(), reply->seaweed());
        RefreshMoneyBar();
        GiveThumbnail<ThumbNailFrameTable>(reply->frameid());
    }
    if (frame.callBackAction) frame.callBackAction();
}

void UserAccountSystem::OnLifeCollected(int64_t updatedLife, int64_t updateTick) {
    const Ref<AccountModel> account = userDB->account;
    // Has to be read before SetUserLife overwrites it, or the gain below would come out as 0.
    const int before = account->userLife;
    SetUserLife(static_cast<int>(updatedLife), ScreenCentre());
    account->SetLifeUpdateTimeTick(updateTick);
    // Measured on the account itself: life going from 120 to 150 makes a gain of 30.
    const int gain = account->userLife - before;
    const auto entities = Framework::GetGameSystem<GameEntitySystem>();
    const Handle<StoneEntity> stone =
        entities ? entities->FindEntityByType(eEntityType::Stone).As<StoneEntity>() : nullptr;
    if (stone) {
        stone->WaitUpdateLife();
        const Ref<BuildingModel> model = stone->GetModel<BuildingModel>();
        const Ref<Stone_Data> row = model ? model->BuildingData().As<Stone_Data>() : nullptr;
        // A gain of at least the stone's capacity means that it was full when collected, so its
        // HUD is checked again. With a capacity of 30, a gain of 30 passes and 29 does not.
        if (row && gain >= row->storage_item_count) {
            if (const auto hud = stone->HudPart().As<StoneHudPart>()) hud->CheckStatus();
        }
    }
    // The quest hears the gain whether or not a stone was found.
    if (const auto quests = Framework::GetGameSystem<QuestSystem>()) quests->QuestCheck_HarvestLifeFromStone(gain);
}

// First brings every building in the reply up to date, then, for a bot sent out into the world,
// creates its entity and leads the camera to it.
void UserAccountSystem::OnDeployed(const BuildingDeployRecvPacket& deployed) {
    if (!deployed.netResponse) return;
    const auto& buildings = deployed.netResponse->updatedbuildings();
    const auto map = userDB->user_MapDataModel;
    for (const Protocol::Building2& building : buildings) {
        map->UpdateBuildingData(building);
        // The object's map record says where it is too, for the lists that count what waits in storage: a bot sent
        // out from its own window has set it nowhere else.
        if (const auto record = map->GetMapData(building.buildingid(), building.buildinguid())) {
            record->isWorld = building.status() == Protocol::Building2::WORLD;
        }
    }
    // The check for an empty list also guards at(0) below. The first building in the reply is
    // taken to be the bot.
    if (!deployed.isOutWorld || deployed.fishBotID <= 0 || buildings.empty()) return;
    gameEntitySystem = Framework::GetGameSystem<GameEntitySystem>();
    if (!gameEntitySystem) return;
    const Protocol::Building2& first = buildings.at(0);
    const Handle<FishBotEntity> bot = gameEntitySystem->CreateFishBot(first.buildingid(), first.buildinguid());
    if (!bot) return;
    // Input is locked after the bot is known to exist, so the returns above leave it as it was.
    if (gameUserInputSystem) gameUserInputSystem->SetInteractableUI(false);
    // The callback keeps the uid and not the bot, so it holds no handle to an entity that may be
    // gone by the time it runs.
    const EntityUID uid = bot->uid();
    const auto openHud = Action<>(
        this, [uid] { ShowWindow("UIStoneHudWindow", {Define_UI::eMenu::ETC_Bot, static_cast<int64_t>(uid)}); });
    // Without the bus there is no camera move, and openHud, which is passed along with it, does
    // not run either.
    if (const auto& bus = uiInteractiveSystem) {
        bus->Send_FollowCamEvent(bot->GetNode(), static_cast<int>(static_cast<int64_t>(uid)),
                                 static_cast<float>(GameConstant(eConstantType::Camera_Zoom_Fish_Normal)), openHud,
                                 true);
        const Vector2 centre = ScreenCentre();
        bus->Send_Event_TextNoti({}, {centre.x, centre.y, 0}, LocalString::Get("AlertMessageETCPlaceInWorldDesc"),
                                 kNoticeFontSize);
    }
}

}  // namespace Game
