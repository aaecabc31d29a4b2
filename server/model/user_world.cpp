/*
 * Keeps the fish, recipes and buildings of a user's save and derives air, cleanliness and
 * decoration points from them. The totals are not stored: they are added up from the save and the
 * tables at each call, so a new level, skin or status counts from the next call on. Lookups and
 * additions hand back references into the save, so callers change the save itself through them.
 * Rows missing from the tables add nothing to the totals.
 */
#include "server/model/user.h"

namespace Server {
namespace {

// A move reply turns size 0 into this, so no fish is born smaller.
constexpr int kSmallestSize = 10;

struct Environment {
    int air = 0;
    int clean = 0;
};

// Stored objects count too: the replies that store and place them carry no environment.
Environment EnvironmentOf(const GameData& data, const Building2& building) {
    const int type = building.buildingid();
    const int level = building.level();
    if (const auto* object = data.Find<Rows::Building_ETC>(type)) {
        return {At(Ints(object->Environment_Airs), level), At(Ints(object->Environment_Cleans), level)};
    }
    if (const auto* field = data.Find<Rows::Building_Farmland>(LevelId(type, level))) {
        return {0, field->Environment_Clean};
    }
    if (data.BuildingType(type) != eBuildingType::Nature) return {};
    // A building without a skin takes the first row for its level, whatever that row's skin. One
    // with a skin needs a row for exactly that skin, or it adds nothing.
    const auto* nature = data.First<Rows::Building_Nature>([&](const auto& row) {
        return row.Permit_Building_ID == type && row.Building_Level == level &&
               (building.skinid() == 0 || row.Skin_ID == building.skinid());
    });
    return nature ? Environment{nature->Environment_Air, nature->Environment_Clean} : Environment{};
}

// Gives the size of the effect without its sign, so callers subtract it: a row with -5 costs 5.
int DirtOf(const GameData& data, int pollutant) {
    const auto* row = data.Find<Rows::World_Pollutant>(pollutant);
    return row ? std::abs(row->Environment_Clean) : 0;
}

}  // namespace

Fish& User::GetFish(int fishUid, Result otherwise) {
    return Found(FindBy(*save.mutable_fishes(), &Fish::fishuid, fishUid), otherwise);
}

Fish& User::AddFish(int kind, bool mayEnter) {
    const auto& row = data.Get<Rows::Fish>(kind);
    // A fish that needs more air than is free is still added, but to the shelter.
    const bool enters = mayEnter && row.Air_Use <= FreeAir();
    Fish& fish = *save.add_fishes();
    fish.set_fishuid(NextUid());
    fish.set_fishid(kind);
    fish.set_status(enters ? Fish::WORLD : Fish::SHELTER);
    // A minimum of 4 and a roll of 3 make 7, which is raised to 10.
    fish.set_size(std::max(kSmallestSize, row.Fish_Size_Min + dice.Between(0, row.RandomSize_Range)));
    // Kind and growth level must be set before the two restarts, which use them to find the
    // waiting times.
    fish.set_growthlevel(1);
    RestartHarvest(fish);
    RestartTouch(fish);
    AddOnce(*save.mutable_known_fish(), kind);
    return fish;
}

void User::RestartHarvest(Fish& fish) const {
    const auto& row = data.Get<Rows::Fish>(fish.fishid());
    // Growth levels start at 1 and the list at 0, so level 1 reads the first time.
    fish.set_acquiretime(now + At(Ints(row.Growth_Product_Times), fish.growthlevel() - 1) * kSecond);
}

void User::RestartTouch(Fish& fish) const {
    const auto& row = data.Get<Rows::Fish>(fish.fishid());
    const Ticks wait = At(Ints(row.Growth_Popup_Times), fish.growthlevel() - 1) * kSecond;
    // A grown fish has no further growth to wait for, so its time is set out of reach.
    fish.set_growthtime(IsGrown(fish) ? kNever : now + wait);
}

bool User::IsGrown(const Fish& fish) const {
    // The number of product counts is the highest growth level: with three entries, a fish is
    // grown at level 3.
    return fish.growthlevel() >= std::ssize(Ints(data.Get<Rows::Fish>(fish.fishid()).Growth_Product_Counts));
}

// Creates the entry when there is none, even for zero pieces, which OpenRecipe relies on.
FishRecipe& User::AddRecipePieces(int recipe, int pieces) {
    FishRecipe* held = FindBy(*save.mutable_recipes(), &FishRecipe::recipeid, recipe);
    if (!held) held = save.add_recipes();
    held->set_recipeid(recipe);
    held->set_count(held->count() + pieces);
    return *held;
}

FishRecipe& User::OpenRecipe(int recipe) {
    FishRecipe& held = AddRecipePieces(recipe, 0);
    // Raises the count to what the recipe needs and never lowers it: 7 held of 5 needed stay 7.
    // The 1 keeps an opened recipe from having a count of zero.
    held.set_count(std::max<int>({1, held.count(), data.Get<Rows::Fish_Recipe>(recipe).Piece_Count}));
    return held;
}

bool User::IsRecipeOpen(int recipe) const {
    const FishRecipe* held = FindBy(save.recipes(), &FishRecipe::recipeid, recipe);
    const auto* row = data.Find<Rows::Fish_Recipe>(recipe);
    // An entry must exist even if the recipe needs no pieces.
    return held && row && held->count() >= row->Piece_Count;
}

bool User::MayUseRecipe(int recipe) const {
    if (IsRecipeOpen(recipe)) return true;
    const auto* row = data.Find<Rows::Fish_Recipe>(recipe);
    if (!row || row->Recipe_Type != eRecipeType::Event) return false;
    // The client asks the first event that lists the recipe, and so does this.
    const auto* event = data.First<Rows::Event_Info>([&](const Rows::Event_Info& period) {
        const auto* recipes =
            period.Event_Type == eEventType::Recipe ? data.Find<Rows::Event_Recipe>(period.Event_ID) : nullptr;
        return recipes && Contains(Ints(recipes->Recipe_IDs), recipe);
    });
    // Only that first event's period counts. If it is over, a later event with the same recipe
    // does not help.
    return event && IsBetween(now, event->Event_Day_Start, event->Event_Day_End);
}

Building2& User::GetBuilding(int buildingUid, Result otherwise) {
    return Found(FindBy(*save.mutable_buildings(), &Building2::buildinguid, buildingUid), otherwise);
}

Building2& User::AddBuilding(int type, Building2::eStatus status) {
    Building2& building = *save.add_buildings();
    building.set_buildinguid(NextUid());
    building.set_buildingid(type);
    building.set_level(1);
    building.set_status(status);
    // The buff is added for each copy, so a permanent one grows stronger with every further
    // decoration of the type.
    if (const auto* decoration = data.Find<Rows::Building_Decoration>(type)) AddBuff(decoration->Buff_ID);
    return building;
}

int User::CountBuildings(int type) const {
    return static_cast<int>(std::ranges::count(save.buildings(), type, &Building2::buildingid));
}

const Rows::Building_Stone& User::Stone() const {
    return data.Get<Rows::Building_Stone>(LevelId(kStoneBuilding, StoneLevel()));
}

// The stone is an ordinary building in the save. An account without one fails here, and so does
// whatever asks for Stone().
int User::StoneLevel() const {
    return Found(FindBy(save.buildings(), &Building2::buildingid, kStoneBuilding), Result::ACCOUNT_FAIL_TO_LOAD)
        .level();
}

int User::FishAir() const {
    int air = 0;
    for (const Fish& fish : save.fishes()) {
        const auto* row = data.Find<Rows::Fish>(fish.fishid());
        // Any status other than SHELTER uses air.
        if (row && fish.status() != Fish::SHELTER) air += row->Air_Use;
    }
    return air;
}

int User::BuildingAir() const {
    int air = 0;
    for (const Building2& building : save.buildings()) air += EnvironmentOf(data, building).air;
    return air;
}

int User::BuildingClean() const {
    int clean = 0;
    for (const Building2& building : save.buildings()) clean += EnvironmentOf(data, building).clean;
    return clean;
}

int User::AreaAir() const {
    int air = 0;
    for (const auto& area : data.All<Rows::World_Area>()) {
        // Areas count as open up to the highest opened id, so ids must follow the order of
        // opening.
        if (area.ID <= save.open_area()) air += area.Environment_Air;
    }
    return air;
}

int User::AreaClean() const {
    int clean = 0;
    for (const auto& area : data.All<Rows::World_Area>()) {
        if (area.ID <= save.open_area()) clean += area.Environment_Clean;
    }
    // Pollution still listed in the save is taken off. An area node costs its first pollutant, a
    // random node the one it carries. The result is not held at zero and can be negative.
    for (const int node : save.cleaning().area_nodes()) {
        const auto* row = data.Find<Rows::World_Pollutant_Node>(node);
        if (row) clean -= DirtOf(data, At(Ints(row->Pollutant_IDs), 0));
    }
    for (const CleanRandom& pollutant : save.cleaning().random_nodes()) clean -= DirtOf(data, pollutant.pollutantid());
    return clean;
}

int User::DecoPoint() const {
    using enum eBuildingType;
    int points = 0;
    for (const Building2& building : save.buildings()) {
        // These arrive in replies that carry no decoration points.
        if (Contains(std::array{Landmark, ETC, Bot}, data.BuildingType(building.buildingid()))) continue;
        // Points add up over the levels: a building at level 3 earns those of levels 1, 2 and 3.
        for (int level = 1; level <= building.level(); ++level) {
            const auto* price = data.Find<Rows::Building_Price>(LevelId(building.buildingid(), level));
            if (price) points += price->DecoPiont;
        }
    }
    // An owned skin counts once, whether or not a building wears it.
    for (const int skin : save.skins()) {
        if (const auto* row = data.Find<Rows::Building_Skin>(skin)) points += row->DecoPoint;
    }
    return points;
}

}  // namespace Server
