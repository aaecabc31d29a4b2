// Describes an account for a test to start from: that of a new player, changed step by step in the order written.
//
//     Account().Level(5).TutorialsDone().Coral(0).Building(1001).Fish(101, 3)
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Server {

class User;

class Account {
public:
    Account& Name(std::string name);
    // With its level rewards taken.
    Account& Level(int level, int exp = 0);
    Account& StoneLevel(int level);
    Account& StorageLevel(int level);
    // With their landmarks and pollutants.
    Account& Areas(int count);
    Account& NoPollution();

    // These set totals.
    Account& Life(int total);
    Account& Cash(int total);
    Account& AO(int total);
    Account& Coral(int total);
    Account& Seaweed(int total);
    Account& Item(int item, int total);
    Account& AdViews(int count);

    // In the world, whatever the air.
    Account& Fish(int kind, int growthLevel = 1);
    Account& ShelteredFish(int kind, int growthLevel = 1);
    Account& Recipe(int recipe);
    // A structure on its node, or a bot.
    Account& Building(int type, int level = 1);
    // At a position in world units.
    Account& Decoration(int type, float x, float y, float z);
    Account& Buff(int buff);
    Account& Friend(unsigned uid);

    // The scenario and every trigger tutorial, which also opens the first quest chapter.
    Account& TutorialsDone();
    Account& Tutorial(int lastChapter, int triggerBits = 0);
    Account& Chapter(int mainQuestChapter);
    // A seeded account has answered today's calendar, unless it asks for this.
    Account& AttendanceDue();
    // A seeded account is older than anything that the server keeps, unless it was made at the moment it is seeded.
    Account& MadeNow();

    // Anything else, through "server/model/user.h".
    Account& With(std::function<void(User&)> change);

    void ApplyTo(User& user) const;

private:
    std::vector<std::function<void(User&)>> m_Changes;
};

}  // namespace Server
