// The crop fields. The save has a record only for a field on which something grows.
#include "server/operation.h"

namespace Server {
namespace {

// The row is chosen by building ID and current level, so a building without a farmland row at that
// level is refused with `otherwise`. A planted crop, in contrast, keeps the item, count and end
// that Plant stored.
const Rows::Building_Farmland& FieldRow(User& user, int uid, Result otherwise) {
    const Building2& building = user.GetBuilding(uid, otherwise);
    return user.data.Get<Rows::Building_Farmland>(LevelId(building.buildingid(), building.level()), otherwise);
}

// The reference leads into the save, so changes through it persist, and it must not be used after
// the crop is erased.
Farmland& GetCrop(User& user, int uid, Result otherwise) {
    return Found(FindBy(*user.save.mutable_crops(), &Farmland::buildinguid, uid), otherwise);
}

// Coral has its own pair of buffs, one in percent and one fixed; any other product takes the
// seaweed pair.
Ticks GrowingTime(const User& user, const Rows::Building_Farmland& row) {
    using enum eBuffType;
    return row.Product_Output_Item_ID == kCoral
               ? user.Shortened(row.Product_Time, Decrease_Percent_CoralHarvestTime, Minus_CoralHarvestTime)
               : user.Shortened(row.Product_Time, Decrease_Percent_SeaweedHarvestTime, Minus_SeaweedHarvestTime);
}

void ListFields(User& user, const Production_List_Request&, Production_List_Response& reply) {
    // Walks the buildings rather than the crops, because an idle field has no crop record. It is
    // still listed, with an empty product.
    for (const Building2& building : user.save.buildings()) {
        if (user.data.BuildingType(building.buildingid()) != eBuildingType::Farmland) continue;
        const Farmland* crop = FindBy(user.save.crops(), &Farmland::buildinguid, building.buildinguid());
        Farmland& field = *reply.add_farmlands();
        field.set_buildinguid(building.buildinguid());
        *field.mutable_product() = crop ? crop->product() : ProductFarmland();
    }
}

void Plant(User& user, const Production_Farmland_Create_Request& request, Production_Farmland_Create_Response& reply) {
    const int uid = request.buildinguid();
    const auto& row = FieldRow(user, uid, Result::PRODUCTION_FARMLAND_CREATE_NOT_MATCH_BUILDING);
    // The building's level decides what grows, so the client's item is only checked against the
    // row, never used to choose.
    Require(request.itemid() == row.Product_Output_Item_ID, Result::PRODUCTION_FARMLAND_CREATE_NO_TABLE_ITEM);
    // A crop record is what marks the field as taken. One that is ripe but not harvested still
    // blocks planting.
    Require(!FindBy(user.save.crops(), &Farmland::buildinguid, uid), Result::PRODUCTION_FARMLAND_CREATE_SLOT_IS_FULL);
    // Paid last, when nothing else can refuse the planting.
    user.Pay(kAO, row.Product_Input_Item_Count, Result::PRODUCTION_FARMLAND_CREATE_FAIL_TO_SUB_INPUTS);

    Farmland& crop = *user.save.add_crops();
    crop.set_buildinguid(uid);
    ProductFarmland& product = *crop.mutable_product();
    product.set_itemid(row.Product_Output_Item_ID);
    product.set_itemcount(row.Product_Output_Item_Count);
    product.set_starttimeticks(user.now);
    // The buffs of this moment fix the end time; it is not worked out again when they change
    // later.
    product.set_endtimeticks(user.now + GrowingTime(user, row));
    reply.set_buildinguid(uid);
    *reply.mutable_addedproduct() = crop;
}

void Finish(User& user, const Production_Farmland_Complete_Request& request,
            Production_Farmland_Complete_Response& reply) {
    const auto& row = FieldRow(user, request.buildinguid(), Result::PRODUCTION_FARMLAND_COMPLETE_IS_NOT_FARMLAND);
    ProductFarmland& product =
        *GetCrop(user, request.buildinguid(), Result::PRODUCTION_FARMLAND_COMPLETE_NO_PRODUCTION).mutable_product();
    // Only the end time moves. The crop stays in the field until Harvest collects it.
    product.set_endtimeticks(
        user.Skip(product.endtimeticks(), row.Product_Time, Result::PRODUCTION_FARMLAND_COMPLETE_FAIL_TO_SUB_CASH));
    reply.set_buildinguid(request.buildinguid());
}

void CutTime(User& user, const Production_Farmland_Sub_Time_Request& request,
             Production_Farmland_Sub_Time_Response& reply) {
    const auto& row = FieldRow(user, request.buildinguid(), Result::PRODUCTION_FARMLAND_COMPLETE_IS_NOT_FARMLAND);
    // Looked up before the ad is used, so an empty field costs the player none.
    Farmland& crop = GetCrop(user, request.buildinguid(), Result::PRODUCTION_FARMLAND_COMPLETE_NO_PRODUCTION);
    user.WatchAd(request.isticket(), Result::PRODUCTION_FARMLAND_COMPLETE_NOT_ENOUGH_ADCOUNT);
    user.Record(eQuestType::Watch_AD);
    // The cut is based on the row's plain Product_Time, not on the buffed time that Plant used.
    crop.mutable_product()->set_endtimeticks(user.CutByAd(crop.product().endtimeticks(), row.Product_Time));
    reply.set_buildinguid(request.buildinguid());
    *reply.mutable_updatedproduct() = crop;
}

void Harvest(User& user, const Production_Farmland_Acquire_Request& request,
             Production_Farmland_Acquire_Response& reply) {
    using enum eQuestType;
    Require(!request.buildinguids().empty(), Result::PRODUCTION_FARMLAND_ACQUIRE_BUILDINGUIDS_IS_NULL);
    for (const int uid : request.buildinguids()) {
        // A copy, because the record is erased before the product is handed out.
        const ProductFarmland product = GetCrop(user, uid, Result::PRODUCTION_FARMLAND_ACQUIRE_NO_PRODUCT).product();
        Require(user.now >= product.endtimeticks(), Result::PRODUCTION_FARMLAND_ACQUIRE_NOT_FINISHED);
        // Erasing inside the loop also guards against repeats: for uids 5 and 5, the second finds
        // no crop and is refused.
        EraseBy(*user.save.mutable_crops(), &Farmland::buildinguid, uid);

        // Boosts apply at harvest, to the count that was stored at planting.
        const int gain = user.Boosted(product.itemid(), product.itemcount());
        const bool isCoral = product.itemid() == kCoral;
        user.Give(product.itemid(), gain);
        // The harvest is recorded with the boosted gain, the use of the field once per field.
        // Three coral fields that yield 12 each make three records of 12 and three single uses.
        user.Record(isCoral ? Harvest_Coral : Harvest_Seaweed, gain);
        user.Record(isCoral ? Use_Coral_Factory_All : Use_Seaweed_Factory_All);
        reply.add_buildinguids(uid);
    }
}

// A field passes through these in order: Plant, then perhaps CutTime or Finish, then Harvest,
// which frees it for the next Plant.
const Operations kOperations = {
    Serve<ProtocolType::Production_List>(ListFields),
    Serve<ProtocolType::Production_Farmland_Create>(Plant),
    Serve<ProtocolType::Production_Farmland_Complete>(Finish),
    Serve<ProtocolType::Production_Farmland_SubTime>(CutTime),
    Serve<ProtocolType::Production_Farmland_Acquire>(Harvest),
};

}  // namespace
}  // namespace Server
