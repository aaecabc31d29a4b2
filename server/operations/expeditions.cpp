// Expeditions, and the three missions of each zone.
#include "server/operation.h"

namespace Server {
namespace {

using Zone = Rows::Expedition_Zone;

// The lowest growth level at which a fish may travel.
constexpr int kTravellingLevel = 3;
// Fish families from this number up are the shared ones, which any zone buys.
constexpr int kFirstEventFamily = 1000;
// Accepted in place of a zone's own ticket, at the same count.
constexpr int kGlobalTicket = 100;

// A zone has at most one expedition, so the zone's ID is enough to find it. The reference leads
// into the save and ends with the entry.
Expedition& GetRunning(User& user, int zone, Result otherwise) {
    return Found(FindBy(*user.save.mutable_expeditions(), &Expedition::expeditionid, zone), otherwise);
}

// Never fails: a zone without a record gets one with no stars. Even a caller that only wants to
// read, such as CurrentMission, may thus add to the save.
Expedition_Map& MapOf(User& user, int zone) {
    Expedition_Map* map = FindBy(*user.save.mutable_zones(), &Expedition_Map::expeditionid, zone);
    if (!map) map = user.save.add_zones();
    map->set_expeditionid(zone);
    return *map;
}

// Null when all three are done.
const Rows::Quest* CurrentMission(User& user, const Zone& zone) {
    const std::vector<int> missions = Ints(zone.Expedition_Quest_IDs);
    // The stars earned are also the index of the next mission: 0 stars give the first, 2 the
    // third, and 3 are past the end of a list of three.
    const int stars = MapOf(user, zone.ID).queststar();
    return stars < std::ssize(missions) ? user.data.Find<Rows::Quest>(missions[stars]) : nullptr;
}

// `earned` says how much the deed is worth to the current mission.
void AdvanceMission(User& user, const Zone& zone, const std::function<int(const Rows::Quest&)>& earned) {
    Expedition_Map& map = MapOf(user, zone.ID);
    if (const Rows::Quest* mission = CurrentMission(user, zone)) {
        // What exceeds the goal is lost. With a goal of 5 and a count of 4, a deed worth 3 makes
        // 7, which earns one star and sets the count back to 0, not 2.
        map.set_questcount(map.questcount() + earned(*mission));
        if (map.questcount() < mission->Object_Count) return;
        map.set_queststar(map.queststar() + 1);
        map.set_questcount(0);
    }
    // Looked up anew, since the star just earned may have been the last. A zone with all its
    // missions done also gets here on each later deed.
    if (CurrentMission(user, zone)) return;
    // The first record goes by the zone's grade, the second by the zone itself.
    user.RecordFor(zone.Expedition_Zone_Grade, {eQuestType::Expedition_Tier_Complete});
    user.RecordFor(zone.ID, {eQuestType::Expedition_Target_Complete});
}

template <class Reply>
void FillMission(User& user, const Zone& zone, Reply& reply) {
    const Expedition_Map& map = MapOf(user, zone.ID);
    reply.set_queststar(map.queststar());
    reply.set_questcount(map.questcount());
    // Not each reply type has this field; the test is made at compile time, so the others still
    // build.
    if constexpr (requires { reply.sellfishcount(); }) reply.set_sellfishcount(map.sellfishcount());
}

// The running event's rewards for the zone's grade, or null.
const Rows::Event_Expedition_Reward_Group* EventRewards(const User& user, const Zone& zone) {
    const auto* event = user.data.First<Rows::Event_Info>([&](const auto& row) {
        return row.Event_Type == eEventType::Expedition && IsBetween(user.now, row.Event_Day_Start, row.Event_Day_End);
    });
    const auto* detail = event ? user.data.Find<Rows::Event_Expedition>(event->Event_ID) : nullptr;
    // The grade doubles as the group's ID: for a zone of grade 4, the event must list 4, and row 4
    // is then the one returned.
    if (!detail || !Contains(Ints(detail->Expedition_Reward_Group_IDs), zone.Expedition_Zone_Grade)) return nullptr;
    return user.data.Find<Rows::Event_Expedition_Reward_Group>(zone.Expedition_Zone_Grade);
}

void ListExpeditions(User& user, const Expedition_List_Request&, Expedition_List_Response& reply) {
    *reply.mutable_expeditions() = user.save.expeditions();
    *reply.mutable_expeditionmaps() = user.save.zones();
}

void PayForTrip(User& user, const Zone& zone, const Fish& fish, int ticket) {
    Require(fish.growthlevel() >= kTravellingLevel, Result::EXPEDITION_START_FISH_IS_NOT_ENOUGH_LEVEL);
    // The rank must equal the grade; a fish of higher rank is refused as well.
    Require(user.data.Get<Rows::Fish>(fish.fishid()).Rank == zone.Expedition_Zone_Grade,
            Result::EXPEDITION_START_FISH_IS_NOT_ENOGUH_GRADE);
    Require(ticket == zone.Ticket_Item_ID || ticket == kGlobalTicket, Result::EXPEDITION_START_NOT_MATCH_TICKET);
    // Comes after the checks above, so a fish that cannot go costs no ticket. The zone's count
    // applies to both kinds of ticket.
    user.Pay(ticket, zone.Ticket_Item_Count, Result::EXPEDITION_START_NOT_ENOUGH_ITEM);
}

void Start(User& user, const Expedition_Start_Request& request, Expedition_Start_Response& reply) {
    const Zone& zone = user.data.Get<Zone>(request.expeditionid(), Result::EXPEDITION_START_NO_TABLE_EXPEDITION_ZONE);
    Fish& fish = user.GetFish(request.fishuid(), Result::EXPEDITION_START_WRONG_FISHUID);
    // A fish already travelling has another status, so it cannot be sent to a second zone.
    Require(fish.status() == Fish::WORLD, Result::EXPEDITION_START_FISH_IS_NOT_IN_WORLD);
    Require(zone.Expedition_Zone_Grade <= user.save.map_level(), Result::EXPEDITION_START_NOT_OPENED_MAP);
    // Running expeditions are found by zone alone, so a second one in the same zone could not be
    // told from the first.
    Require(!FindBy(user.save.expeditions(), &Expedition::expeditionid, zone.ID),
            Result::EXPEDITION_START_FAIL_TO_START);

    Ticks duration = 0;
    // Once is asked only when the client sets the flag, so an ordinary start does not use it up.
    // When it says no, the trip is checked and paid for like any other. The free trip skips the
    // level, rank and ticket checks and has a duration of 0, so its reward can be taken right
    // away.
    if (request.istutorial() == 1 && user.Once("tutorial expedition")) {
        user.ClearTrigger(eTutoTriggerType::TutoExpeditionStart);  // The client never reports this one.
        user.changedItems.insert(zone.Ticket_Item_ID);             // It does expect a ticket in the reply.
    } else {
        PayForTrip(user, zone, fish, request.useitemid());
        duration = user.Shortened(zone.Expedition_Time, eBuffType::Decrease_Percent_ExpeditionTime,
                                  eBuffType::Minus_ExpeditionTime);
    }
    // Bars the fish from a second trip and from sale until Reward puts it back in the world.
    fish.set_status(Fish::EXPEDITION);
    MapOf(user, zone.ID);  // a zone that has had a voyage is listed among the player's zones from then on
    Expedition& expedition = *user.save.add_expeditions();
    expedition.set_fishuid(fish.fishuid());
    expedition.set_expeditionid(zone.ID);
    expedition.set_endtimetick(user.now + duration);
    *reply.mutable_updatedexpedition() = expedition;
}

void CutTime(User& user, const Expedition_Sub_Time_Request& request, Expedition_Sub_Time_Response& reply) {
    // Found before the ad is used, so a zone without an expedition costs the player none.
    Expedition& expedition = GetRunning(user, request.expeditionid(), Result::EXPEDITION_SUBTIME_NOT_IN_EXPEDITION);
    user.WatchAd(request.isticket(), Result::EXPEDITION_SUBTIME_NOT_ENOUGH_ADCOUNT);
    user.Record(eQuestType::Watch_AD);
    // The zone's full time, without the buffs that may have shortened this trip.
    const int seconds = user.data.Get<Zone>(request.expeditionid()).Expedition_Time;
    expedition.set_endtimetick(user.CutByAd(expedition.endtimetick(), seconds));
    *reply.mutable_updatedexpedition() = expedition;
}

void Finish(User& user, const Expedition_Complete_Request& request, Expedition_Complete_Response& reply) {
    Expedition& expedition = GetRunning(user, request.expeditionid(), Result::EXPEDITION_COMPLETE_NOT_IN_EXPEDITION);
    const int seconds = user.data.Get<Zone>(request.expeditionid()).Expedition_Time;
    // Only the end time changes. The fish stays away and the finds undrawn until the client asks
    // for the reward.
    expedition.set_endtimetick(
        user.Skip(expedition.endtimetick(), seconds, Result::EXPEDITION_COMPLETE_NOT_ENOUGH_CASH));
    *reply.mutable_updatedexpedition() = expedition;
}

// One of each of the zone's items, one of its maps, and a draw from the running event's list.
ItemCounts DrawFinds(User& user, const Zone& zone) {
    ItemCounts finds;
    if (const auto* items = user.data.Find<Rows::Expedition_Reward_Item>(zone.Expedition_Reward_ItemID)) {
        for (const int item : Ids(items->Reward_Item_IDs)) finds.push_back({item, 1});
    }
    if (const auto* maps = user.data.Find<Rows::Expedition_Reward_Map>(zone.Expedition_Reward_MapID)) {
        for (const int map : user.dice.Draw(Ids(maps->Reward_Map_IDs), 1)) finds.push_back({map, 1});
    }
    if (const auto* event = EventRewards(user, zone); event && !Ids(event->Reward_IDs).empty()) {
        const std::vector<int> items = Ints(event->Reward_IDs);
        // Gives a position rather than an item, because the item, its minimum and its maximum
        // stand at the same place in three lists. If position 1 is drawn with minimums 1, 2 and
        // maximums 3, 5, the player gets 2 to 5 of the second item.
        const int drawn = static_cast<int>(user.dice.Position(items.size(), Ints(event->Reward_Ratios)));
        finds.push_back({items[drawn], user.dice.Between(At(Ints(event->Reward_Counts_Min), drawn),
                                                         At(Ints(event->Reward_Counts_Max), drawn))});
    }
    // Removed before the list is returned, so it is neither given nor counted towards the mission.
    std::erase_if(finds, [](const ItemCount& find) { return find.item == kAO; });  // The client ignores it here.
    return finds;
}

// A piece of one of the zone's recipes, preferring those that are still incomplete; 0 for none.
int DrawRecipe(User& user, const Zone& zone) {
    const auto* row = user.data.Find<Rows::Expedition_Reward_Recipe>(zone.Expedition_Reward_RecipeID);
    if (zone.Expedition_Reward_Recipe_Bool == 0 || !row) return 0;
    std::vector<int> wanted = Ids(row->Reward_Recipe_IDs);
    std::erase_if(wanted, [&](int recipe) { return user.IsRecipeOpen(recipe); });
    // With recipes 11, 12 and 13, of which 11 and 12 are open, the piece is of 13. Once all three
    // are open, the draw is among all three again.
    return At(user.dice.Draw(wanted.empty() ? Ids(row->Reward_Recipe_IDs) : wanted, 1), 0);
}

int WorthOfTrip(const Rows::Quest& mission, const ItemCounts& finds, int recipe) {
    using enum eQuestType;
    // At most one piece is found per trip, so this is worth 1 or 0.
    if (mission.Object_Type == Expedition_Get_Recipe) return recipe != 0;
    if (mission.Object_Type != Expedition_Get_Item) {
        // For these types the finished trip itself is worth 1, whatever it brought. Missions of
        // other kinds, such as offering items or selling fish, gain 0 from it.
        return Contains(std::array{Expedition_First_Clear, Expedition_Clear, Expedition_Special_Clear},
                        mission.Object_Type);
    }
    int found = 0;
    for (const auto& [item, count] : finds) {
        // A mission with type ID 0 counts any item. Finds of three single items and 4 of an event
        // item are worth 7 to it, but only 4 to a mission that names the event item.
        if (mission.Object_Type_ID == 0 || mission.Object_Type_ID == item) found += static_cast<int>(count);
    }
    return found;
}

void Reward(User& user, const Expedition_Reward_Request& request, Expedition_Reward_Response& reply) {
    // A copy, since the entry is erased below while the fish's uid is still needed.
    const Expedition expedition =
        GetRunning(user, request.expeditionid(), Result::EXPEDITION_REWARD_FAIL_TO_LOAD_EXPEDITION);
    Require(user.now >= expedition.endtimetick(), Result::EXPEDITION_REWARD_FAIL_TO_END_EXPEDITION);
    const Zone& zone = user.data.Get<Zone>(request.expeditionid());
    // Erasing the entry frees the zone for another start and keeps the same trip from being
    // rewarded twice.
    EraseBy(*user.save.mutable_expeditions(), &Expedition::expeditionid, zone.ID);
    user.GetFish(expedition.fishuid(), Result::EXPEDITION_REWARD_WRONG_FISHUID).set_status(Fish::WORLD);

    const ItemCounts finds = DrawFinds(user, zone);
    const int recipe = DrawRecipe(user, zone);
    const int theme = zone.Reward_Unlocked_Skin_Theme_ID;
    user.Give(finds);
    if (recipe != 0) *reply.add_updatedrecipe() = user.AddRecipePieces(recipe, 1);
    // The reply names the theme only when it is new to the player; later trips to the zone leave
    // the field unset.
    if (theme != 0 && AddOnce(*user.save.mutable_themes(), theme)) reply.set_rewardthemeid(theme);

    // Uses the same finds and recipe that were given above, so mission progress matches what the
    // player received. It has to precede FillMission, which reports the stars and count that
    // result.
    AdvanceMission(user, zone, [&](const Rows::Quest& mission) { return WorthOfTrip(mission, finds, recipe); });
    user.Record(eQuestType::Expedition_All);
    user.RecordFor(zone.ID, {eQuestType::Expedition_Target_Clear});
    reply.set_expeditionid(zone.ID);
    FillMission(user, zone, reply);
}

// A zone that does not exist and one beyond the player's map level are refused with the same
// result.
const Zone& GetOpenZone(const User& user, int id, Result otherwise) {
    const Zone& zone = user.data.Get<Zone>(id, otherwise);
    Require(zone.Expedition_Zone_Grade <= user.save.map_level(), otherwise);
    return zone;
}

void OfferItem(User& user, const Expedition_Sell_Item_Request& request, Expedition_Sell_Item_Response& reply) {
    const Zone& zone = GetOpenZone(user, request.expeditionid(), Result::EXPEDITION_SELL_ITEM_FAIL_TO_LOAD_ZONE_META);
    const Rows::Quest& mission = Found(CurrentMission(user, zone), Result::EXPEDITION_SELL_ITEM_INVALID_STAR_COUNT);
    // Items are taken only while the current mission asks for them, and that mission also names
    // which item is paid.
    Require(mission.Object_Type == eQuestType::Expedition_Input_Item, Result::EXPEDITION_SELL_ITEM_INVALID_STAR_COUNT);
    // Without this, a count of zero or less would reach both the payment and the mission's
    // progress.
    Require(request.itemcount() > 0, Result::EXPEDITION_SELL_ITEM_FAIL_TO_SELL_ITEM);
    user.Pay(mission.Object_Type_ID, request.itemcount(), Result::EXPEDITION_SELL_ITEM_FAIL_TO_SELL_ITEM);
    AdvanceMission(user, zone, [&](const Rows::Quest&) { return request.itemcount(); });
    FillMission(user, zone, reply);
}

// What the sale's confirmation shows: the event's reward for a fish of the shared families while an event runs,
// else the fish's own. Every zone buys the shared families, event or not.
ItemCount SaleReward(const User& user, const Zone& zone, const Rows::Fish& kind, int level) {
    // A fish of family 1000 or more passes in any zone; one below that must belong to the family
    // the zone buys.
    const bool shared = kind.Family >= kFirstEventFamily;
    Require(shared || kind.Family == zone.Sell_Fish_Family, Result::EXPEDITION_SELL_FISH_INVALID_FISH_FAMILY);
    // Outside the list the count is 0, so a level without an entry does not read past the end.
    const auto countAt = [](const std::vector<int>& counts, int index) {
        return index >= 0 && index < std::ssize(counts) ? counts[index] : 0;
    };
    const auto* event = shared ? EventRewards(user, zone) : nullptr;
    const std::vector<int> eventItems = event ? Ints(event->Sell_Reward_IDs) : std::vector<int>{};
    // An event without a sale reward, with an empty list or a leading 0, falls through to the
    // fish's own reward.
    if (event && !eventItems.empty() && eventItems.front() != 0) {
        // The event keeps a separate column for levels 2 and 3, and any other level takes the base
        // column. The first entry of the chosen column goes with the first reward item.
        const std::string& counts = level == 2   ? event->Sell_Reward_Counts_Lv2
                                    : level == 3 ? event->Sell_Reward_Counts_Lv3
                                                 : event->Sell_Reward_Counts;
        return {eventItems.front(), countAt(Ints(counts), 0)};
    }
    // Levels count from 1, positions from 0: with counts 10, 20, 40, a fish of level 2 brings 20.
    // Level 0 gives position -1, and so a count of 0.
    return {kind.Sell_Reward_ID, countAt(Ints(kind.Sell_Reward_Counts), level - 1)};
}

void SellOneFish(User& user, const Zone& zone, int uid) {
    // A copy, because the mission check at the end still asks about the fish after it has been
    // erased.
    const Fish fish = user.GetFish(uid, Result::EXPEDITION_SELL_FISH_FAIL_TO_LOAD_FISH);
    const auto& kind = user.data.Get<Rows::Fish>(fish.fishid());
    // An expedition holds the uid of its fish, and Reward looks it up at the end, so a travelling
    // fish must stay in the save.
    Require(fish.status() != Fish::EXPEDITION, Result::EXPEDITION_SELL_FISH_INVALID_FISH_STATUS);
    Require(fish.islock() != 1, Result::EXPEDITION_SELL_FISH_IS_LOCKED);
    // SaleReward refuses a fish of the wrong family, so it has to be worked out before the fish is
    // erased.
    user.Give({SaleReward(user, zone, kind, fish.growthlevel())});
    EraseBy(*user.save.mutable_fishes(), &Fish::fishuid, uid);

    Expedition_Map& map = MapOf(user, zone.ID);
    map.set_sellfishcount(map.sellfishcount() + 1);
    user.RecordFor(kind.Family, {eQuestType::Expedition_Sell_Fish_Once});
    // Worth 1 or 0: any fish counts for the first type, only a grown one for the second.
    AdvanceMission(user, zone, [&](const Rows::Quest& mission) {
        return mission.Object_Type == eQuestType::Expedition_Sell_Fish ||
               (mission.Object_Type == eQuestType::Expedition_Sell_3Lv_Fish && user.IsGrown(fish));
    });
}

void SellFish(User& user, const Expedition_Sell_Fish_Request& request, Expedition_Sell_Fish_Response& reply) {
    const Zone& zone = GetOpenZone(user, request.expeditionid(), Result::EXPEDITION_SELL_FISH_FAIL_TO_LOAD_ZONE_META);
    // Each fish advances the mission by itself, so one sale can span two. If two more fish are
    // needed and three are sold, the second earns the star and the third counts for the next
    // mission, if it is also about selling. A uid listed twice is refused the second time, as the
    // fish is gone.
    for (const int uid : request.deletefisheuids()) SellOneFish(user, zone, uid);
    FillMission(user, zone, reply);
}

void OpenMap(User& user, const Expedition_Open_Map_Request& request, Expedition_Open_Map_Response& reply) {
    // Levels open one at a time: from level 2, only 3 can be asked for.
    Require(request.openlevel() == user.save.map_level() + 1, Result::EXPEDITION_OPEN_MAP_WRONG_LEVEL);
    const auto& grade =
        user.data.Get<Rows::Expedition_Zone_Grade>(request.openlevel(), Result::EXPEDITION_OPEN_MAP_WRONG_LEVEL);
    int stars = 0;
    // Stars are summed over all of the player's zones and are not used up. Zones with 3, 3 and 2
    // stars make 8, which meets a requirement of 8 and still counts towards the next level.
    for (const Expedition_Map& map : user.save.zones()) stars += map.queststar();
    Require(stars >= grade.Expedition_Required_Star, Result::EXPEDITION_OPEN_MAP_FAIL_TO_OPEN);
    user.save.set_map_level(request.openlevel());
    reply.set_updatedlevel(request.openlevel());
}

// A trip runs from Start, perhaps through CutTime or Finish, to Reward. OfferItem and SellFish
// advance the same missions without a trip, and the stars from all of them feed OpenMap.
const Operations kOperations = {
    Serve<ProtocolType::Expedition_List>(ListExpeditions), Serve<ProtocolType::Expedition_Start>(Start),
    Serve<ProtocolType::Expedition_Sub_Time>(CutTime),     Serve<ProtocolType::Expedition_Complete>(Finish),
    Serve<ProtocolType::Expedition_Reward>(Reward),        Serve<ProtocolType::Expedition_Sell_Item>(OfferItem),
    Serve<ProtocolType::Expedition_Sell_Fish>(SellFish),   Serve<ProtocolType::Expedition_Open_Map>(OpenMap),
};

}  // namespace
}  // namespace Server
