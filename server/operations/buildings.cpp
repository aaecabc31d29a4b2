// Structures, decorations, ETC objects and the storage's size.
#include <cmath>

#include "server/operation.h"

namespace Server {
namespace {

// Decides by type alone, whether the building is placed or stored. Upgrade uses it too, to turn
// these types away.
bool IsMovable(const User& user, const Building2& building) {
    using enum eBuildingType;
    return Contains(std::array{Deco, ETC, Bot}, user.data.BuildingType(building.buildingid()));
}

// A template because the create, move and multi-move messages share these fields but no common
// type.
template <class Placement>
void Place(Building2& building, const Placement& placement) {
    building.set_posx(placement.posx());
    building.set_posy(placement.posy());
    building.set_posz(placement.posz());
    building.set_rot(placement.rot());
}

bool MeetsConditions(const User& user, const Rows::Building_Price& price) {
    return user.save.open_area() >= price.Area_Level && user.StoneLevel() >= price.Stone_Level;
}

int PermittedCopies(const User& user, const Rows::Building_Decoration& decoration) {
    // Stops at the first area not yet open, so the areas must be listed in ascending order. The
    // counts are totals, not additions: areas 1, 3, 5 with counts 2, 4, 6 permit 4 copies while
    // area 4 is the latest open. Before the first listed area the answer is 0.
    const std::vector<int> areas = Ints(decoration.Open_Areas);
    int permitted = 0;
    for (int i = 0; i < std::ssize(areas) && user.save.open_area() >= areas[i]; ++i) {
        permitted = At(Ints(decoration.Area_Permit_Counts), i);
    }
    return permitted;
}

// In single precision and in the client's order of operations, so that the price is the one that was shown.
ItemCount PriceOfCopy(const Rows::Building_Decoration& decoration, const Rows::Building_Price& row, int copy) {
    // Only the first input is charged for a decoration.
    const ItemCount base = At(ItemsOf(row.Input_Item_IDs, row.Input_Item_Counts), 0);
    // A price in cash is the same for every copy.
    if (base.item == kCash) return base;

    // Copies count from 1, so the weights already apply to the first. With a base of 100, a price
    // weight of 1.5 and a product weight of 1, the first costs 150 and the second 225, before the
    // local weight.
    const float power = static_cast<float>(copy);
    float price =
        std::pow(row.Price_Weight, power) * static_cast<float>(base.count) * std::pow(row.Product_Weight, power);
    const std::vector<int> permits = Ints(decoration.Area_Permit_Counts);
    // Finds the area whose permit first covers this copy. With areas 1, 3, 5 and permits 2, 4, 6,
    // copy 3 belongs to area 3 and takes the third local weight. A copy beyond the last permit
    // gets no local weight.
    const auto stage = std::ranges::find_if(permits, [&](int permit) { return copy <= permit; });
    if (stage != permits.end()) {
        price *= At(Floats(row.Local_Weight), At(Ints(decoration.Open_Areas), stage - permits.begin()) - 1);
    }
    // Rounds halves up, so 12.5 becomes 13. The value is whole by then, and llround merely
    // converts it.
    return {base.item, std::llround(std::trunc(price + 0.5f))};
}

void PayForDecoration(User& user, const Rows::Building_Price& price) {
    const auto& decoration = user.data.Get<Rows::Building_Decoration>(price.Building_ID);
    // Counts stored copies as well as placed ones. This has to run before the new building is
    // added, or the copy would count itself and be priced one step too high.
    const int copy = user.CountBuildings(decoration.ID) + 1;
    Require(copy <= PermittedCopies(user, decoration), Result::BUILD_CREATE_FAIL_TO_LOAD_COUNT);
    const auto [item, count] = PriceOfCopy(decoration, price, copy);
    user.Pay(item, count, Result::BUILD_CREATE_FAIL_TO_SUB_INPUTS);
}

void PayForStructure(User& user, const Rows::Building_Base& base, const Rows::Building_Price& price) {
    // Landmarks come with their areas, and ETC objects are put together from pieces.
    Require(base.Building_Type == eBuildingType::Farmland || base.Building_Type == eBuildingType::Nature,
            Result::BUILD_CREATE_FAIL);
    // There can be one of each structure.
    Require(user.CountBuildings(base.ID) == 0, Result::BUILD_CREATE_MAX_NATURE_FARMLAND);
    Require(base.Area_ID <= user.save.open_area(), Result::BUILD_CREATE_OPEN_AREA_SMALL);
    Require(MeetsConditions(user, price), Result::BUILD_CREATE_FAIL_TO_CHECK_LEVEL);
    user.Pay(ItemsOf(price.Input_Item_IDs, price.Input_Item_Counts), Result::BUILD_CREATE_FAIL_TO_SUB_INPUTS);
}

// Buys the skin the first time. Returns its theme.
int Wear(User& user, Building2& building, int skinId) {
    const auto& skin = user.data.Get<Rows::Building_Skin>(skinId, Result::BUILD_SKIN_INVALID_SKIN_ID);
    Require(skin.Permit_Building_ID == building.buildingid(), Result::BUILD_CREATE_NOT_MATCH_SKIN);
    // A skin without a theme is open to everyone. Otherwise the user must already own the theme.
    Require(skin.Skin_Theme_ID == 0 || Contains(user.save.themes(), skin.Skin_Theme_ID),
            Result::BUILD_SKIN_NOT_FIND_THEME);
    // AddOnce tells whether the skin was new, so one already owned is worn again without paying.
    if (AddOnce(*user.save.mutable_skins(), skinId)) {
        user.Pay(ItemsOf(skin.Input_Item_IDs, skin.Input_Item_Counts), Result::BUILD_CREATE_FAIL_TO_SUB_INPUTS_SKIN);
    }
    building.set_skinid(skinId);
    return skin.Skin_Theme_ID;
}

void ListBuildings(User& user, const Building_List_Request&, Building_List_Response& reply) {
    *reply.mutable_buildings() = user.save.buildings();
    *reply.mutable_skins() = user.save.skins();
}

void Create(User& user, const Building_Create_Request& request, Building_Create_Response& reply) {
    const auto& base =
        user.data.Get<Rows::Building_Base>(request.buildingid(), Result::BUILD_CREATE_NO_TABLE_BUILDING_BASE);
    const auto& price =
        user.data.Get<Rows::Building_Price>(LevelId(base.ID, 1), Result::BUILD_CREATE_NO_TABLE_BUILDING_PRICE);
    // Decorations may be bought repeatedly at a changing price. Everything else goes through the
    // stricter checks for structures.
    if (base.Building_Type == eBuildingType::Deco) {
        PayForDecoration(user, price);
    } else {
        PayForStructure(user, base, price);
    }
    // Added only after the payment has succeeded, since a failed Require ends the operation before
    // this point.
    Building2& building = user.AddBuilding(base.ID, Building2::WORLD);
    Place(building, request);
    // Zero asks for no skin. Any other is bought along with the building if it is not owned yet.
    if (request.skinid() != 0) Wear(user, building, request.skinid());
    user.Give(kExp, price.Acquire_XP);
    user.RecordFor(base.ID, {eQuestType::Build, eQuestType::Build_Once, eQuestType::Build_Open});
    reply.set_buildinguid(building.buildinguid());
    reply.set_randkey(request.randkey());
}

// Returns the recipe that the new level brings, or 0.
int AfterUpgrade(User& user, const Rows::Building_Base& base) {
    using enum eQuestType;
    if (base.Building_Type == eBuildingType::Farmland) user.RecordFor(base.ID, {Factory_Upgrade_Once});
    if (base.Building_Type == eBuildingType::Nature) {
        user.Record(Coralgroup_Upgrade_Once);
        user.Record(Coralgroup_Upgrade_All);
    }
    if (base.Building_Type != eBuildingType::Stone) return 0;
    user.RecordFor(base.ID, {Stone_Upgrade_Once});
    // Relies on the level having been raised already, because Stone() reads the row for the
    // stone's current level.
    const int recipe = user.Stone().Recipe_ID;
    // A recipe that was open before is reported as 0, so the reply names just a newly opened one.
    return recipe == 0 || user.IsRecipeOpen(recipe) ? 0 : user.OpenRecipe(recipe).recipeid();
}

void Upgrade(User& user, const Building_Upgrade_Request& request, Building_Upgrade_Response& reply) {
    Building2& building = user.GetBuilding(request.buildinguid(), Result::BUILD_UPGRADE_FAIL_TO_LOAD_BUILDING);
    const auto& base = user.data.Get<Rows::Building_Base>(building.buildingid());
    // Movable types are refused even if they have an upgrade type. ETC objects rise through
    // UpgradeObject instead, which takes pieces.
    Require(base.Upgrade_Type != 0 && !IsMovable(user, building), Result::BUILD_UPGRADE_UNSUPPORT_TYPE);
    // A building with a crop entry cannot be upgraded until that entry is gone.
    Require(!FindBy(user.save.crops(), &Farmland::buildinguid, building.buildinguid()),
            Result::BUILD_UPGRADE_NOT_EMPTY_FARMLAND);
    // Looks up the level to be reached: a building at level 2 needs the row for level 3. Where
    // there is no such row, the building is at its highest level and the request fails.
    const auto& price = user.data.Get<Rows::Building_Price>(LevelId(base.ID, building.level() + 1),
                                                            Result::BUILD_UPGRADE_NO_TABLE_BUILDING_PRICE);
    Require(MeetsConditions(user, price), Result::BUILD_UPGRADE_FAIL_TO_CHECK_LEVEL);
    user.Pay(ItemsOf(price.Input_Item_IDs, price.Input_Item_Counts), Result::BUILD_UPGRADE_FAIL_TO_SUB_INPUTS);

    building.set_level(building.level() + 1);
    user.Give(kExp, price.Acquire_XP);
    reply.set_buildinguid(building.buildinguid());
    reply.set_buildinglevel(building.level());
    // Must follow set_level, as AfterUpgrade looks at the new level.
    reply.set_fishrecipeid(AfterUpgrade(user, base));
}

void SetSkin(User& user, const Building_Set_Skin_Request& request, Building_Set_Skin_Response&) {
    Building2& building = user.GetBuilding(request.buildinguid(), Result::BUILD_SKIN_NOT_FIND_BUILDING);
    // Recorded under the skin's theme, not the building or the skin.
    user.RecordFor(Wear(user, building, request.skinid()), {eQuestType::Build_Skin_Theme});
}

// A missing building and one that may not be moved give the same error, chosen by the caller.
Building2& GetMovable(User& user, int uid, Result otherwise) {
    Building2& building = user.GetBuilding(uid, otherwise);
    Require(IsMovable(user, building), otherwise);
    return building;
}

void Deploy(User& user, const Building_Depoly_Request& request, Building_Depoly_Response& reply) {
    // Storing comes before placing, so a building in both lists ends up in the world and appears
    // twice in the reply, once with each status.
    for (const int uid : request.buildinguidstostorage()) {
        Building2& building = GetMovable(user, uid, Result::BUILD_DEPOLY_FAIL_TO_STORAGE);
        building.set_status(Building2::STORAGE);
        *reply.add_updatedbuildings() = building;
    }
    for (const MultiMoveBuilding& placement : request.buildingstoworld()) {
        Building2& building = GetMovable(user, placement.buildinguid(), Result::BUILD_DEPOLY_FAIL_TO_WORLD);
        building.set_status(Building2::WORLD);
        Place(building, placement);
        *reply.add_updatedbuildings() = building;
    }
}

void Move(User& user, const Building_Move_Request& request, Building_Move_Response& reply) {
    // Changes the position but not the status, so moving a stored building does not bring it into
    // the world.
    Place(GetMovable(user, request.buildinguid(), Result::BUILD_MOVE_FAIL_TO_LOAD_BUILDING), request);
    reply.set_buildinguid(request.buildinguid());
}

void MoveMany(User& user, const Building_Multi_Move_Request& request, Building_Multi_Move_Response&) {
    for (const MultiMoveBuilding& placement : request.buildings()) {
        Place(GetMovable(user, placement.buildinguid(), Result::BUILD_MULTI_MOVE_FAIL_TO_MOVE), placement);
    }
}

void StoreAll(User& user, const Building_All_To_Storage_Request&, Building_All_To_Storage_Response&) {
    for (Building2& building : *user.save.mutable_buildings()) {
        // Positions are left as they were, and buildings that cannot be moved are passed over.
        if (IsMovable(user, building)) building.set_status(Building2::STORAGE);
    }
}

void UpgradeStorage(User& user, const Building_Storage_Upgrade_Request&, Building_Storage_Upgrade_Reponse& reply) {
    // Storage rows are numbered by level, so the next id is the next level. The upgrade fails when
    // there is no further row.
    const auto& next =
        user.data.Get<Rows::Storage>(user.save.storage_level() + 1, Result::STORAGE_UPGRADE_NO_TABLE_DATA_STORAGE);
    user.Pay(kCash, At(Ints(next.Extend_Input_Item_Counts), 0), Result::STORAGE_UPGRADE_FAIL_TO_SUB_CASH);
    user.save.set_storage_level(next.ID);
    reply.set_updatedlevel(next.ID);
}

// An object's pieces are the item with its own id.
void UpgradeObject(User& user, const Upgrade_ETC_Request& request, Upgrade_ETC_Response& reply) {
    const auto& row = user.data.Get<Rows::Building_ETC>(request.buildingid(), Result::BUILDING_ETC_GET_BUILDING_FAIL);
    Building2* object = FindBy(*user.save.mutable_buildings(), &Building2::buildingid, row.ID);
    // The request must show the same state as the save: uid 0 for an object not yet owned, or else
    // the object's own uid. Sending 0 for an owned object is answered as already owned.
    Require(request.buildinguid() == (object ? object->buildinguid() : 0),
            object ? Result::BUILDING_ETC_ALREADY_GET_ETC : Result::BUILDING_ETC_GET_BUILDING_FAIL);
    const int level = object ? object->level() : 0;
    Require(level < row.MaxLevel, Result::BUILDING_ETC_ALREADY_MAX_LEVEL);
    // The list is read at the current level, so the first entry pays for level 1 and the second
    // for level 2.
    user.Pay(row.ID, At(Ints(row.Piece_Counts), level), Result::BUILDING_ETC_SUB_ITEM_FAIL);

    // The first upgrade creates the object in storage, from where Deploy can place it.
    if (!object) object = &user.AddBuilding(row.ID, Building2::STORAGE);
    object->set_level(level + 1);
    reply.set_buildinguid(object->buildinguid());
    reply.set_buildingid(row.ID);
    reply.set_level(object->level());
}

const Operations kOperations = {
    Serve<ProtocolType::Building_List>(ListBuildings),    Serve<ProtocolType::Building_Create>(Create),
    Serve<ProtocolType::Building_Upgrade>(Upgrade),       Serve<ProtocolType::Building_Set_Skin>(SetSkin),
    Serve<ProtocolType::Building_Depoly>(Deploy),         Serve<ProtocolType::Building_Move>(Move),
    Serve<ProtocolType::Building_Multi_Move>(MoveMany),   Serve<ProtocolType::Building_All_To_Storage>(StoreAll),
    Serve<ProtocolType::Storage_Upgrade>(UpgradeStorage), Serve<ProtocolType::Upgrade_ETC>(UpgradeObject),
};

}  // namespace
}  // namespace Server
