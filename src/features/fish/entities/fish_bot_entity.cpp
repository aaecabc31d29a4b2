/*
 * Sets up a fish bot as a collector in the bots' zone and keeps the list of fish whose AO it
 * carries. FishBotPart puts the school component on the entity's node, ties it to the zone, the
 * model and the entity, and hands it to the bot system. FishBotSystemPart hands it over as well,
 * and creates the component only if it is not there. Both do this after the first initialisation
 * and on each recycle. On destruction the bot leaves its zone.
 */
#include "features/fish/entities/fish_bot_entity.h"

#include "data/player/user_house_model.h"
#include "features/fish/entities/fish_school_child_part.h"
#include "features/fish/school/school_bots.h"
#include "features/production/tables/etc_data.h"
#include "features/production/tables/fish_bot_table.h"
#include "framework/core/framework.h"
#include "platform/scene/layers.h"

namespace Game {

void FishBotModel::Startup(EntityUID entityUID, const Ref<FishBot_Data>& data) {
    ActorModel::Startup(entityUID, data);
}

void FishBotModel::Initialize() {
    ActorModel::Initialize();
    SetKind(eEntityType::FishBot);
}

void FishBotModel::RefreshAcquireFishList() {
    const auto house = UserHouse();
    // Walks backwards so that erasing shifts only entries already checked. An empty list starts at
    // -1 and skips the loop.
    for (int i = static_cast<int>(AcquireFishList.size()) - 1; i >= 0; --i) {
        if (!house->GetFishData(AcquireFishList[i])) AcquireFishList.erase(AcquireFishList.begin() + i);
    }
}

int FishBotModel::GetBaseAoAquiredCount() const {
    int count = 0;
    for (const int uid : AcquireFishList) {
        const Ref<NetFishData> record = UserHouse()->GetFishData(uid);
        const Ref<Fish_Data> row = record ? record->GetFishData() : nullptr;
        // Growth levels start at 1 and the counts at 0: level 3 reads Growth_Product_Counts[2]. A
        // fish without a record gets -1 and, like a level beyond the table, adds nothing.
        const int index = record ? record->GrowthLevel - 1 : -1;
        if (row && index >= 0 && index < std::ssize(row->Growth_Product_Counts))
            count += row->Growth_Product_Counts[index];
    }
    return count;
}

void FishBotEntity::_OnDestroy() {
    ActorEntity::_OnDestroy();
    if (schoolBot && schoolBot->CurrentZone()) schoolBot->CurrentZone()->RemoveFish(schoolBot);
}

void FishBotIngameBuilder::BuildEntityPart(const Handle<ObjectEntity>& entity,
                                           const Handle<EntityPartManager>& partMgr) {
    FishBuilder::BuildEntityPart(entity, partMgr);
    // Both do their work when post-initialised, which the entity does for every part after the build; initialising
    // them here as well would only initialise them twice.
    AddPart<FishBotPart>(entity);
    AddPart<FishBotSystemPart>(entity);
}

void FishBotPart::PostInitialize() {
    ActorPart::PostInitialize();
    Setup();
}

void FishBotPart::InitializeRecycle() {
    ActorPart::InitializeRecycle();
    Setup();
}

void FishBotPart::Setup() {
    const Handle<FishBotEntity> entity = owner.As<FishBotEntity>();
    const Handle<NRVW_SchoolZoneBot> zone = NRVW_SchoolZoneBot::Instance();
    // Without a bot zone nothing is set up, and schoolBot stays as it was.
    if (!entity || !zone) return;
    // A recycled node may still carry the component, which is then used again.
    const Handle<NRVW_SchoolChildBot> bot = entity->GetNode()->GetOrAddComponent<NRVW_SchoolChildBot>();
    bot->_cacheTransform = bot->GetNode();
    bot->_model = bot->GetNode();
    bot->InitFish(zone);
    bot->SetFishBotModel(entity->botModel());
    entity->schoolBot = bot;
    // An unknown layer name gives a negative number; the node then keeps its layer.
    if (const int layer = Layers::NameToLayer("Medium"); layer >= 0) {
        FishSchoolChildPart::SetLayerRecursively(entity->GetNode(), layer);
    }
    if (const auto bots = Framework::GetGameSystem<SchoolBotSystem>()) bots->AddBot(bot);
}

void FishBotSystemPart::PostInitialize() {
    ActorPart::PostInitialize();
    Setup();
}

void FishBotSystemPart::InitializeRecycle() {
    ActorPart::InitializeRecycle();
    Setup();
}

void FishBotSystemPart::Setup() {
    Handle<NRVW_SchoolChildBot> bot = owner->GetNode()->GetComponent<NRVW_SchoolChildBot>();
    // This path sets neither the bot's model nor the entity's schoolBot; FishBotPart does that.
    if (!bot) {
        const Handle<NRVW_SchoolZoneBot> zone = NRVW_SchoolZoneBot::Instance();
        if (!zone) return;
        bot = owner->GetNode()->AddComponent<NRVW_SchoolChildBot>();
        bot->_cacheTransform = bot->GetNode();
        bot->_model = bot->GetNode();
        bot->InitFish(zone);
    }
    if (const auto bots = Framework::GetGameSystem<SchoolBotSystem>()) bots->AddBot(bot);
}

}  // namespace Game
