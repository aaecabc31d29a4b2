// An account during one call: its save, and the rules that more than one feature needs.
#pragma once

#include <set>

#include "server/model/call.h"
#include "server/model/lists.h"

namespace Server {

class User {
public:
    User(Call& call, Uid uid) : call(call), data(call.data), dice(call.dice), now(call.now), uid(uid) {}

    // The account as a whole (user.cpp)

    void Start(const std::string& name);
    // Adds what accrues with time alone: advert views, helps and gift boxes.
    void CatchUp();
    int Today() const { return data.DayOf(now); }
    Ticks Tomorrow() const { return data.StartOfDay(Today() + 1); }
    // Whether the account was made before that moment. One whose start is not known is older than any.
    bool StartedBefore(Ticks time) const { return save.start_time() < time; }
    bool StartedToday() const { return !StartedBefore(data.StartOfDay(Today())); }
    // True the first time that the account asks with this name.
    bool Once(const std::string& name);
    int NextUid();

    bool InTutorial() const;
    void FinishTutorials();
    void ClearTrigger(eTutoTriggerType trigger);
    // Opens the next area with its landmark and pollutants. Returns the landmark's uid, or 0.
    int OpenNextArea();
    void AddMail(Post mail);

    // How `viewer` sees this player in a list.
    FriendInfo Summary(const User& viewer) const;
    bool HasFriend(Uid other) const;

    // Currencies, stored items, experience and buffs (user_wallet.cpp). All three kinds of thing have item ids.

    int Count(int item) const;
    void Give(int item, int64_t count);
    void Give(const ItemCounts& items);
    void Give(const google::protobuf::RepeatedPtrField<Item2>& items);
    // Gives without counting it as got, for quests and achievements: a refund.
    void GiveBack(int item, int64_t count);
    void Pay(int item, int64_t count, Result otherwise);
    void Pay(const ItemCounts& items, Result otherwise);

    // Spends an advert view and, when the request says so, a ticket.
    void WatchAd(int isTicket, Result otherwise);
    void SpendTicket(int isTicket);
    // The end of a timer after an advert has cut it.
    Ticks CutByAd(Ticks end, int totalSeconds) const;
    // Pays for the rest of a timer and returns its new end.
    Ticks Skip(Ticks end, int totalSeconds, Result otherwise);

    void AddBuff(int buff);
    // The weight of each running buff of these types; `kind` None takes those of every source.
    std::vector<int> BuffWeights(std::initializer_list<eBuffType> types, eBuffKindType kind = {}) const;
    int BuffSum(std::initializer_list<eBuffType> types, eBuffKindType kind = {}) const;
    // What one step of production yields of Life, AO, Coral or Seaweed, given its amount without buffs.
    int Boosted(int item, int base, eBuffKindType kind = {}) const;
    int LifeStorage() const;
    Ticks Shortened(int seconds, eBuffType percent, eBuffType flat) const;

    // Fish, recipes, buildings and the environment that they make (user_world.cpp)

    Fish& GetFish(int fishUid, Result otherwise);
    // In the world when `mayEnter` and its air fits, else in the shelter.
    Fish& AddFish(int kind, bool mayEnter);
    // Starts the timers of the fish's current growth level.
    void RestartHarvest(Fish& fish) const;
    void RestartTouch(Fish& fish) const;
    bool IsGrown(const Fish& fish) const;

    FishRecipe& AddRecipePieces(int recipe, int pieces);
    FishRecipe& OpenRecipe(int recipe);
    bool IsRecipeOpen(int recipe) const;
    // Open, or an event's recipe while its event runs: that one belongs to everybody, owned or not.
    bool MayUseRecipe(int recipe) const;

    Building2& GetBuilding(int buildingUid, Result otherwise);
    // At level 1, with a decoration's buff.
    Building2& AddBuilding(int type, Building2::eStatus status);
    int CountBuildings(int type) const;
    const Rows::Building_Stone& Stone() const;
    int StoneLevel() const;

    int FishAir() const;
    int BuildingAir() const;
    int AreaAir() const;
    int FreeAir() const { return BuildingAir() + AreaAir() - FishAir(); }
    int BuildingClean() const;
    int AreaClean() const;
    int DecoPoint() const;

    // Quests, challenges and achievements (user_progress.cpp). The client counts by the same rules.

    // Something happened that these kinds count.
    void Record(eQuestType kind, int amount = 1);
    // The same, for the quests about this fish, building, item or zone.
    void RecordFor(int target, std::initializer_list<eQuestType> kinds, int amount = 1);
    int Progress(const QuestProgress& quest) const;
    int Progress(eAchievementType kind) const;
    // The challenges of that kind that the tables give the pass, in column order.
    std::vector<int> PassChallenges(int pass, eQuestDayType kind) const;
    // The permanent challenges of the saved pass. One saved before the tables gave the pass more lists fewer, and
    // replies tell it so, until something counts for the pass or a challenge is claimed: then the others join it,
    // from nothing.
    QuestSet& PassMain();
    Achievement& AchievementOf(eAchievementType kind);
    void OpenChapter(int chapter);

    Call& call;
    const GameData& data;
    Dice& dice;
    const Ticks now;
    const Uid uid;
    Save save;

    // What this call has changed, for its reply.
    std::set<int> changedItems;
    std::set<int> changedBuffs;

private:
    void Change(int item, int64_t total, bool counts = true);
    void GainExp(int64_t amount);
    void RecordItemChange(int item, int change);
    std::optional<int> Measure(const Rows::Quest& quest) const;
    int CountOpenRecipes() const;
};

// Fills the fields that mean the same in every reply: the currency block, level and experience, the advert views, the
// environment, and the items and buffs that have changed.
void FillTotals(const User& user, google::protobuf::Message& reply);

}  // namespace Server
