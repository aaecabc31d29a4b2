/*
 * Looks up rows of the game's tables by id and turns them into sprites, particle effects and
 * localized texts. Most icon functions lead from an id to a resource name and then to the
 * GetIconSprite overload that takes a name, with unknown icon ids replaced by the fallback on the
 * way. The texts are mostly chosen by a switch on a type, and a number or name is put in where the
 * text takes one. The functions here keep no state of their own between calls.
 */
#include "data/util/gui.h"

#include <algorithm>

#include "data/tables/fx_table.h"
#include "data/tables/gui_tables.h"
#include "data/tables/items_table.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_table.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "platform/assets/resources.h"
#include "platform/render/particle_system.h"

namespace NN::GUI {
namespace {

using namespace Game;

constexpr int kExpeditionIconID = 2020;
constexpr int kStoneUpgradeIconID = 2021;
constexpr int kShopIconID = 2022;
constexpr float kPercentPerUnit = 0.01f;

std::string GoodsDesc(int buildingID) {
    const auto building = Framework::GetTable<Building_Table>()->GetBaseBuildingData(buildingID);
    // The building's name is localized first and then put into the localized description. A
    // building id without a row gives an empty text.
    return building ? STD::Format(Hooks::LocalText("Desc_Goods"), Hooks::LocalText(building->nameCode)) : "";
}

bool IsReservationFish(int fishID) {
    const auto groups = Framework::GetTable<FishRecipeGroupTable>()->getRecipeGroupIDsByFishID(fishID);
    // Only the first recipe group decides, so a reservation recipe in a later group does not
    // count. The empty check has to come before front().
    if (groups.empty()) return false;
    const auto recipe = Framework::GetTable<FishRecipeTable>()->GetDataByRecipeGroupID(groups.front());
    return recipe && recipe->recipe_type == eRecipeType::Event_Reservation;
}

// Goes through the landmarks until one lists the family among its targets, so a family that none
// of them lists costs a walk over the whole container.
bool IsLandmarkFamily(int family) {
    for (const auto& [id, landmark] : Framework::GetTable<Building_Table>()->GetLandmarkContainer()) {
        if (std::ranges::count(landmark->TargetFamilyIDs, family) > 0) return true;
    }
    return false;
}

}  // namespace

std::string GetIconResName(int iconID) {
    const auto table = Framework::RequireTable<GUITable>();
    // The first lookup only decides between the id and the fallback, and the second fetches the
    // row. If the fallback has no row either, the name is empty.
    const auto icon = table->GetIconData(table->GetIconData(iconID) ? iconID : kFallbackIconID);
    return icon ? icon->resName : "";
}

Ref<Sprite> GetIconSprite(int iconID) {
    return GetIconSprite(GetIconResName(iconID));
}

Ref<Sprite> GetIconSpriteByItemID(int itemID) {
    const auto items = Framework::GetTable<Items_Table>();
    const auto fishes = Framework::GetTable<FishTable>();
    // Both tables must be there before either is searched, so a missing fish table gives the
    // fallback even for a known item.
    if (!items || !fishes) return GetIconSprite(kFallbackIconID);
    // An item row settles the matter even if its iconID is unknown. GetIconResName then supplies
    // the fallback, and the fish are not tried.
    if (const auto item = items->GetData(itemID)) return GetIconSprite(item->iconID);
    if (const auto fish = fishes->GetData(itemID)) return GetIconSprite(fish->iconID);
    return GetIconSprite(kFallbackIconID);
}

Ref<Sprite> GetButtonIcon(int buttonIconID) {
    const auto icon = Framework::GetTable<GUIButtonTable>()->GetIconData(buttonIconID);
    return icon ? GetIconSprite(icon->resName) : nullptr;
}

Ref<Sprite> GetProfileImage(int profileID) {
    return GetIconSprite(kFallbackIconID);
}

Handle<ParticleSystem> GetUiParticle(const Handle<Node>& parent, int effectID) {
    const auto effect = Framework::GetTable<FXTable>()->GetEffectData(effectID);
    // An effect without a row leaves source null, so no copy is made under the parent.
    const Handle<Node> source = effect ? Resources::LoadTemplate("Effect/" + effect->resourceName) : nullptr;
    return source ? GO::MakeAndAddChild(parent, source, true)->GetComponent<ParticleSystem>() : nullptr;
}

std::string GetItemDesc(const Ref<Items_Data>& item) {
    // The item must not be null, as its type is read at once. Goods also needs the buildingID,
    // because its text names the building.
    switch (item->itemType) {
        case eItemType::Crops:
            return Hooks::LocalText("Desc_Crops");
        case eItemType::Goods:
            return GoodsDesc(item->buildingID);
        case eItemType::Area_Extend:
            return Hooks::LocalText("DescItemLandExtend");
        case eItemType::Storage_Extend:
            return Hooks::LocalText("DescItemStorageExtend");
        case eItemType::Building_Active:
            return Hooks::LocalText("DescItemBuildingActive");
        case eItemType::Breed_Rate:
            return Hooks::LocalText("DescItemBreedRate");
        default:
            return "";
    }
}

std::string ConvertWhereToGet(eRecipeType recipeType, int recipeID) {
    switch (recipeType) {
        case eRecipeType::Shop:
            return Hooks::LocalText("UiPopupRecipeGetShop");
        case eRecipeType::Stone_Upgrade:
            // This is the one case that uses recipeID: the text takes the stone level at which the
            // recipe is obtained.
            return STD::Format(Hooks::LocalText("UiPopupRecipeGetStone"),
                               Framework::GetTable<Building_Table>()->StoneLevelWhenGetRecipe(recipeID));
        case eRecipeType::Expedition:
            return Hooks::LocalText("UiPopupRecipeGetExpedition");
        default:
            return "Shop";
    }
}

// The three types with an icon are the same three that ConvertWhereToGet has texts for, so a new
// source belongs in both. Any other type gives null, not the fallback icon.
Ref<Sprite> ConvertWhereToGetIcon(eRecipeType recipeType) {
    switch (recipeType) {
        case eRecipeType::Shop:
            return GetIconSprite(kShopIconID);
        case eRecipeType::Stone_Upgrade:
            return GetIconSprite(kStoneUpgradeIconID);
        case eRecipeType::Expedition:
            return GetIconSprite(kExpeditionIconID);
        default:
            return nullptr;
    }
}

std::string GetStringWhereGetToFish(int fishID) {
    const auto fish = Framework::GetTable<FishTable>()->GetData(fishID);
    if (!fish) return "";
    // This test comes before the landmark one, so a reservation fish gets this text even when a
    // landmark targets its family.
    if (IsReservationFish(fishID)) return Hooks::LocalText("UiPopupDetailWheretoget");
    return Hooks::LocalText(IsLandmarkFamily(fish->family) ? "UIPopupProvideLandmark" : "UIPopupProvideRecipe");
}

std::string ConvertBuffEffectCount(eCalculateType calculateType, int value) {
    if (calculateType == eCalculateType::Sum) return ToString(value);
    if (calculateType == eCalculateType::Percentage) return ToString(static_cast<float>(value) * kPercentPerUnit);
    return "";
}

std::string ConvertBuffEffectString(eCalculateType calculateType, int value) {
    const std::string count = ConvertBuffEffectCount(calculateType, value);
    // As a percentage, 150 becomes "1.5%". For a type that is neither a sum nor a percentage the
    // count is empty, and so is the result.
    return calculateType == eCalculateType::Percentage ? count + "%" : count;
}

std::string ConvertBuffEffectString(const std::string& textKey, eCalculateType calculateType, int value) {
    const std::string text = Hooks::LocalText(textKey);
    if (calculateType == eCalculateType::No_Calculate) return text;
    // The number goes in without a percent sign, since it comes from ConvertBuffEffectCount. A
    // localized text for a percentage has to bring its own.
    return STD::Format(text, ConvertBuffEffectCount(calculateType, value));
}

}  // namespace NN::GUI
