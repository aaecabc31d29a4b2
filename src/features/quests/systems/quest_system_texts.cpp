// The arguments of a quest's title and description: the name of what it asks for, then how many.
#include "data/tables/items_table.h"
#include "data/tables/skin_theme_table.h"
#include "features/environment/tables/expedition_zone_tables.h"
#include "features/fish/tables/fish_recipe_tables.h"
#include "features/fish/tables/fish_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/systems/quest_system.h"
#include "features/shop/tables/shop_table.h"
#include "field/map/tables/world_area_table.h"
#include "field/map/tables/world_pollutant_tables.h"
#include "framework/core/framework.h"
#include "framework/core/logger.h"
#include "framework/util/string_maker.h"
#include "ui/text/local_string.h"

namespace Game {
namespace {

using K = eQuestType;

bool IsOneOf(K kind, std::initializer_list<K> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The name key of the target, or empty when it has none; fallback is shown when the row is missing.
std::optional<std::string> NameKey(K kind, int target, std::string& fallback) {
    // Logs the target ID and yields no key. The caller therefore gets the same empty result for a
    // missing row as for a kind without a name, and only fallback tells them apart.
    const auto missing = [&](const char* message) {
        Logger::Error(message, target);
        return std::optional<std::string>{};
    };
    // The kind decides which table the target ID belongs to; the same number means something else
    // in another group. A new kind that names its target has to be added to the matching group, or
    // it falls through to the end and its name is left out.
    if (IsOneOf(kind, {K::Stone_Upgrade_Once, K::Build, K::Build_Once, K::Build_Open, K::Factory_Level_Check,
                       K::Factory_Upgrade_Once, K::Get_Piece_Once, K::Deco_Build_Check})) {
        const auto row = Framework::GetTable<Building_Table>()->GetBaseBuildingData(target);
        return row ? std::optional(row->nameCode) : missing("cant find data in Building_Table TABLE : ID - {0}");
    }
    if (kind == K::Build_Skin_Theme) {
        const auto row = Framework::GetTable<SkinTheme_Table>()->GetData(target);
        return row ? std::optional(row->skin_theme_name)
                   : missing("cant find data in SkinTheme_Table TABLE : ID - {0}");
    }
    if (IsOneOf(kind, {K::Product, K::Product_Once, K::Product_Check, K::Use_Item, K::Get_Piece})) {
        const auto row = Framework::GetTable<Items_Table>()->GetData(target);
        return row ? std::optional(row->nameCode) : missing("cant find data in Items_Table TABLE : ID - {0}");
    }
    if (IsOneOf(kind,
                {K::Product_Fish_Exp, K::Summon, K::Summon_Check, K::Summon_All, K::Summon_All_Check, K::Summon_Calling,
                 K::Summon_Calling_All, K::Summon_Tier_Check, K::Fish_Levelup, K::Fish_Levelup_Level3,
                 K::Fish_Levelup_Level3_All, K::Take_Picture_Fish, K::Summon_Once, K::Summon_Calling_Once})) {
        const auto row = Framework::GetTable<FishTable>()->GetData(target);
        if (row) return row->nameCode;
        if (kind != K::Summon_Once && kind != K::Summon_Calling_Once) fallback = std::to_string(target);
        return missing("cant find data in Fish TABLE : ID - {0}");
    }
    if (kind == K::Get_Recipe_Check || kind == K::Use_Recipe) {
        const auto row = Framework::GetTable<FishRecipeTable>()->GetData(target);
        return row ? std::optional(row->Local_String) : missing("cant find data in Fish_Recipe TABLE : ID - {0}");
    }
    if (IsOneOf(kind, {K::Expedition_Target_Clear, K::Expedition_Tier_Complete, K::Expedition_Target_Complete})) {
        const auto row = Framework::GetTable<ExpeditionZoneTable>()->GetData(target);
        if (row) return row->tableData.Expedition_Zone_Name;
        // Same rule as for the fish: only Expedition_Target_Complete goes without the ID when its
        // zone is missing.
        if (kind != K::Expedition_Target_Complete) fallback = std::to_string(target);
        return missing("cant find data in ExpeditionZone TABLE : ID - {0}");
    }
    if (kind == K::Expedition_Sell_Fish_Once) {
        // The target is a fish family here, not a single fish. The first member supplies the
        // family name, and front() is reached only when the list is not empty.
        const auto family = Framework::GetTable<FishTable>()->GetFamily(target);
        return family.empty() ? missing("cant find Fish_Data list in Fish TABLE : ID - {0}")
                              : std::optional(family.front()->familyName);
    }
    if (kind == K::Local_Expand) {
        const auto row = Framework::GetTable<World_Area_Table>()->GetData(target);
        return row ? std::optional(row->Area_Name) : missing("cant find data in WorldArea TABLE : ID - {0}");
    }
    if (kind == K::Clean_Pollutant) {
        const auto row = Framework::GetTable<World_PollutantTable>()->GetData(target);
        return row ? std::optional(row->tableData.Pollutant_Name)
                   : missing("cant find data in World_Pollutant TABLE : ID - {0}");
    }
    if (kind == K::Gacha_Box) {
        const auto shops = Framework::RequireTable<Shop_Table>();
        // The target is looked up among the shop's boxes, not among the items.
        const auto row = shops->GetShopBoxData(target);
        return row ? std::optional(row->name) : missing("cant find data in Shop TABLE : ID - {0}");
    }
    // Kinds in none of the groups have no target name. That is no error, so nothing is logged and
    // fallback stays empty.
    return std::nullopt;
}

}  // namespace

// Builds the arguments in the order the texts expect, name first and count second. Either can be
// absent, and the count then moves up: target 12 with count 3 gives the name and "3", while target
// 0 with count 3 gives "3" alone.
std::vector<std::string> QuestSystem::GetQuestDescByQuestObjectType(eQuestType kind, int targetID, int count,
                                                                    bool isMainScreen) {
    std::vector<std::string> arguments;
    // These kinds show no number, so the count is zeroed and the test at the end leaves it out:
    // Product_Once with a count of 1 yields just the item's name.
    if (IsOneOf(kind, {K::Stone_Upgrade_Once, K::Build_Once, K::Build_Open, K::Factory_Upgrade_Once, K::Get_Piece_Once,
                       K::Product_Once, K::Summon_Once, K::Summon_Calling_Once, K::Expedition_Target_Complete,
                       K::Expedition_Sell_Fish_Once})) {
        count = 0;
    }
    // Zero or a negative ID means no target, so no table is searched and no error logged.
    if (targetID >= 1) {
        std::string fallback;
        if (const auto key = NameKey(kind, targetID, fallback)) {
            arguments.push_back(GetNameByObjectType(*key, isMainScreen));
        } else if (!fallback.empty()) {
            // The id stands in for the name, coloured on the main screen like every other target.
            arguments.push_back(GetNameByObjectType(fallback, isMainScreen));
        }
    }
    // A count of zero or less adds no argument.
    if (count > 0) arguments.push_back(std::to_string(count));
    return arguments;
}

// On the main screen the name is yellow, and the second colour tag sets white instead of closing
// the first, so whatever text follows the name is white there. Elsewhere the name is returned
// plain.
std::string QuestSystem::GetNameByObjectType(const std::string& nameKey, bool isMainScreen) {
    const std::string name = LocalString::Get(nameKey);
    return isMainScreen ? "<color=#ffff00>" + name + "<color=#ffffff>" : name;
}

std::string QuestSystem::QuestText(const std::string& key, const std::vector<std::string>& arguments) {
    const std::string text = LocalString::Get(key);
    // Without arguments the text skips formatting, so any braces in it are shown as written.
    if (arguments.empty()) return text;
    const std::vector<FormatArg> values(arguments.begin(), arguments.end());
    StringMaker maker;
    // A text whose placeholders cannot be formatted is shown unformatted, so a faulty translation
    // does not throw into the caller. Only FormatError is handled; other exceptions pass through.
    try {
        return maker.AppendFormat(text, std::span<const FormatArg>(values)).ToString();
    } catch (const FormatError&) {
        return text;
    }
}

}  // namespace Game
