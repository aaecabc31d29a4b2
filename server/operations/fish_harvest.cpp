// The AO that fish produce: taken by hand, by bots, and by bots while the player is away.
#include <cmath>

#include "server/operation.h"

namespace Server {
namespace {

constexpr int kHundred = 100;

// A higher sum is cleaner. With the grades at 100 for Warning and 50 for Danger, a sum of 100
// costs nothing, 50 to 99 costs the Warning percentage, and 49 or less the Danger one.
int PollutionPercent(const User& user) {
    using enum eConstantType;
    const int clean = user.BuildingClean() + user.AreaClean();
    if (clean >= user.data.Constant(Clean_Grade_Warning)) return 0;
    return user.data.Constant(clean < user.data.Constant(Clean_Grade_Danger) ? Clean_AOdecrease_Danger
                                                                             : Clean_AOdecrease_Warning);
}

int Yield(const User& user, const Fish& fish) {
    const auto& row = user.data.Get<Rows::Fish>(fish.fishid());
    // Fish levels start at 1 and the list at 0, hence the minus one. The boost is applied first,
    // so pollution takes its share of the boosted amount.
    const int amount = user.Boosted(kAO, At(Ints(row.Growth_Product_Counts), fish.growthlevel() - 1));
    // The loss is rounded to the nearest whole number, not the yield: from 33 at 10 percent the
    // loss of 3.3 becomes 3 and leaves 30.
    return amount - static_cast<int>(std::nearbyint(PollutionPercent(user) * 0.01f * amount));
}

// A fish in the shelter or on an expedition is not due, even when its time has passed.
bool IsDue(const User& user, const Fish& fish) {
    return fish.status() == Fish::WORLD && user.now >= fish.acquiretime();
}

// The result is null for a building that is not a bot, as well as for a bot without a row of its
// own. OfflineShift skips such buildings and HarvestByBot refuses them.
const Rows::ETC_Bot* FindBot(const User& user, const Building2& building) {
    const auto* object = user.data.Find<Rows::Building_ETC>(building.buildingid());
    return object && object->ETC_Type == eEtcType::Bot ? user.data.Find<Rows::ETC_Bot>(object->Bot_ID) : nullptr;
}

// How long the bots in the field keep working after the player has left.
Ticks OfflineShift(const User& user) {
    // The times of several bots add up to one long shift, which then applies to each fish in full
    // and is not shared out among them.
    Ticks shift = 0;
    for (const Building2& building : user.save.buildings()) {
        const Rows::ETC_Bot* bot = FindBot(user, building);
        if (!bot || building.status() != Building2::WORLD) continue;
        // The table holds minutes, with fractions. They are rounded to whole seconds before the
        // change to ticks, so 0.51 minutes counts as 31 seconds. The list is indexed by the
        // building's level itself, unlike the lists for fish.
        shift += std::llround(At(Floats(bot->Logout_Havest_Times), building.level()) * 60) * kSecond;
    }
    return shift;
}

int HarvestOffline(User& user) {
    const Ticks shift = OfflineShift(user);
    // The gain is measured on the balance, so the result is what the user's AO really grew by, not
    // the sum of what was passed to Give.
    const int before = user.Count(kAO);
    for (Fish& fish : *user.save.mutable_fishes()) {
        if (shift == 0 || !IsDue(user, fish)) continue;
        const auto& row = user.data.Get<Rows::Fish>(fish.fishid());
        // The lower bound of 1 second keeps a 0 in the table from causing a division by zero
        // below.
        const Ticks period = std::max(1, At(Ints(row.Growth_Product_Max_Times), fish.growthlevel() - 1)) * kSecond;
        // Only whole periods since the fish fell due count, and no more than the shift covers.
        // With a shift of 3600 seconds, a fish due for 1000 seconds and a period of 300, that is 3
        // harvests.
        const int64_t harvests = std::min(shift, user.now - fish.acquiretime()) / period;
        // A fish without a full period is left as it is, still due, so the player can harvest it
        // by hand.
        if (harvests == 0) continue;
        user.Give(kAO, harvests * Yield(user, fish));
        user.RestartHarvest(fish);
    }
    return user.Count(kAO) - before;
}

void ListFish(User& user, const Fish_List_Request&, Fish_List_Response& reply) {
    // The offline harvest is paid when the fish are listed, and before they are copied, so the
    // reply carries their new times. Each listing replaces the saved amount, and with it any
    // doubling not yet claimed.
    user.save.set_offline_ao(HarvestOffline(user));
    reply.set_updateao(user.save.offline_ao());
    *reply.mutable_fishes() = user.save.fishes();
    *reply.mutable_recipes() = user.save.recipes();
    *reply.mutable_deliveryfishes() = user.save.delivery();
}

void DoubleOffline(User& user, const Fish_Offline_With_AD_Request& request, Fish_Offline_With_AD_Response&) {
    Require(user.save.offline_ao() > 0, Result::FISH_OFFLINE_FAIL_TO_REWARD);
    user.WatchAd(request.isticket(), Result::FISH_OFFLINE_NOT_ENOUGH_ADCOUNT);
    // HarvestOffline has already paid this amount once, so giving it again doubles it. Setting it
    // to 0 afterwards allows this once per listing.
    user.Give(kAO, user.save.offline_ao());
    user.save.set_offline_ao(0);
}

void HarvestByHand(User& user, const Fish_Acquire_Request& request, Fish_Acquire_Response& reply) {
    Fish& fish = user.GetFish(request.fishuid(), Result::FISH_ACQUIRE_FAIL_TO_LOAD);
    // In the tutorial a fish may be harvested before its time.
    Require(IsDue(user, fish) || user.InTutorial(), Result::FISH_ACQUIRE_NOT_FINISHED);
    const int gain = Yield(user, fish);
    user.Give(kAO, gain);
    user.Record(eQuestType::Harvest_AO, gain);
    user.RestartHarvest(fish);
    reply.set_updatedfishuid(fish.fishuid());
    // Read after RestartHarvest, so the client learns the time of the next harvest.
    reply.set_updatedacquiretimetick(fish.acquiretime());
}

// The bounds are rounded to whole percent before the draw. HarvestByBot draws once per report, so
// all fish in it share one bonus.
int BonusPercent(User& user, const Rows::ETC_Bot& bot, int level) {
    return user.dice.Between(std::lround(At(Floats(bot.AO_Bonuses_Min), level)),
                             std::lround(At(Floats(bot.AO_Bonuses_Max), level)));
}

void HarvestByBot(User& user, const AutoFish& report, AutoFishResponse& result) {
    const Building2& building = user.GetBuilding(report.autofishuid(), Result::FISH_ACQUIRE_FAIL_TO_LOAD);
    const Rows::ETC_Bot& bot = Found(FindBot(user, building), Result::FISH_ACQUIRE_FAIL);
    int64_t amount = 0;
    for (const int uid : report.fishuids()) {
        // The fish may have been sold while the report waited in the queue.
        Fish* fish = FindBy(*user.save.mutable_fishes(), &Fish::fishuid, uid);
        if (!fish) continue;
        // A fish that is not due adds nothing, but it is still listed below with its time, so the
        // client can correct its own.
        if (IsDue(user, *fish)) {
            amount += Yield(user, *fish);
            user.RestartHarvest(*fish);
        }
        FishAcquire& harvested = *result.add_fishes();
        harvested.set_fishuid(uid);
        harvested.set_acquiretime(fish->acquiretime());
    }
    const int before = user.Count(kAO);
    // The bonus is taken from the sum and its fraction dropped: 55 with 15 percent gives 55 + 8 =
    // 63.
    user.Give(kAO, amount + amount * BonusPercent(user, bot, building.level()) / kHundred);
    result.set_autofishuid(report.autofishuid());
    result.set_ao(user.Count(kAO) - before);
}

void HarvestByBots(User& user, const Fish_Auto_Acquire_Request& request, Fish_Auto_Acquire_Response& reply) {
    for (const AutoFish& report : request.fishes()) HarvestByBot(user, report, *reply.add_fishes());
    // This is the user's whole AO after all reports, while each result holds just the gain of its
    // bot.
    reply.set_updateao(user.Count(kAO));
}

const Operations kOperations = {
    Serve<ProtocolType::Fish_List>(ListFish),
    Serve<ProtocolType::Fish_Offline_With_AD>(DoubleOffline),
    Serve<ProtocolType::Fish_Acquire>(HarvestByHand),
    Serve<ProtocolType::Fish_Auto_Acquire>(HarvestByBots),
};

}  // namespace
}  // namespace Server
