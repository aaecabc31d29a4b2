/*
 * Moves items and exp in and out of a user's save, and turns buffs, adverts and tickets into
 * amounts and times. Item totals are written through Change, which caps them, notes stored items
 * as changed and can record the difference, while exp goes through GainExp and may raise the
 * level. AddBuff keeps the buff entries, BuffWeights picks those in force, and the boosting
 * methods build on its result.
 */
#include <cmath>
#include <numeric>

#include "server/model/user.h"

namespace Server {
namespace {

constexpr int64_t kLargestTotal = 999'999'999;
constexpr int64_t kWhole = 10'000;  // Percentage buffs are in hundredths of a percent.

// In single precision, so that the server pays exactly what the client shows.
int Share(int base, int weight) {
    // The product is formed in 64 bits, so a large base cannot overflow int. A fraction is rounded
    // up: base 3 at weight 1500 is 0.45 and gives 1.
    return static_cast<int>(std::ceil(static_cast<float>(int64_t{base} * weight) * 0.0001f));
}

}  // namespace

int User::Count(int item) const {
    const auto found = save.items().find(item);
    return found == save.items().end() ? 0 : found->second;
}

void User::Give(int item, int64_t count) {
    if (item == 0 || count <= 0) return;
    if (item == kExp) return GainExp(count);
    Change(item, Count(item) + count);
}

void User::Give(const ItemCounts& items) {
    for (const auto& [item, count] : items) Give(item, count);
}

void User::Give(const google::protobuf::RepeatedPtrField<Item2>& items) {
    for (const Item2& item : items) Give(item.itemid(), item.stack());
}

// Unlike Give, this asks Change not to record the difference, and it ignores exp.
void User::GiveBack(int item, int64_t count) {
    if (item == 0 || count <= 0 || item == kExp) return;
    Change(item, Count(item) + count, false);
}

void User::Pay(int item, int64_t count, Result otherwise) {
    if (item == 0 || count == 0) return;
    // A count of zero has already returned as free, but a negative one fails here, so a price
    // can't turn into a gift.
    Require(count > 0 && count <= Count(item), otherwise);
    Change(item, Count(item) - count);
}

void User::Pay(const ItemCounts& items, Result otherwise) {
    for (const auto& [item, count] : items) Pay(item, count, otherwise);
}

void User::Change(int item, int64_t total, bool counts) {
    const int before = Count(item);
    (*save.mutable_items())[item] = static_cast<int>(std::min(total, kLargestTotal));
    if (IsStoredItem(item)) changedItems.insert(item);
    // Measured after the cap: with 999,999,990 held, giving 50 records 9.
    if (counts) RecordItemChange(item, Count(item) - before);
}

void User::GainExp(int64_t amount) {
    int64_t exp = save.exp() + amount;
    // One gain can pass several levels: 80 exp plus 200, at a level needing 100 and then one
    // needing 150, goes up two levels with 30 left.
    while (const auto* level = data.Find<Rows::EXP_Level>(save.level())) {
        if (exp < level->XP) break;
        // Without a next level, exp stays at the last level's full amount.
        if (!data.Find<Rows::EXP_Level>(save.level() + 1)) {
            exp = level->XP;
            break;
        }
        exp -= level->XP;
        save.set_level(save.level() + 1);
    }
    save.set_exp(static_cast<int>(std::min(exp, kLargestTotal)));
}

void User::WatchAd(int isTicket, Result otherwise) {
    Require(save.ad_count() > 0, otherwise);
    // The wait for the next view begins when the first one is missing.
    if (save.ad_count() >= data.Constant(eConstantType::AD_Max_Count)) save.set_ad_time(now);
    save.set_ad_count(save.ad_count() - 1);
    SpendTicket(isTicket);
}

// Any value other than 1 means no ticket and costs nothing.
void User::SpendTicket(int isTicket) {
    if (isTicket == 1) Pay(data.Constant(eConstantType::ADTicket_Item_ID), 1, Result::ITEM_FAIL_TO_SUB_ADTICKET);
}

Ticks User::CutByAd(Ticks end, int totalSeconds) const {
    return end - data.TimerValues(totalSeconds).AdSkipTime * kMinute;
}

Ticks User::Skip(Ticks end, int totalSeconds, Result otherwise) {
    Pay(kCash, data.SkipPrice(end - now, totalSeconds), otherwise);
    return std::min(end, now);
}

void User::AddBuff(int buff) {
    if (buff == 0) return;
    const auto& row = data.Get<Rows::Buff>(buff);
    BuffInfo* info = FindBy(*save.mutable_buffs(), &BuffInfo::buffid, buff);
    if (!info) info = save.add_buffs();
    info->set_buffid(buff);
    info->set_effectcount(info->effectcount() + 1);
    if (row.Buff_Time_Type == eBuffTimeType::Limit_Date) info->set_expiretime(ParseDate(row.Buff_Time_End));
    if (row.Buff_Time_Type == eBuffTimeType::Limit_Use_Time) {
        // A buff still running is extended, while an expired one starts from now. With 60 seconds
        // left, 300 more make 360.
        info->set_expiretime(std::max(now, info->expiretime()) + row.Buff_Time * kSecond);
    }
    changedBuffs.insert(buff);
}

std::vector<int> User::BuffWeights(std::initializer_list<eBuffType> types, eBuffKindType kind) const {
    std::vector<int> weights;
    for (const BuffInfo& buff : save.buffs()) {
        const auto* row = data.Find<Rows::Buff>(buff.buffid());
        if (!row || !Contains(types, row->Buff_Type)) continue;
        if (kind != eBuffKindType::None && row->Buff_Kind != kind) continue;
        const eBuffTimeType time = row->Buff_Time_Type;
        const bool expires = time == eBuffTimeType::Limit_Date || time == eBuffTimeType::Limit_Use_Time;
        if (expires && buff.expiretime() <= now) continue;
        // Repeats add strength to permanent buffs only: value 500 held three times weighs 1500,
        // but a timed buff still weighs 500.
        weights.push_back(row->Buff_Type_Value * (time == eBuffTimeType::Permanence ? buff.effectcount() : 1));
    }
    return weights;
}

int User::BuffSum(std::initializer_list<eBuffType> types, eBuffKindType kind) const {
    const std::vector<int> weights = BuffWeights(types, kind);
    return std::accumulate(weights.begin(), weights.end(), 0);
}

int User::Boosted(int item, int base, eBuffKindType kind) const {
    using enum eBuffType;
    if (item == kLife) {
        // Percentages are summed before rounding, unlike a crop's below. Base 3 with two buffs of
        // 1000 gives 4 here, but 5 for a crop.
        const int percent = BuffSum({Increase_Percent_LifeHarvest, Increase_Percent_Life_And_AOHarvest}, kind);
        return base + Share(base, percent) + BuffSum({Add_LifeHarvest, Add_Life_And_AOHarvest}, kind);
    }
    if (item == kAO) return base + Share(base, BuffSum({Increase_Percent_AOHarvest}, kind));

    // A crop's buffs are rounded up one by one.
    int total = base;
    const eBuffType type = item == kCoral ? Increase_Percent_CoralHarvest : Increase_Percent_SeaweedHarvest;
    for (const int weight : BuffWeights({type}, kind)) total += Share(base, weight);
    return total;
}

int User::LifeStorage() const {
    const int base = Stone().Storage_Item_Count;
    return base + Share(base, BuffSum({eBuffType::Increase_Percent_LifeStorage})) +
           BuffSum({eBuffType::Add_LifeStorage});
}

Ticks User::Shortened(int seconds, eBuffType percent, eBuffType flat) const {
    // The percentage comes off first, then the flat seconds, never going below zero: 100 seconds
    // with 2500 and 10 become 75, then 65.
    return std::max<Ticks>(0, seconds * (kWhole - BuffSum({percent})) / kWhole - BuffSum({flat})) * kSecond;
}

}  // namespace Server
