/*
 * Carries a fish from recipe to field: it queues the requests, applies the server's replies to the
 * account, the house and the world, and makes or removes entities to match. An open reply builds
 * the model at once but leaves the entity to a callback run by the cut-scene, while a move reply
 * makes the entity directly. Both paths go through MakeFishModel, which lists the model in the
 * world, where RemoveEntityNList later finds it. Initialize must run before a request can be sent,
 * and entity work waits for the end of loading. The system also owns hidden preview models that it
 * lends out and takes back.
 */
#include "features/fish/creation/fish_creation_system.h"

#include "data/account/held_totals.h"
#include "data/account/user_account_system.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "features/fish/entities/fish_entity.h"
#include "features/fish/tables/fish_table.h"
#include "features/quests/systems/quest_system.h"
#include "features/quests/systems/tutorial_system.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "field/entities/world/game_loading_system.h"
#include "field/entities/world/nerova_game_mode_core.h"
#include "field/entities/world/nerova_main_manager.h"
#include "field/map/edit/snapping_target.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/go.h"
#include "net/game_network_system.h"
#include "packets/fish_packets.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "ui/bus/ui_event_interactive_system.h"
#include "ui/fx/sound/game_sound_system.h"

namespace Game {

namespace {

constexpr int kCreationSound = 10030;
constexpr const char* kCreationMaterial = "Materials/Fish_Creation";
constexpr const char* kFishUIMaterial = "Materials/Fish_Pallet_UI";
// CompleteRecipeScript compares the state with the same number to remove its marker, so the two
// constants must change together.
constexpr int kFishOpenedState = 3;
// Replaces a size of 0 in a move reply. CreationFishTimeline reads a model scale as a percentage,
// so 10 there means a tenth above the row's scale.
constexpr int kDefaultModelScale = 10;
// Start position of a fish that enters the world without the cut-scene, and so not at the stone.
const Vector3 kLooseFishPosition{0, 20, 0};

bool IsPlayingTutorial() {
    const auto tutorials = TutorialSystem::Get();
    return tutorials && tutorials->IsPlayingTutorial();
}

}  // namespace

void FishCreationSystem::_OnAwake() {
    uiInteractiveSystem = UIBus();
    userDB = UserDB();
    creationMat = Material::Find(kCreationMaterial);
    fishUIMat = Material::Find(kFishUIMaterial);
    StartRoutine(BuildDummyLibrary());
}

void FishCreationSystem::Initialize() {
    GameSystemMonoBase::Initialize();
    netSystem = GameNetworkSystem::Get();
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Add(this, &FishCreationSystem::OnFinishLoading);
    }
    m_Replies.Listen(this, &FishCreationSystem::OnDeliveryReply);
    m_Replies.Listen(this, &FishCreationSystem::OnOpenReply);
    m_Replies.Listen(this, &FishCreationSystem::OnMoveReply);
    m_Replies.Listen(this, &FishCreationSystem::OnFishListReply);
}

void FishCreationSystem::_OnDestroy() {
    if (const auto loading = Framework::GetEvent<GameLoadingSystem::Event>()) {
        loading->Event_FinishLoading.Remove(this, &FishCreationSystem::OnFinishLoading);
    }
    m_Replies.StopAll();
    GameSystemMonoBase::_OnDestroy();
}

// The entity system is fetched only once loading is over. Until then the handle may be null, which
// is why the methods below test it before use.
void FishCreationSystem::OnFinishLoading() {
    gameEntitySystem = Framework::GetGameSystem<GameEntitySystem>();
}

// Creates a request of type T, fills it and queues it. Without a network system or a packet it
// reports the failed assertion and sends nothing. The caller gets no result either way: the
// outcome arrives later in one of the reply handlers.
template <class T, class... Args>
void FishCreationSystem::Queue(Args... arguments) {
    const Ref<T> packet = netSystem ? netSystem->CreateSendPacket<T>() : nullptr;
    if (!Checker::Assert(packet, "no request packet to send: {0}", typeid(T).name())) return;
    // Runs before preSetData, so nothing it resets can overwrite the arguments.
    packet->Initialize();
    packet->preSetData(arguments...);
    netSystem->AddPacket(packet);
}

// Builds one inactive model for each table row that names a resource. Rows without a name and
// models that fail to load get no entry, so a lookup by fish ID can come back empty. A row that
// already has a model is passed over, which avoids duplicates.
Routine FishCreationSystem::BuildDummyLibrary() {
    dummyParent = Node::Create("_DummyParent", GetNode());
    dummyParent->SetLocalScale(Vector3(1));
    const Ref<FishTable> fish = Framework::RequireTable<FishTable>();
    for (const auto& [id, row] : fish->GetContainer()) {
        if (row->resName.empty() || dummyFishes.ContainsKey(id)) continue;
        const Handle<Node> model =
            GO::CreateDummyFishObject("fish", row->resName, dummyParent, Vector3(0), Vector3(1), Vector3(0), "UI");
        if (!model) continue;
        dummyFishes.Add(id, model);
        model->SetActive(false);
    }
    // Nothing above suspends, so once the routine runs the library is built in one go. This
    // statement is what makes the function a coroutine.
    co_return;
}

// The road from recipe to fish

void FishCreationSystem::ReqDeliveryFish(int recipeID, bool useCash) {
    Queue<FishDeliveryReqSendPacket>(recipeID, IsPlayingTutorial(), useCash);
}

void FishCreationSystem::ReqDeliveryFishOpen() {
    Queue<FishOpenDeliveryReqSendPacket>(IsPlayingTutorial());
}

// Marks the delivery as due now in the local record, before any reply, and sends the contents of
// that record. The house must already hold a delivery record.
void FishCreationSystem::ReqDeliveryFishCheat() {
    const Ref<NetFishDeliveryData> delivery = userDB->userHouseModel->user_FishDeliveryData;
    delivery->deliveryTime = ServerNow();
    Queue<FishCheatDeliveryReqSendPacket>(*delivery);
}

// The reply carries new totals, not amounts spent, so the balances are overwritten. With 500 coral
// before and 420 in the reply, the account ends at 420, and applying the same reply twice changes
// nothing more.
void FishCreationSystem::OnDeliveryReply(const Ref<FishDeliveryRecvPacket>& packet) {
    const Protocol::Fish_Delivery_Response& reply = *packet->netResponse;
    // The account system is preferred. Without one, the same four totals go straight into the
    // account model, so both branches must cover the same currencies.
    if (const auto accounts = UserAccountSys()) {
        accounts->SetUserCash(static_cast<int>(reply.nerovacash()));
        accounts->SetUserLife(static_cast<int>(reply.life()));
        accounts->SetUserCoral(static_cast<int>(reply.coral()));
        accounts->SetUserSeaweed(static_cast<int>(reply.seaweed()));
    } else {
        const Ref<AccountModel> account = userDB->account;
        account->SetUserCash(static_cast<int>(reply.nerovacash()));
        account->SetUserLife(static_cast<int>(reply.life()));
        account->SetUserCoral(static_cast<int>(reply.coral()));
        account->SetUserSeaweed(static_cast<int>(reply.seaweed()));
    }
    const Ref<User_HouseModel> house = userDB->userHouseModel;
    // Stored before the stone changes state below, so that the stone finds the new delivery when
    // it starts its wait.
    house->user_FishDeliveryData = MakeRef<NetFishDeliveryData>(reply.addeddelivery());
    // The stack is the new count, not a difference: an item held 5 times with a stack of 3 in the
    // reply ends at 3.
    for (const Protocol::Item2& item : reply.updateditems()) house->Set_Storage_Item_Count(item.itemid(), item.stack());
    // Even a delivery that is due already starts its wait; the stone finishes it at its first look at the clock.
    if (gameEntitySystem) {
        if (const Handle<StoneEntity> stone =
                gameEntitySystem->FindEntityByType(eEntityType::Stone).As<StoneEntity>()) {
            stone->SetActiveBehaviourState(Actor::eState::Creation);
        }
    }
}

// Finishes a delivery on the server's word. A fish ID without a table row gets neither a cut-scene
// nor a house record, but the air, the state event, the quest check and the clearing of the
// delivery still go through.
void FishCreationSystem::OnOpenReply(const Ref<FishOpenDeliveryRecvPacket>& reply) {
    if (const auto accounts = UserAccountSys()) {
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdataFishAir, reply->fishAir, false);
    } else {
        userDB->account->SetFishAir(reply->fishAir);
    }
    const Protocol::Fish& fish = reply->addedFish;
    const Ref<User_HouseModel> house = userDB->userHouseModel;
    if (Framework::GetTable<FishTable>()->GetData(fish.fishid())) {
        // Level and experience are not written to the account here. They travel with the fish, and
        // CreateFish puts them on hold.
        CreateFish(fish.fishid(), fish.fishuid(), fish.growthlevel(), fish.growthexp(), fish.growthtime(),
                   fish.status(), false, fish.size(), std::pair{reply->Level, reply->Exp});
        house->AddFish(fish.fishid(), fish.fishuid(), fish.status(), fish.acquiretime(), fish.growthlevel(),
                       fish.growthexp(), fish.growthtime(), fish.islock() == 1, fish.size(), true);
    }
    // Removes a marker that is still standing, for instance when the opening was not started by a
    // tap on it.
    if (uiInteractiveSystem) uiInteractiveSystem->Send_Evnet_OnFishProcessStateChange(kFishOpenedState);
    if (const auto quests = Framework::GetGameSystem<QuestSystem>()) quests->CheckUseRecipe();
    // An empty record takes the place of the opened delivery. It comes last, so the state event
    // and the quest check still run with the old record in place.
    house->user_FishDeliveryData = MakeRef<NetFishDeliveryData>();
}

// Updates the house record of each fish in the reply first, then makes the field agree with its
// new status.
void FishCreationSystem::OnMoveReply(const Ref<FishMoveRecvPacket>& reply) {
    if (const auto accounts = UserAccountSys()) {
        accounts->SetEnvironmentData(Define_UI::eMenu::UpdataFishAir, reply->fishAir, false);
    } else {
        userDB->account->SetFishAir(reply->fishAir);
    }
    // May be null. The records are then still updated, and only the changes on the field are left
    // out.
    const Ref<DEZGameModeModel> world = FieldCore() ? FieldCore()->GetCurrModeModel() : nullptr;
    for (const Protocol::Fish& fish : reply->UpdatedFishes) {
        const Ref<NetFishData> record = userDB->userHouseModel->GetFishData(fish.fishuid());
        // The house holds no such fish: nothing on the field can stand for it.
        if (!record) continue;
        record->eStatus = fish.status();
        record->LastAcquireTime = fish.acquiretime();
        record->GrowthExp = fish.growthexp();
        record->GrowthLevel = fish.growthlevel();
        record->GrowthTime = fish.growthtime();
        // A size of 0 becomes 10, while another size, such as 25, is kept as it is.
        record->modelScale = fish.size() == 0 ? kDefaultModelScale : fish.size();
        record->isLock = fish.islock() == 1;
        if (!world) continue;
        // Only a fish in the world swims on the field; one away on an expedition stays off it.
        if (fish.status() == Protocol::Fish::WORLD) {
            // The test keeps a fish that is already listed from being made a second time when a
            // reply names it again.
            if (!world->isfishModelExist(fish.fishuid()))
                CreationFishWithoutAction(record->TID, fish.fishuid(), record);
        } else if (fish.status() == Protocol::Fish::SHELTER && world->isfishModelExist(fish.fishuid())) {
            // Takes away only the entity and the world's model. The house record updated above
            // stays, since the player still owns the fish.
            RemoveEntityNList(fish.fishuid());
        }
    }
}

// The contents of the reply are not read here. The handler only tells the interface to refresh its
// fish data.
void FishCreationSystem::OnFishListReply(const Ref<FishListRecvPacket>&) {
    if (uiInteractiveSystem) uiInteractiveSystem->Send_UpdateUIEvent(Define_UI::eMenu::UpdateFishData);
}

// Making and removing fish

Ref<FishModel> FishCreationSystem::MakeFishModel(int fishTID, int fishUID, int growthLevel, int growthExp,
                                                 int64_t growthTime, int modelScale) {
    const Ref<Fish_Data> row = Framework::GetTable<FishTable>()->GetData(fishTID);
    // A fish ID without a row gives no model, and both callers stop on null.
    if (!row) return nullptr;
    const Ref<FishModel> model = MakeRef<FishModel>();
    model->fishuID = fishUID;
    // Two numbers are in play: fishuID is the one the server and the house use for the fish, while
    // the number from MakeUID belongs to this model on the client.
    model->Startup(GameEntitySystem::MakeUID(), row);
    model->Initialize();
    // The growth values go in after Startup and Initialize, so neither can overwrite them, and
    // before checkExploration, which then sees the filled model.
    model->GrowthLevel = growthLevel;
    model->GrowthExp = growthExp;
    model->GrowthTime = growthTime;
    model->modelScale = modelScale;
    model->name = row->nameCode;
    model->checkExploration();
    if (FieldCore()) {
        // The model is listed before its entity exists. During a cut-scene the world therefore
        // already counts the fish, although it has yet to be made.
        if (const Ref<DEZGameModeModel> world = FieldCore()->GetCurrModeModel()) world->AddFish(model);
    }
    return model;
}

// Prepares the birth but makes no entity itself. It lists the model, wraps the making of the
// entity in a callback and passes that to the timeline with the totals on hold.
void FishCreationSystem::CreateFish(int fishTID, int fishUID, int growthLevel, int growthExp, int64_t growthTime,
                                    Protocol::Fish_eStatus status, bool isSummon, int modelScale, LevelAndExp userExp) {
    const Ref<FishModel> model = MakeFishModel(fishTID, fishUID, growthLevel, growthExp, growthTime, modelScale);
    if (!model) return;
    const Handle<StoneEntity> stone =
        gameEntitySystem ? gameEntitySystem->FindEntityByType(eEntityType::Stone).As<StoneEntity>() : nullptr;
    // Capturing the reference keeps the model alive until the timeline drops the callback. The
    // system is captured as a plain pointer, so it must outlive the callback. The entity system
    // and the stone's position are looked up when the callback runs, not now.
    const NerovaMainManager::FishMaker makeFish = [this, model]() -> Handle<FishEntity> {
        if (!gameEntitySystem) return nullptr;
        const Vector3 position = GetStonePos();
        const Handle<FishEntity> fish = gameEntitySystem->CreateFish(model, position);
        if (!fish) return nullptr;
        fish->SetActiveBehaviourState(Actor::eState::Creation);
        Logger::Error("fishEntity.pos ===== ({0}, {1}, {2})", position.x, position.y, position.z);
        return fish;
    };
    // Held from the reply, which arrives now, until the summon window closes.
    HeldTotals levelAndExp;
    // Without a pair the hold stays empty, and the timeline then passes null to the summon window.
    if (userExp) levelAndExp.HoldLevel(userExp->first, userExp->second);
    if (NerovaMainManager::Inst) {
        NerovaMainManager::Inst->ShowFishCreationTimeline(stone, fishUID, status, model->fishData(), levelAndExp,
                                                          makeFish);
    }
    // The counterpart with false is in CreationFishTimeline::FinishSoundEvent, which the timeline
    // calls near its end.
    if (const Handle<GameSoundSystem> sound = GameSound()) {
        sound->FadeOutBgm(GameSoundSystem::eFadeInoutType::FishCreation, true);
    }
    PlaySound(kCreationSound);
}

// Puts a fish on the field at once, for one that returns to the world rather than being born.
// Returns null when the row, the entity system or the entity is missing. The touch part is
// attached here, and GetOrAddComponent reuses one that is already present.
Handle<FishEntity> FishCreationSystem::CreationFishWithoutAction(int fishTID, int fishUID,
                                                                 const Ref<NetFishData>& record) {
    const Ref<FishModel> model =
        MakeFishModel(fishTID, fishUID, record->GrowthLevel, record->GrowthExp, record->GrowthTime, record->modelScale);
    if (!model || !gameEntitySystem) return nullptr;
    const Handle<FishEntity> fish = gameEntitySystem->CreateFish(model, kLooseFishPosition);
    if (!fish) return nullptr;
    fish->GetNode()->SetName(model->name);
    fish->GetNode()->GetOrAddComponent<Actor_TouchPickablePart>()->StartUp(fish);
    return fish;
}

// Looks the fish up by its server number but removes the entity by the model's own uid. If there
// is no world or the fish is not listed, nothing happens, even to an entity.
void FishCreationSystem::RemoveEntityNList(int fishUID) {
    const Ref<DEZGameModeModel> world = FieldCore() ? FieldCore()->GetCurrModeModel() : nullptr;
    if (!world) return;
    const auto found = std::ranges::find_if(
        world->fishModelList, [fishUID](const Ref<FishModel>& model) { return model->fishuID == fishUID; });
    if (found == world->fishModelList.end()) return;
    // This copy keeps the model alive while its entry is erased from the list.
    const Ref<FishModel> model = *found;
    if (gameEntitySystem) gameEntitySystem->RemoveEntity(model->uid);
    world->fishModelList.erase(found);
}

// Clears the field and then the house list. Only fish with the WORLD status have their entities
// removed, but the records of all the others are dropped too.
void FishCreationSystem::RemoveEntityNListAll() {
    const Ref<User_HouseModel> house = userDB->userHouseModel;
    // Walks a copy, so a change to the list while entities are removed cannot disturb the loop.
    for (const Ref<NetFishData>& fish : std::vector(house->user_FishDataList)) {
        if (fish->eStatus == Protocol::Fish::WORLD) RemoveEntityNList(fish->fishUID);
    }
    house->user_FishDataList.clear();
}

// Prefers the stone's attach point, then the stone's own position, and falls back to the origin
// when there is no stone.
Vector3 FishCreationSystem::GetStonePos() const {
    const Handle<ActorEntity> stone =
        gameEntitySystem ? gameEntitySystem->FindEntityByType(eEntityType::Stone).As<ActorEntity>() : nullptr;
    const Handle<Node> point = stone ? stone->AttachPoint(ePosition::Custom_1) : nullptr;
    if (point) return point->Position();
    return stone ? stone->GetNode()->Position() : Vector3(0);
}

// Previews

Handle<Node> FishCreationSystem::GetFishDummyObject(const Handle<Node>& parent, const Ref<Fish_Data>& row,
                                                    int sortingOrder) {
    if (!row) return nullptr;
    return GetFishDummyObject(parent, row->id, sortingOrder, static_cast<float>(row->ui_Scale), row->ui_Pos,
                              row->ui_EulerAngle);
}

// Lends out the one model kept for this fish, not a copy. A second request for the same ID takes
// it away from its earlier parent, so a fish can be shown in one place at a time. Give it back
// with ReleaseDummyObject. Null means the library has no model for the ID.
Handle<Node> FishCreationSystem::GetFishDummyObject(const Handle<Node>& parent, int fishID, int sortingOrder,
                                                    float scale, const Vector3& position, const Vector3& angles) {
    const Handle<Node> model = dummyFishes.Get(fishID);
    if (!model) return nullptr;
    // The search includes inactive nodes because the model is still hidden at this point after a
    // release.
    if (const Handle<Renderer> renderer = model->GetComponentInChildren<Renderer>(true)) {
        renderer->SetSharedMaterial(renderer->SharedMaterial());
        renderer->sortingOrder = sortingOrder;
    }
    model->SetParent(parent, false);
    model->SetLocalScale(Vector3(scale));
    model->SetLocalPosition(position);
    model->SetLocalEulerAngles(angles);
    model->SetActive(true);
    return model;
}

// Undoes the loan by restoring the parent, the pose and the hidden state. The sorting order is
// left as it was, since the next loan sets it again. An unknown ID is ignored.
void FishCreationSystem::ReleaseDummyObject(int fishID) {
    const Handle<Node> model = dummyFishes.Get(fishID);
    if (!model || !dummyParent) return;
    model->SetParent(dummyParent, false);
    model->SetLocalScale(Vector3(1));
    model->SetLocalPosition(Vector3(0));
    model->SetLocalEulerAngles(Vector3(0));
    model->SetActive(false);
}

}  // namespace Game
