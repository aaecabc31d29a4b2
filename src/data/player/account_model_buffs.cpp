// What the account's buffs add to yields. The scaling is in single precision because the server's is.
#include <algorithm>
#include <cmath>

#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/tables/buff_table.h"
#include "field/entities/models/environment_model.h"
#include "framework/core/framework.h"
#include "framework/core/hooks.h"
#include "protocol/messages/Buff.pb.h"

namespace Game {
namespace {

using enum eBuffType;

// Percentages are stored in hundredths of a percent.
constexpr float kUnitToShare = 0.0001f;
// A stored 1250 is 12.5 with this factor, for showing, and 0.125 with the one above, for
// multiplying.
constexpr float kUnitToPercent = 0.01f;

// One buff in force, joined with what its table row says. The amount already includes the effect
// count, and its unit depends on the type: hundredths of a percent for the Increase_Percent types,
// plain pieces for the Add types.
struct ActiveBuff {
    Ref<Protocol::BuffInfo> info;
    eBuffKindType kind;
    eBuffType type;
    int64_t amount;
};
using ActiveBuffs = std::vector<ActiveBuff>;

// The buff types that raise one yield.
struct Yield {
    std::vector<eBuffType> byPercent;
    std::vector<eBuffType> byAmount;
};
const Yield kLifeProduct = {{Increase_Percent_LifeHarvest, Increase_Percent_Life_And_AOHarvest},
                            {Add_LifeHarvest, Add_Life_And_AOHarvest}};
const Yield kLifeStorage = {{Increase_Percent_LifeStorage}, {Add_LifeStorage}};
// Has no flat types, so the flat part of its sum is 0 and only percentages count.
const Yield kAOProduct = {{Increase_Percent_AOHarvest}, {}};

// The expiry tick itself is already outside the buff: with an expiretime of 500 it works at 499
// and is gone at 500. For the other time types expiretime is ignored.
bool HasExpired(const Protocol::BuffInfo& info, eBuffTimeType timeType, int64_t now) {
    const bool isTimed = timeType == eBuffTimeType::Limit_Date || timeType == eBuffTimeType::Limit_Use_Time;
    return isTimed && now >= info.expiretime();
}

// Apart from All, the filter splits buffs in two: Deco lets through the Deco kind alone, and any
// other value lets through everything except Deco.
bool Passes(eLifeBuffType filter, eBuffKindType kind) {
    return filter == eLifeBuffType::All || (filter == eLifeBuffType::Deco) == (kind == eBuffKindType::Deco);
}

// A buff that the game data does not know has no effect.
ActiveBuffs Active(const AccountModel::Buffs& buffs, const BuffTable& table, int64_t now,
                   eLifeBuffType filter = eLifeBuffType::All) {
    ActiveBuffs active;
    for (const auto& [id, info] : buffs) {
        const auto data = table.GetData(info->buffid());
        if (!data) continue;
        const auto& row = data->tableData;
        if (HasExpired(*info, row.Buff_Time_Type, now) || !Passes(filter, row.Buff_Kind)) continue;
        // Only permanent buffs stack. One worth 200 with an effectcount of 3 gives 600, while a
        // buff of another time type gives 200 whatever its effectcount.
        const int64_t times = row.Buff_Time_Type == eBuffTimeType::Permanence ? info->effectcount() : 1;
        active.push_back({info, row.Buff_Kind, row.Buff_Type, times * row.Buff_Type_Value});
    }
    return active;
}

// Each buff is added at most once, even if its type were listed twice, and no matching buff gives
// 0.
int64_t Sum(const ActiveBuffs& buffs, const std::vector<eBuffType>& types) {
    int64_t sum = 0;
    for (const ActiveBuff& buff : buffs) {
        if (std::ranges::count(types, buff.type) > 0) sum += buff.amount;
    }
    return sum;
}

// The product is taken in 64 bits: a large base times a large percentage would overflow 32 and turn the bonus
// negative.
int ShareOf(int baseVal, int64_t units) {
    // A fraction is rounded up: a base of 130 with 1250 units is 162500 * 0.0001 = 16.25, which
    // becomes 17.
    return static_cast<int>(std::ceil(static_cast<float>(baseVal * units) * kUnitToShare));
}

// Percentages are added up before the one rounding, and the flat amount is not scaled by them.
// With a base of 130, two buffs of 625 and a flat 5, the result is 5 + 17 = 22; rounding each buff
// by itself would give 5 + 9 + 9 = 23.
int Bonus(const ActiveBuffs& buffs, const Yield& yield, int baseVal) {
    const int64_t percent = Sum(buffs, yield.byPercent);
    const int64_t flat = Sum(buffs, yield.byAmount);
    return percent + flat == 0 ? 0 : static_cast<int>(flat) + ShareOf(baseVal, percent);
}

// Works on its own copy of the list, so erasing leaves the caller's buffs alone. A crop other than
// coral or seaweed gets an empty list and therefore no bonus.
ActiveBuffs ForCrop(ActiveBuffs buffs, eItemType crop) {
    if (crop != eItemType::Coral && crop != eItemType::Seaweed) return {};
    const eBuffType type = crop == eItemType::Coral ? Increase_Percent_CoralHarvest : Increase_Percent_SeaweedHarvest;
    std::erase_if(buffs, [type](const ActiveBuff& buff) { return buff.type != type; });
    return buffs;
}

// What one source adds, as the tooltips show it.
struct SourceBonus {
    int fromPercent = 0;
    int total = 0;
};

// Every kind but Deco and Etc is one source, which goes by Item here.
SourceBonus BonusOfSource(ActiveBuffs buffs, eBuffKindType source, const Yield& yield, int baseVal) {
    // Folding the remaining kinds into Item puts each buff in exactly one source, so none is shown
    // twice or left out of the split.
    std::erase_if(buffs, [source](const ActiveBuff& buff) {
        const bool isOwnSource = buff.kind == eBuffKindType::Deco || buff.kind == eBuffKindType::Etc;
        return (isOwnSource ? buff.kind : eBuffKindType::Item) != source;
    });
    const float share = static_cast<float>(Sum(buffs, yield.byPercent)) * kUnitToShare;
    // Rounded up per source, so the tooltip lines can add up to more than Bonus gives. With a base
    // of 130, Deco and Etc at 625 units each show 9 and 9, while Bonus rounds 16.25 once to 17.
    const int fromPercent = static_cast<int>(std::ceil(share * static_cast<float>(baseVal)));
    return {fromPercent, fromPercent + static_cast<int>(Sum(buffs, yield.byAmount))};
}

// The decorations' line is always there; another only when its `decisive` figure is above 0.
std::string Breakdown(const ActiveBuffs& buffs, const Yield& yield, int baseVal, int SourceBonus::* decisive) {
    // The order here is the order of the lines in the text. Deco has to stay first, because the
    // line break below is written before each other line and relies on a line already being there.
    constexpr std::pair<eBuffKindType, const char*> kLines[] = {{eBuffKindType::Deco, "UiPopupDecoValue"},
                                                                {eBuffKindType::Etc, "UiPopupEtcValue"},
                                                                {eBuffKindType::Item, "UiPopupBuffValue"}};
    StringMaker text;
    for (const auto& [source, key] : kLines) {
        const SourceBonus bonus = BonusOfSource(buffs, source, yield, baseVal);
        if (source != eBuffKindType::Deco) {
            // The pointer to member lets the caller choose the test, but the figure printed is the
            // total in either case.
            if (bonus.*decisive <= 0) continue;
            text.AppendLine();
        }
        text.AppendFormat(Hooks::LocalText(key), STD::Thound_Format(bonus.total), "");
    }
    return text.ToString();
}

}  // namespace

// Expiry is judged by the environment model's tick, so expiretime has to be on the same clock.
int64_t AccountModel::Now() const {
    return Database().environmentModel->Get_CurrTick();
}

// Keeps a copy of its own, so the caller's message may go away afterwards. Entries are keyed by
// buff id, and a newer message for the same id takes the old one's place.
void AccountModel::StoreBuff(const Protocol::BuffInfo& buff) {
    BuffInfoDic.Set(buff.buffid(), MakeRef<Protocol::BuffInfo>(buff));
}

// Expired buffs are filtered out of the result but stay in BuffInfoDic; the queries below filter
// afresh on each call. The result refers to the same BuffInfo objects, not to copies.
AccountModel::Buffs AccountModel::GetAvailableBuffDic() const {
    Buffs available;
    for (const ActiveBuff& buff : Active(BuffInfoDic, *buffTable, Now())) available.Add(buff.info->buffid(), buff.info);
    return available;
}

// Compares the table's exact kind, without the folding into Item that the tooltips use.
std::vector<Ref<Protocol::BuffInfo>> AccountModel::GetBuffKind(eBuffKindType kind) const {
    std::vector<Ref<Protocol::BuffInfo>> found;
    for (const ActiveBuff& buff : Active(BuffInfoDic, *buffTable, Now())) {
        if (buff.kind == kind) found.push_back(buff.info);
    }
    return found;
}

// Counts buffs, not their stacks: a permanent buff with an effectcount of 3 is 1 here.
int AccountModel::GetBuffCount(eBuffType type) const {
    return static_cast<int>(std::ranges::count(Active(BuffInfoDic, *buffTable, Now()), type, &ActiveBuff::type));
}

int AccountModel::GetLifeProductBuff(int baseVal, eLifeBuffType filter) const {
    return Bonus(Active(BuffInfoDic, *buffTable, Now(), filter), kLifeProduct, baseVal);
}

int AccountModel::GetLifeStorageBuff(int baseVal) const {
    return Bonus(Active(BuffInfoDic, *buffTable, Now()), kLifeStorage, baseVal);
}

int AccountModel::GetAOProductBuff(int baseVal, eLifeBuffType filter) const {
    return Bonus(Active(BuffInfoDic, *buffTable, Now(), filter), kAOProduct, baseVal);
}

int AccountModel::GetFarmlandProductBuff(int baseVal, eItemType itemType, eLifeBuffType filter) const {
    // Unlike the other bonuses, this one is rounded up buff by buff.
    int bonus = 0;
    // Two coral buffs of 625 on a base of 130 give 9 + 9 = 18, where rounding their sum once would
    // give 17.
    for (const ActiveBuff& buff : ForCrop(Active(BuffInfoDic, *buffTable, Now(), filter), itemType))
        bonus += ShareOf(baseVal, buff.amount);
    return bonus;
}

// Gives percent, not a share, and does not round: 1250 units come out as 12.5.
float AccountModel::GetAOProductBuffPercent() const {
    return static_cast<float>(Sum(Active(BuffInfoDic, *buffTable, Now()), kAOProduct.byPercent)) * kUnitToPercent;
}

float AccountModel::GetFarmlandProductBuffPercent(eItemType itemType) const {
    float percent = 0;
    for (const ActiveBuff& buff : ForCrop(Active(BuffInfoDic, *buffTable, Now()), itemType)) {
        percent += static_cast<float>(buff.amount) * kUnitToPercent;
    }
    return percent;
}

std::string AccountModel::GetLifeProductBuffToString(int baseVal) const {
    // Tests the total, so a source that adds only a flat amount still gets its line.
    return Breakdown(Active(BuffInfoDic, *buffTable, Now()), kLifeProduct, baseVal, &SourceBonus::total);
}

std::string AccountModel::GetLifeStorageBuffToString(int baseVal) const {
    // Tests the percentage part, so an Etc or Item source with only a flat amount gets no line
    // here.
    return Breakdown(Active(BuffInfoDic, *buffTable, Now()), kLifeStorage, baseVal, &SourceBonus::fromPercent);
}

}  // namespace Game
