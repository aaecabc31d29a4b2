/*
 * Starts an account, credits what time has brought it, and holds the rules for tutorials, areas,
 * mail and friend lists. All of it works on the account's save and takes `now` as the one present
 * moment of the call. Start fills a fresh save in an order that matters: levels and clocks, then
 * the stone and the first area, then the starting gifts, and last it wipes the achievements.
 * CatchUp can run again at any time, since it moves each clock along with what it credits.
 */
#include "server/model/user.h"

namespace Server {
namespace {

constexpr int kLastScenarioChapter = 11;
constexpr int kDailyAdViews = 5;
constexpr Ticks kMailLifetime = 30 * kDay;

struct Charge {
    int count;
    Ticks time;
};

// One more for each interval that has passed. The time is that of the last one that came: the intervals that pass
// once the charge is full bring nothing and leave it, as the client's recharge leaves its own.
Charge Recharge(Charge charge, int limit, Ticks interval, Ticks now) {
    // A full charge comes back as it is, an interval of zero would divide by zero, and a clock
    // behind the saved time would take some away.
    if (charge.count >= limit || interval <= 0 || now < charge.time) return charge;
    // With 2 of 5, an interval of 10 and a saved time of 100, a `now` of 125 gives 4 at time 120.
    // The 5 left over count towards the next one.
    const Ticks steps = std::min<Ticks>((now - charge.time) / interval, limit - charge.count);
    return {static_cast<int>(charge.count + steps), charge.time + steps * interval};
}

}  // namespace

void User::Start(const std::string& name) {
    save.mutable_profile()->set_name(name);
    save.mutable_profile()->set_picture(1);
    save.mutable_profile()->set_frame(1);
    save.set_level(1);
    save.set_rewarded_level(1);
    save.set_storage_level(1);
    save.set_map_level(1);
    save.set_start_time(now);
    save.set_life_time(now);
    save.set_login_time(now);
    save.set_active_time(now);
    save.set_ad_count(data.Constant(eConstantType::AD_Max_Count));
    save.set_ad_time(now);
    save.set_ad_day(Today());

    CleaningSave& cleaning = *save.mutable_cleaning();
    cleaning.set_regrow_time(now);
    cleaning.set_helps(data.Constant(eConstantType::Purification_Charge_Max));
    cleaning.set_help_time(now);
    cleaning.set_gifts(1);
    cleaning.set_gift_time(now);

    // Has to be the first building, since Furnish in neighbours.cpp merges into index 0.
    AddBuilding(kStoneBuilding, Building2::WORLD);
    OpenNextArea();

    const World::Start& start = data.WorldFile().start();
    Give(start.items());
    for (const int recipe : start.recipes()) OpenRecipe(recipe);
    for (const Post& mail : start.mails()) AddMail(mail);
    save.clear_achievements();  // What one starts with has not been earned.
}

void User::CatchUp() {
    if (call.isLook) return;
    using enum eConstantType;
    const int adLimit = data.Constant(AD_Max_Count);
    // Not below 0, so a clock set back brings no views and leaves ad_day where it was.
    const int days = std::max(0, Today() - save.ad_day());
    // The daily views come first, capped at the limit, and the timed recharge fills only the room
    // that is left.
    const Charge ads = Recharge({std::min(adLimit, save.ad_count() + days * kDailyAdViews), save.ad_time()}, adLimit,
                                data.Constant(AD_Count_Charge_Time) * kSecond, now);
    save.set_ad_count(ads.count);
    save.set_ad_time(ads.time);
    save.set_ad_day(save.ad_day() + days);

    CleaningSave& cleaning = *save.mutable_cleaning();
    const Charge helps = Recharge({cleaning.helps(), cleaning.help_time()}, data.Constant(Purification_Charge_Max),
                                  data.Constant(Purification_Charge_Time) * kSecond, now);
    cleaning.set_helps(helps.count);
    cleaning.set_help_time(helps.time);

    const Charge gifts =
        Recharge({cleaning.gifts(), cleaning.gift_time()}, data.Constant(Pollutant_RegenerationStone_Count_Max),
                 data.Constant(Pollutant_RegenerationStone_Time_Interval) * kMinute, now);
    cleaning.set_gifts(gifts.count);
    cleaning.set_gift_time(gifts.time);
}

bool User::Once(const std::string& name) {
    if (Contains(save.used_once(), name)) return false;
    save.add_used_once(name);
    return true;
}

// One counter serves mail and guest book entries alike, so a number is not used twice within a
// save.
int User::NextUid() {
    save.set_last_uid(save.last_uid() + 1);
    return save.last_uid();
}

bool User::InTutorial() const {
    return save.tutorial() < kLastScenarioChapter;
}

void User::FinishTutorials() {
    save.set_tutorial(kLastScenarioChapter);
    for (int trigger = 1; trigger < ToInt(eTutoTriggerType::MaxCount); ++trigger) {
        ClearTrigger(static_cast<eTutoTriggerType>(trigger));
    }
    // OpenChapter wipes the quest set, so an account that is already in a chapter is left alone.
    if (save.main_quests().id() == 0 && data.Find<Rows::Quest_Main>(1)) OpenChapter(1);
}

void User::ClearTrigger(eTutoTriggerType trigger) {
    // One bit for each trigger: trigger 3 sets the bit worth 8. The value has to stay below the
    // width of an int.
    save.set_tutorial_triggers(save.tutorial_triggers() | 1 << ToInt(trigger));
}

int User::OpenNextArea() {
    // Counts up even when the tables have no such area. Then there is no landmark and the result
    // is 0.
    save.set_open_area(save.open_area() + 1);
    for (const auto* node : data.Where(&Rows::World_Pollutant_Node::Area_ID, save.open_area())) {
        if (node->Pollutant_Type == ePollutantType::OneshotArea) save.mutable_cleaning()->add_area_nodes(node->ID);
    }
    const auto* area = data.Find<Rows::World_Area>(save.open_area());
    if (!area || area->Building_Landmark_On != 1) return 0;
    return AddBuilding(area->Building_Landmark_ID, Building2::WORLD).buildinguid();
}

void User::AddMail(Post mail) {
    mail.set_postid(NextUid());
    mail.set_deletetime(mail.deletable() == 1 ? now + kMailLifetime : kNever);
    // The client deletes only what has been collected.
    if (mail.rewards().empty() && mail.rewardfishid() == 0) mail.set_received(1);
    *save.add_posts() = std::move(mail);
}

FriendInfo User::Summary(const User& viewer) const {
    FriendInfo info;
    info.set_uid(uid);
    info.set_lev(save.level());
    info.set_profileid(save.profile().picture());
    info.set_frameid(save.profile().frame());
    info.set_name(save.profile().name());
    info.set_greeting(save.profile().greeting());
    info.set_gender(save.profile().gender());
    info.set_age(save.profile().age());
    info.set_lastlogintimetick(save.login_time());
    // The two directions differ: this asks whether this player lists the viewer, while the memo
    // below comes from the viewer's own list.
    info.set_istogether(HasFriend(viewer.uid));
    if (const auto* friendship = FindBy(viewer.save.social().friends(), &SocialSave::Friendship::uid, uid)) {
        info.set_comment(friendship->memo());
    }
    return info;
}

bool User::HasFriend(Uid other) const {
    return FindBy(save.social().friends(), &SocialSave::Friendship::uid, other) != nullptr;
}

}  // namespace Server
