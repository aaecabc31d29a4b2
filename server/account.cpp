/*
 * Builds a description of an account as a queue of changes. The builder methods queue lambdas
 * through With and return the same object, and no user is touched until ApplyTo runs the queue. A
 * later change therefore works on what the earlier ones left and can overwrite it.
 */
#include "server/account.h"

#include <cmath>

#include "server/model/user.h"

namespace Server {
namespace {

constexpr float kPositionScale = 1000;

void AddGrownFish(User& user, int kind, int growthLevel, Fish::eStatus status) {
    Fish& fish = user.AddFish(kind, false);
    fish.set_status(status);
    fish.set_growthlevel(growthLevel);
    user.RestartHarvest(fish);
    user.RestartTouch(fish);
}

}  // namespace

Account& Account::Name(std::string name) {
    // The name is captured by value, since the change runs after the parameter is gone.
    return With([=](User& user) { user.save.mutable_profile()->set_name(name); });
}

Account& Account::Level(int level, int exp) {
    return With([=](User& user) {
        user.save.set_level(level);
        user.save.set_rewarded_level(level);
        user.save.set_exp(exp);
    });
}

Account& Account::StoneLevel(int level) {
    return With([=](User& user) {
        // Changes the stone building that the user already has; none is added, so it must exist by
        // then.
        FindBy(*user.save.mutable_buildings(), &Building2::buildingid, kStoneBuilding)->set_level(level);
    });
}

Account& Account::StorageLevel(int level) {
    return With([=](User& user) { user.save.set_storage_level(level); });
}

Account& Account::Areas(int count) {
    // Areas only opens: a user with 3 open areas keeps them all under Areas(2).
    return With([=](User& user) {
        while (user.save.open_area() < count) user.OpenNextArea();
    });
}

// Goes after Areas in a chain, since areas that are opened later bring their own pollutants.
Account& Account::NoPollution() {
    return With([](User& user) {
        user.save.mutable_cleaning()->clear_area_nodes();
        user.save.mutable_cleaning()->clear_random_nodes();
    });
}

Account& Account::Life(int total) {
    return Item(kLife, total);
}

Account& Account::Cash(int total) {
    return Item(kCash, total);
}

Account& Account::AO(int total) {
    return Item(kAO, total);
}

Account& Account::Coral(int total) {
    return Item(kCoral, total);
}

Account& Account::Seaweed(int total) {
    return Item(kSeaweed, total);
}

Account& Account::Item(int item, int total) {
    // The entry is made if missing and replaced if present, so Coral(5000).Coral(0) leaves 0.
    return With([=](User& user) { (*user.save.mutable_items())[item] = total; });
}

Account& Account::AdViews(int count) {
    return With([=](User& user) { user.save.set_ad_count(count); });
}

Account& Account::Fish(int kind, int growthLevel) {
    // Before ::, Fish is looked up as a type, so it means the saved fish and not this method.
    return With([=](User& user) { AddGrownFish(user, kind, growthLevel, Fish::WORLD); });
}

Account& Account::ShelteredFish(int kind, int growthLevel) {
    return With([=](User& user) { AddGrownFish(user, kind, growthLevel, Fish::SHELTER); });
}

Account& Account::Recipe(int recipe) {
    return With([=](User& user) { user.OpenRecipe(recipe); });
}

Account& Account::Building(int type, int level) {
    return With([=](User& user) { user.AddBuilding(type, Building2::WORLD).set_level(level); });
}

Account& Account::Decoration(int type, float x, float y, float z) {
    return With([=](User& user) {
        Building2& building = user.AddBuilding(type, Building2::WORLD);
        // Positions are saved as whole thousandths of a world unit. lround goes to the nearest,
        // where a plain conversion would cut towards zero: -0.0016 gives -1.6 and is saved as -2,
        // not -1.
        building.set_posx(std::lround(x * kPositionScale));
        building.set_posy(std::lround(y * kPositionScale));
        building.set_posz(std::lround(z * kPositionScale));
    });
}

Account& Account::Buff(int buff) {
    return With([=](User& user) { user.AddBuff(buff); });
}

Account& Account::Friend(unsigned uid) {
    return With([=](User& user) { user.save.mutable_social()->add_friends()->set_uid(uid); });
}

Account& Account::TutorialsDone() {
    return With([](User& user) { user.FinishTutorials(); });
}

// Replaces both values, so Tutorial(2) after TutorialsDone leaves no trigger bits set.
Account& Account::Tutorial(int lastChapter, int triggerBits) {
    return With([=](User& user) {
        user.save.set_tutorial(lastChapter);
        user.save.set_tutorial_triggers(triggerBits);
    });
}

Account& Account::Chapter(int mainQuestChapter) {
    return With([=](User& user) { user.OpenChapter(mainQuestChapter); });
}

Account& Account::AttendanceDue() {
    return With([](User& user) { user.save.clear_attendance(); });
}

Account& Account::MadeNow() {
    return With([](User& user) { user.save.set_start_time(user.now); });
}

Account& Account::With(std::function<void(User&)> change) {
    m_Changes.push_back(std::move(change));
    return *this;
}

void Account::ApplyTo(User& user) const {
    // These defaults are set before the queue runs, so that MadeNow and AttendanceDue can undo
    // them.
    user.save.clear_start_time();
    AttendanceSave& attendance = *user.save.mutable_attendance();
    attendance.set_claim_time(user.now);
    attendance.set_step_time(user.now);
    attendance.set_yesterday_claimed_on(user.Today());
    for (const auto& change : m_Changes) change(user);
}

}  // namespace Server
