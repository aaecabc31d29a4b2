/*
 * Keeps the progress of quests, pass challenges and achievements in two ways. Kinds that count
 * events go through Record or RecordFor into Advance, which adds to the saved counts of matching
 * quests and of the linked achievement. Kinds that check a state are worked out on demand:
 * Progress asks Measure, which hands on to MeasureBuildings, and falls back on the saved count
 * where neither knows the kind. So a new state kind needs a case in one of the two, and a new
 * event kind a call that records it. OpenChapter fills the main quests, and PassMain tops up those
 * of the pass.
 */
#include "server/model/user.h"

namespace Server {
namespace {

constexpr int kTopGrowthLevel = 3;
constexpr int kAllStars = 3;

// Kinds without an entry move no achievement. The two sides may count differently:
// Factory_Upgrade_Once sets its quests to 1, while its achievement goes on growing.
const std::map<eQuestType, eAchievementType> kAchievementsOfEvents = {
    {eQuestType::Expedition_Sell_Fish_Once, eAchievementType::Expedition_Sell_Fish_All},
    {eQuestType::Fish_Levelup_Level3_All, eAchievementType::Fish_Levelup_Level3_All},
    {eQuestType::Product_Life, eAchievementType::Product_Life},
    {eQuestType::Product_Coral, eAchievementType::Product_Coral},
    {eQuestType::Product_Seaweed, eAchievementType::Product_Seaweed},
    {eQuestType::Expedition_All, eAchievementType::Expedition_All},
    {eQuestType::Coralgroup_Upgrade_All, eAchievementType::Coralgroup_Upgrade_All},
    {eQuestType::Factory_Upgrade_Once, eAchievementType::Factory_Upgrade_All},
    {eQuestType::Watch_AD, eAchievementType::Watch_Ad},
    {eQuestType::Share_Picture, eAchievementType::Share_Photo},
};

// Among items that are not stored, one without an entry here is gained without a record.
const std::map<int, eQuestType> kEventsOfCurrencies = {
    {kLife, eQuestType::Product_Life},
    {kAO, eQuestType::Product_AO},
    {kCoral, eQuestType::Product_Coral},
    {kSeaweed, eQuestType::Product_Seaweed},
};

// These are done or not, however often they happen.
const std::set kOnceKinds = {eQuestType::Stone_Upgrade_Once, eQuestType::Build_Once, eQuestType::Build_Open,
                             eQuestType::Build_Skin_Theme, eQuestType::Factory_Upgrade_Once};

// The event pass does not count changes of stock.
const std::set kStockKinds = {eQuestType::Product, eQuestType::Product_Once, eQuestType::Get_Piece,
                              eQuestType::Get_Piece_Once, eQuestType::Use_Item};

int SaturatedSum(int count, int amount) {
    // Summed in 64 bits and clamped, so 2147483647 plus 1 stays where it is instead of
    // overflowing. The amount may be negative, as when stock falls.
    return static_cast<int>(std::clamp<int64_t>(int64_t{count} + amount, INT32_MIN, INT32_MAX));
}

// Without a target, every quest of the kind counts, whatever its Object_Type_ID. With one, only
// the quests about that target do.
void Advance(User& user, eQuestType kind, std::optional<int> target, int amount) {
    std::vector sets = {user.save.mutable_main_quests(), user.save.mutable_daily_quests()};
    if (!kStockKinds.contains(kind)) {
        // PassMain adds the challenges that the save lacks before the loop runs, so they take part
        // in this very count.
        sets.push_back(&user.PassMain());
        sets.push_back(user.save.mutable_pass()->mutable_daily());
    }
    for (QuestSet* set : sets) {
        for (QuestProgress& quest : *set->mutable_quests()) {
            const auto* row = user.data.Find<Rows::Quest>(quest.id());
            if (!row || row->Object_Type != kind || (target && row->Object_Type_ID != *target)) continue;
            // A once kind is set, not summed: an amount of 3 still gives 1, while for the others 4
            // plus 3 gives 7.
            quest.set_count(kOnceKinds.contains(kind) ? 1 : SaturatedSum(quest.count(), amount));
        }
    }
    if (const auto found = kAchievementsOfEvents.find(kind); found != kAchievementsOfEvents.end()) {
        // Outside the loop, so the achievement grows even when no quest of the kind is open, and
        // whatever the target.
        Achievement& achievement = user.AchievementOf(found->second);
        achievement.set_count(SaturatedSum(achievement.count(), amount));
    }
}

template <class List, class Predicate>
int CountIf(const List& list, Predicate predicate) {
    return static_cast<int>(std::ranges::count_if(list, predicate));
}

struct Tally {
    int count = 0;
    int levelSum = 0;
    int highestLevel = 0;
    int atMaxLevel = 0;
    int inWorld = 0;
};

// Gathers all figures in one pass, and each caller picks the one it needs. Two buildings of levels
// 2 and 5, with a Max_Level of 5, give a count of 2, a sum of 7, a highest of 5 and one at the
// maximum. Buildings outside the world count in all but inWorld.
Tally TallyBuildings(const User& user, eBuildingType kind, std::optional<int> type = {}) {
    Tally tally;
    for (const Building2& building : user.save.buildings()) {
        const auto* base = user.data.Find<Rows::Building_Base>(building.buildingid());
        if (!base || base->Building_Type != kind || (type && base->ID != *type)) continue;
        ++tally.count;
        tally.levelSum += building.level();
        tally.highestLevel = std::max(tally.highestLevel, building.level());
        tally.atMaxLevel += building.level() >= base->Max_Level;
        tally.inWorld += building.status() == Building2::WORLD;
    }
    return tally;
}

std::optional<int> MeasureBuildings(const User& user, eQuestType kind, int target) {
    using enum eBuildingType;
    switch (kind) {
        case eQuestType::Build_Coralgroup_Check:
            return TallyBuildings(user, Nature).count;
        case eQuestType::Coralgroup_Level_Check:
            return TallyBuildings(user, Nature).highestLevel;
        case eQuestType::Coralgroup_Upgrade_All_Check:
            return TallyBuildings(user, Nature).levelSum;
        case eQuestType::Coralgroup_Max_Upgrade_All_Check:
            return TallyBuildings(user, Nature).atMaxLevel;
        case eQuestType::Factory_Level_Check:
            // Only this case and Deco_Build_Check look at the target, a building's id in the
            // tables. The others take in the whole kind.
            return TallyBuildings(user, Farmland, target).highestLevel;
        case eQuestType::Factory_Upgrade_All_Check:
            return TallyBuildings(user, Farmland).levelSum;
        case eQuestType::Deco_Count_Check:
            return TallyBuildings(user, Deco).count;
        case eQuestType::Deco_Build_Check:
            return TallyBuildings(user, Deco, target).inWorld;
        case eQuestType::Etc_Count_Check:
            return TallyBuildings(user, ETC).count + TallyBuildings(user, Bot).count;
        default:
            // Empty, not 0: it tells Progress to use the saved count.
            return std::nullopt;
    }
}

}  // namespace

void User::Record(eQuestType kind, int amount) {
    Advance(*this, kind, std::nullopt, amount);
}

void User::RecordFor(int target, std::initializer_list<eQuestType> kinds, int amount) {
    for (const eQuestType kind : kinds) Advance(*this, kind, target, amount);
}

void User::RecordItemChange(int item, int change) {
    using enum eQuestType;
    if (IsStoredItem(item)) {
        // Stock moves both ways: using 2 adds -2 to these four kinds and, below, 2 to Use_Item. Of
        // currencies only gains are recorded.
        RecordFor(item, {Product, Product_Once, Get_Piece, Get_Piece_Once}, change);
        if (change < 0) RecordFor(item, {Use_Item}, -change);
    } else if (change > 0 && kEventsOfCurrencies.contains(item)) {
        Record(kEventsOfCurrencies.at(item), change);
    }
}

std::vector<int> User::PassChallenges(int pass, eQuestDayType kind) const {
    std::vector<int> quests;
    for (const auto* row : data.Where(&Rows::EventPass_Quest::Event_Pass_ID, pass)) {
        if (row->Quest_Day_Type != kind) continue;
        quests.insert(quests.end(),
                      {row->Quest_ID1,  row->Quest_ID2,  row->Quest_ID3,  row->Quest_ID4,  row->Quest_ID5,
                       row->Quest_ID6,  row->Quest_ID7,  row->Quest_ID8,  row->Quest_ID9,  row->Quest_ID10,
                       row->Quest_ID11, row->Quest_ID12, row->Quest_ID13, row->Quest_ID14, row->Quest_ID15,
                       row->Quest_ID16, row->Quest_ID17, row->Quest_ID18, row->Quest_ID19, row->Quest_ID20});
    }
    std::erase(quests, 0);
    return quests;
}

QuestSet& User::PassMain() {
    PassSave& pass = *save.mutable_pass();
    const std::vector<int> quests = PassChallenges(pass.id(), eQuestDayType::Permanance);
    // The saved challenges are taken to be the head of the table's list, so new ones belong at its
    // end. With 3 saved and 5 listed, those at positions 3 and 4 join with a count of 0, and a
    // second call adds nothing.
    for (int i = pass.main().quests_size(); i < std::ssize(quests); ++i)
        pass.mutable_main()->add_quests()->set_id(quests[i]);
    return *pass.mutable_main();
}

int User::Progress(const QuestProgress& quest) const {
    const auto* row = data.Find<Rows::Quest>(quest.id());
    // A measured 0 stands, and just an empty result gives way to the saved count. An id without a
    // row counts 0.
    return row ? Measure(*row).value_or(quest.count()) : 0;
}

// Nothing for the kinds that count events.
std::optional<int> User::Measure(const Rows::Quest& quest) const {
    using enum eQuestType;
    const int target = quest.Object_Type_ID;
    const auto& fishes = save.fishes();
    switch (quest.Object_Type) {
        case User_Level_Check:
            return save.level();
        case Stone_Level_Check:
            return StoneLevel();
        case DecoPoint_Check:
            return DecoPoint();
        case Product_Check:
            return Count(target);
        case Product_Life_Check:
            return Count(kLife);
        case Product_AO_Check:
            return Count(kAO);
        case Product_Coral_Check:
            return Count(kCoral);
        case Product_Seaweed_Check:
            return Count(kSeaweed);
        case Summon_All_Check:
            return fishes.size();
        case Summon_Check:
            return CountIf(fishes, [&](const Fish& fish) { return fish.fishid() == target; });
        case Summon_Tier_Check:
            return CountIf(fishes,
                           [&](const Fish& fish) { return data.Get<Rows::Fish>(fish.fishid()).Rank == target; });
        case Fish_Levelup_Level3_All_Check:
            return CountIf(fishes, [](const Fish& fish) { return fish.growthlevel() == kTopGrowthLevel; });
        case Get_Recipe_Check: {
            const FishRecipe* recipe = FindBy(save.recipes(), &FishRecipe::recipeid, target);
            return recipe ? recipe->count() : 0;
        }
        case Recipe_Get_Check:
            return CountOpenRecipes();
        case Use_Air_Check:
            return FishAir();
        case Air_Check:
            return BuildingAir() + AreaAir();
        case Clean_Check:
            return BuildingClean() + AreaClean();
        case Expedition_Complete_Check:
            return CountIf(save.zones(), [](const Expedition_Map& zone) { return zone.queststar() >= kAllStars; });
        case Local_Expand:
            // Yes or no as 1 or 0: with area 4 open, a target of 3 gives 1. The achievement
            // Local_Expand_Check gives the area number itself.
            return save.open_area() >= target;
        case Friend_Check:
            return save.social().friends_size();
        case Complete_Collection_Check:
            return save.rewarded_families_size();
        default:
            return MeasureBuildings(*this, quest.Object_Type, target);
    }
}

int User::CountOpenRecipes() const {
    // An entry in the save is not enough: IsRecipeOpen decides.
    return CountIf(save.recipes(), [&](const FishRecipe& recipe) { return IsRecipeOpen(recipe.recipeid()); });
}

int User::Progress(eAchievementType kind) const {
    // These kinds read the save as it stands. The rest read what Advance has added up, which is 0
    // before the first event.
    switch (kind) {
        case eAchievementType::User_Level_Check:
            return save.level();
        case eAchievementType::Stone_Level_Check:
            return StoneLevel();
        case eAchievementType::Recipe_Get_Check:
            return CountOpenRecipes();
        case eAchievementType::Local_Expand_Check:
            return save.open_area();
        default:
            break;
    }
    const Achievement* achievement = FindBy(save.achievements(), &Achievement::type, ToInt(kind));
    return achievement ? achievement->count() : 0;
}

// Makes the entry on first use, so a mere look through here can change the save. The const
// Progress above searches without adding.
Achievement& User::AchievementOf(eAchievementType kind) {
    Achievement* achievement = FindBy(*save.mutable_achievements(), &Achievement::type, ToInt(kind));
    if (!achievement) achievement = save.add_achievements();
    achievement->set_type(ToInt(kind));
    return *achievement;
}

void User::OpenChapter(int chapter) {
    const auto& row = data.Get<Rows::Quest_Main>(chapter);
    QuestSet& set = *save.mutable_main_quests();
    // Progress in the last chapter is gone from here on. The new quests start with a count of 0,
    // though state kinds may measure more at once.
    set.Clear();
    set.set_id(chapter);
    for (const int quest : {row.Quest_ID1, row.Quest_ID2, row.Quest_ID3, row.Quest_ID4, row.Quest_ID5, row.Quest_ID6,
                            row.Quest_ID7, row.Quest_ID8, row.Quest_ID9, row.Quest_ID10, row.Quest_ID11, row.Quest_ID12,
                            row.Quest_ID13, row.Quest_ID14, row.Quest_ID15}) {
        if (quest > 0) set.add_quests()->set_id(quest);
    }
}

}  // namespace Server
