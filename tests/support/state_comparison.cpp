/*
 * Compares what the client holds of a player with what the local server would answer at that
 * moment, and returns the differences as a list. CompareWithServer reads the server's side through
 * Peek and Look, rebuilds the client's side of each reply from the user database, and hands both
 * to one Comparison. Its Comparer walks two messages of one type by protobuf reflection and leaves
 * out what kMayDiffer allows. Those allowances depend on the moment, so Situations works out which
 * of them hold before the walk starts; a few are settled by the values themselves or by the
 * functions that build the client's side. A field added to a reply is walked without new code, but
 * the client's side reads as its default until a builder fills it.
 */
#include "tests/support/state_comparison.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "data/account/held_totals.h"
#include "data/player/account_model.h"
#include "data/player/user_database.h"
#include "data/player/user_house_model.h"
#include "data/player/user_map_data_model.h"
#include "data/player/user_production_model.h"
#include "data/tables/game_rule_tables.h"
#include "features/environment/models/expedition_data.h"
#include "features/environment/pollution/pollution_system.h"
#include "features/events/models/attendance_data_model.h"
#include "features/events/models/game_day.h"
#include "features/events/tables/event_pass_table.h"
#include "features/production/tables/building_table.h"
#include "features/quests/models/achievement_inst_data.h"
#include "features/quests/models/quest_data_model.h"
#include "features/quests/models/tutorial_data_model.h"
#include "features/quests/tutorial/tutorial_popup_manager.h"
#include "features/shop/models/box_data_model.h"
#include "features/shop/models/random_shop_data_model.h"
#include "features/social/models/community_data_model.h"
#include "features/social/models/mail_data_model.h"
#include "features/social/models/ranking_data_model.h"
#include "field/entities/actor/actor_entity.h"
#include "field/entities/models/environment_model.h"
#include "field/entities/registry/game_entity_system.h"
#include "framework/core/framework.h"
#include "framework/util/game_math.h"
#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Achievement.pb.h"
#include "protocol/messages/Buff.pb.h"
#include "protocol/messages/Building2.pb.h"
#include "protocol/messages/Clean.pb.h"
#include "protocol/messages/Event.pb.h"
#include "protocol/messages/Expedition.pb.h"
#include "protocol/messages/Fish2.pb.h"
#include "protocol/messages/Friend.pb.h"
#include "protocol/messages/Item2.pb.h"
#include "protocol/messages/Landmark.pb.h"
#include "protocol/messages/Postbox.pb.h"
#include "protocol/messages/Production.pb.h"
#include "protocol/messages/Quest.pb.h"
#include "protocol/messages/Rank.pb.h"
#include "protocol/messages/Store.pb.h"
#include "server/local_server.h"
#include "server/model/user.h"
#include "ui/window/popup_manager.h"

namespace Testing {
namespace {

namespace Protocol = CommonLib::Protocol;
using CommonLib::Protocol::ProtocolType;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// The item ids of the balances that the account holds as fields of its own, and which are no stored items.
constexpr int kLastBalanceItem = 6;
// A tick is a ten-millionth of a second, or 100 ns. An interval of 600 seconds comes to
// 6,000,000,000 ticks, which 32 bits cannot hold, so tick arithmetic here stays in int64_t.
constexpr int64_t kTicksPerSecond = 10'000'000;
// World positions are real numbers on the client and whole thousandths in the server's building
// records: 1.5 on the client stands for 1500 there.
constexpr float kPositionScale = 1000;
constexpr int kOpenedLandmarkSkin = 1;

// Lists that are compared position by position; every other list of numbers is a set.
const std::set<std::string> kInOrder = {"Counts", "RewardChecks", "QuestIDs", "QuestID"};

// Every field that may differ, when, and why, in one list. A path is a field, or every field under it, with the
// records' keys left out.
const std::vector<Allowance> kMayDiffer = {
    // Not the player's state, or compared elsewhere.
    {"Account_Info/RewardedLevel", When::Always,
     "the login keeps no rewarded level: the level-up reward is asked for the level reached"},
    {"Account_Info/LastUpdateTimeTicks", When::Always,
     "the moment of the account's last request; the login keeps it nowhere"},
    {"Fish_List/UpdateAO", When::Always,
     "the bots' harvest while the player was away, a gain that only the login brings"},
    {"Fish_List/FishAir", When::Always, "the same total as Account_Info/FishAir, compared there"},
    {"Building_List/BuildingAir", When::Always, "the same total as Account_Info/BuildingAir, compared there"},
    {"Building_List/BuildingClean", When::Always, "the same total as Account_Info/BuildingClean, compared there"},
    {"Building_List/DecoPoint", When::Always, "the same total as Account_Info/DecoPoint, compared there"},
    {"Expedition_List/ExpeditionLasts", When::Always, "no list that the client keeps"},
    {"Clean_Info/LastUpdateTimeTics", When::Always,
     "the moment of the last regrowth, which the server sets as it answers"},
    {"Clean_Info/Visitors", When::Always, "who came by lately: other players, shown once and not the player's state"},
    {"Clean_Info/Friends", When::Always, "the friends who may help clean, as they were when the list was asked for"},
    {"Clean_Info/FixLastUpdateTicks", When::Always,
     "when the last gift box came: the client's gift box counts them on its own clock"},
    {"Clean_Info/FixCount", When::Always,
     "the gift boxes waiting, which the client's gift box adds on its own clock as it waits"},
    {"Friend_List/Friend/LastLoginTimeTick", When::Always,
     "when each friend last played, which changes with their play"},
    {"Friend_List/Friend/Lev", When::Always, "each friend's level, which changes with their play"},
    {"Building_List/Buildings/SkinID", When::LandmarkJustOpened,
     "the landmark of an area just opened is written down with skin 1, which nothing reads of a landmark"},
    {"Production_List/Farmlands/Product", When::Harvested,
     "a harvest empties the field's record in place and leaves the count of what grew; the server forgets the crop"},
    {"Building_List/Skins", When::OwnSkin,
     "skin 0 is each building's own look: an unlocked field records it as owned, which the server's list never names "
     "and nothing reads"},
    {"Map_Records", When::EditHoldsObject,
     "an object taken out of storage in edit mode is placed on the client at once, and on the server once the edit is "
     "confirmed"},

    // Kept on the client until a later request tells the server, or until what plays out has ended.
    {"Fish_List/Fishes/AcquireTime", When::ClientHoldsZero,
     "a fish whose AO a bot has taken waits without a time until the bots' collection is sent and answered"},
    {"Expedition_List/Expeditions/EndTimeTick", When::BothPassed,
     "a trip finished for cash ends a tick before the client's now, as its reply arrives, and at the server's now"},
    {"Account_Info/Tutorial", When::LessonPlays,
     "while a lesson plays: its chapter is reported at its last step and counts as done once the next one starts"},
    {"Account_Info/TutorialTrigger", When::LessonMarksItsTrigger,
     "while the first voyage's or the free box's lesson plays: it marks itself done on the client at its start, and "
     "the server marks it as the lesson's voyage or box goes out"},
    {"Fish_List/Fishes/Status", When::FishWindowOpen,
     "while the fish window is open: it moves fish as the player goes and tells the server as it closes"},
    {"Fish_List/Fishes/IsLock", When::FishWindowOpen,
     "while the fish window is open: it locks fish as the player goes"},
    {"Account_Info/FishAir", When::FishWindowOpen,
     "while the fish window is open: the air of the fish that it has moved"},
    {"Postbox_List/Posts/Received", When::MailResultOpen,
     "a mail counts as collected once the window of what it gave has closed"},
    {"Clean_Info/AreaNodes", When::PollutantDisappears,
     "a cleaned pollutant's node is let go as its disappearing ends"},
    {"Clean_Info/RandomNodes", When::PollutantDisappears,
     "a cleaned pollutant's node is let go as its disappearing ends"},
    // Only a comparison that has waited in vain for the window meets these: one made in play waits until nothing is
    // held.
    {"Account_Info/Level", When::TotalsHeld, "a held reply's level is shown as its window closes"},
    {"Account_Info/Exp", When::TotalsHeld, "a held reply's experience is shown as its window closes"},
    {"Account_Info/Life", When::TotalsHeld, "a held reply's Life is shown as its window closes"},
    {"Account_Info/NerovaCash", When::TotalsHeld, "a held reply's cash is shown as its window closes"},
    {"Account_Info/AO", When::TotalsHeld, "a held reply's AO is shown as its window closes"},
    {"Account_Info/Coral", When::TotalsHeld, "a held reply's coral is shown as its window closes"},
    {"Account_Info/Seaweed", When::TotalsHeld, "a held reply's seaweed is shown as its window closes"},
    {"Account_Info/AreaAir", When::TotalsHeld, "an area's air, held while its opening plays"},
    {"Account_Info/AreaClean", When::TotalsHeld, "an area's clean value, held while its opening plays"},
    {"Items", When::TotalsHeld, "a held reply's stored items are counted as its window closes"},

    // Counted on the client's own clock.
    {"Account_Info/AdCount", When::AdvertRecharged,
     "the adverts, which the client recharges on its own clock once their interval has passed"},
    {"Account_Info/AdLastUpdateTime", When::AdvertRecharged, "when the client's own recharge last added an advert"},
    {"Account_Info/AdLastUpdateTime", When::AdvertCountsAgree,
     "the client's recharge marks the frame in which it added an advert, the server's the end of the interval"},
    {"Clean_Info/CleanHelpCount", When::CleanHelpRecharged,
     "the clean helps, which the client recharges on its own clock once their interval has passed"},
    {"Clean_Info/CleanHelpCountLastUpdateTick", When::CleanHelpRecharged,
     "when the client's own recharge last added a clean help"},
    {"Clean_Info/CleanHelpCountLastUpdateTick", When::CleanHelpCountsAgree,
     "the client's recharge marks the frame in which it added a help, the server's the end of the interval"},

    // Renewed by the server when it is next asked once their time has come; the client keeps what it was told.
    {"Random_List", When::RandomShopDue, "the random shop's offers, redrawn at the day's turn"},
    {"Account_Info/RandomResetCount", When::RandomShopDue,
     "the random shop's redraws, counted afresh at the day's turn"},
    {"Account_Info/RandomResetTime", When::RandomShopDue, "the random shop's next redraw"},
    {"Quest_List/Daily", When::DailyQuestsDue, "the daily quests, drawn afresh at the day's turn"},
    {"EventPass_Info/Daily", When::PassDailyDue, "the pass's daily challenges, drawn afresh at the day's turn"},
    {"EventPass_Info/DailyNextUpdateTick", When::PassDailyDue, "the pass's next daily draw"},
    {"EventPass_Info", When::PassBegan,
     "a pass that began since the client last asked, which the server joins as asked"},
    {"Postbox_List/Posts/DeleteTime", When::PastItsTime,
     "a mail past its time, which the server drops as it lists the mails and the client hides"},
    {"Store_Get_Product_Count/Products/resetTime", When::PastItsTime,
     "a purchase counter past its time, which the server forgets as it lists them"},
    {"Attendance_Info", When::AttendanceDayTurned,
     "the calendar as of the day on which the client last asked: yesterday, the month's goal"},
    {"PrevRank_Info", When::SeasonEnded,
     "the results of the season that had ended last when the client asked, until it asks again"},
    {"Friend_List/dailyCount", When::FriendsDayTurned,
     "the friends added today, as the friend list or the last friend added told it before the game day turned"},
    {"Like_List", When::LikesDayTurned,
     "the likes given today: the list that the login brought only grows until the next login"},

    // Asked for only as the field's start goes on: the attendance as the main screen opens, the quests once the
    // calendar has gone, then the pass. Until the answer has come the client has none of them.
    {"Attendance_Info", When::AttendanceNotAsked, "asked for as the main screen opens"},
    {"Quest_List", When::QuestsNotAsked, "asked for once the attendance calendar has gone"},
    {"EventPass_Info", When::PassNotAsked, "asked for after the quests"},
};

// Lets each field of a message be read as text.
std::string ScalarText(const Message& message, const FieldDescriptor& field, int index) {
    // The index counts only for a repeated field; for a single one callers pass 0 and it is
    // ignored. The choice between the two getters matters, because protobuf treats a repeated
    // getter on a single field, or the reverse, as a fatal error.
    const Reflection& reflection = *message.GetReflection();
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return std::to_string(repeated ? reflection.GetRepeatedInt32(message, &field, index)
                                           : reflection.GetInt32(message, &field));
        case FieldDescriptor::CPPTYPE_INT64:
            return std::to_string(repeated ? reflection.GetRepeatedInt64(message, &field, index)
                                           : reflection.GetInt64(message, &field));
        case FieldDescriptor::CPPTYPE_UINT32:
            return std::to_string(repeated ? reflection.GetRepeatedUInt32(message, &field, index)
                                           : reflection.GetUInt32(message, &field));
        case FieldDescriptor::CPPTYPE_UINT64:
            return std::to_string(repeated ? reflection.GetRepeatedUInt64(message, &field, index)
                                           : reflection.GetUInt64(message, &field));
        case FieldDescriptor::CPPTYPE_BOOL:
            return (repeated ? reflection.GetRepeatedBool(message, &field, index) : reflection.GetBool(message, &field))
                       ? "true"
                       : "false";
        case FieldDescriptor::CPPTYPE_ENUM:
            // Read as its number and not as its name, so that a value which the enum does not
            // define still gives a text that can be compared.
            return std::to_string(repeated ? reflection.GetRepeatedEnumValue(message, &field, index)
                                           : reflection.GetEnumValue(message, &field));
        case FieldDescriptor::CPPTYPE_STRING:
            // The quotes mark text in the report, so that the string "12" and the number 12 look
            // different there.
            return "\"" +
                   (repeated ? reflection.GetRepeatedString(message, &field, index)
                             : reflection.GetString(message, &field)) +
                   "\"";
        case FieldDescriptor::CPPTYPE_FLOAT:
            // fmt writes the shortest decimal that reads back to the same value, so two different
            // numbers never share a text. std::to_string would keep six decimals and show both
            // 0.0000001 and 0.0000002 as 0.000000, which would hide the difference.
            return fmt::format("{}", repeated ? reflection.GetRepeatedFloat(message, &field, index)
                                              : reflection.GetFloat(message, &field));
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return fmt::format("{}", repeated ? reflection.GetRepeatedDouble(message, &field, index)
                                              : reflection.GetDouble(message, &field));
        // A nested message has no text of its own. The callers here do not ask for one: Compare
        // descends into single messages and CompareRecords takes lists of them before a field gets
        // this far.
        case FieldDescriptor::CPPTYPE_MESSAGE:
            break;
    }
    return {};
}

// A record of a list is known by its first field when that names it, such as FishUID or Type.
const FieldDescriptor* KeyOf(const google::protobuf::Descriptor& type) {
    // A type without fields has no first field to ask for, and field(0) would be out of range.
    if (type.field_count() == 0) return nullptr;
    const FieldDescriptor& first = *type.field(0);
    const std::string& name = first.name();
    // A key has to be one of these three integer kinds. A record whose first field is text, an
    // enum or a uint64 gets no key, and its list is then compared by position.
    const bool isNumber = first.cpp_type() == FieldDescriptor::CPPTYPE_INT32 ||
                          first.cpp_type() == FieldDescriptor::CPPTYPE_UINT32 ||
                          first.cpp_type() == FieldDescriptor::CPPTYPE_INT64;
    // The test looks at the end of the name and minds the case: FishUID and RankType can be keys,
    // Count or Level cannot. Giving a message a new first field can therefore change how its whole
    // list is paired.
    const bool names = name.ends_with("ID") || name.ends_with("UID") || name.ends_with("Type") || name == "uid";
    // The pointer belongs to protobuf's descriptor and needs no release. A null tells the caller
    // to pair the records by position.
    return isNumber && names && !first.is_repeated() ? &first : nullptr;
}

// Walks two messages of one type side by side and adds what differs to a list that its owner
// keeps. It carries two paths along: the full one, such as Fish_List/Fishes[FishUID=12]/Status,
// goes into the report, and the plain one, Fish_List/Fishes/Status, is looked up in kMayDiffer.
class Comparer {
public:
    // `inForce` holds what goes on now, beside When::Always.
    Comparer(std::vector<Divergence>& found, std::set<When> inForce, int64_t now)
        : m_Found(found), m_InForce(std::move(inForce)), m_Now(now) {
        // Added here so that Situations has to name just what is special about the moment, while
        // the unconditional entries still apply.
        m_InForce.insert(When::Always);
    }

    // The fields are listed from the client's descriptor and read from both messages, so both must
    // be of the same type. A field that is not set reads as its default, and a nested message that
    // is missing reads as an empty one; a missing value and a 0 therefore count as equal.
    void Compare(const std::string& path, const std::string& plainPath, const Message& client, const Message& server) {
        const auto& type = *client.GetDescriptor();
        for (int i = 0; i < type.field_count(); ++i) {
            const FieldDescriptor& field = *type.field(i);
            const std::string fieldPath = path + "/" + field.name();
            const std::string plainFieldPath = plainPath + "/" + field.name();
            // Asked before anything is read, so that an allowance for a list or a nested message
            // leaves out all that lies under it, records that one side lacks included.
            if (IsAllowed(plainFieldPath)) continue;
            // Repeated fields have to be sorted out first: a list of messages also has the message
            // type, and GetMessage further down may be used on a single message only.
            if (field.is_repeated() && field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                CompareRecords(fieldPath, plainFieldPath, field, client, server);
            } else if (field.is_repeated()) {
                CompareNumbers(fieldPath, field, client, server);
            } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
                // Both paths grow by the same name here, as a single nested message has no key to
                // add to the full one.
                Compare(fieldPath, plainFieldPath, client.GetReflection()->GetMessage(client, &field),
                        server.GetReflection()->GetMessage(server, &field));
            } else {
                const std::string a = ScalarText(client, field, 0);
                const std::string b = ScalarText(server, field, 0);
                // The texts are compared, not the raw values, and the same texts go into the
                // report. MayHold is asked last because it judges a difference that has been
                // found, by the two values behind it.
                if (a != b && !MayHold(plainFieldPath, client, server, field)) m_Found.push_back({fieldPath, a, b});
            }
        }
    }

    // Tells whether an entry in force covers this path or a level above it. The added slash keeps
    // names apart that merely start alike: Clean_Info/CleanHelpCount must not cover
    // Clean_Info/CleanHelpCountLastUpdateTick, which has entries of its own. Where a path is
    // listed several times, one entry in force is enough.
    bool IsAllowed(const std::string& plainPath) const {
        return std::ranges::any_of(kMayDiffer, [&](const Allowance& allowance) {
            return m_InForce.contains(allowance.when) &&
                   (plainPath == allowance.path || plainPath.starts_with(std::string(allowance.path) + "/"));
        });
    }

private:
    // What the values themselves allow.
    bool MayHold(const std::string& plainPath, const Message& client, const Message& server,
                 const FieldDescriptor& field) const {
        // Looks for an entry with exactly this path and does not ask m_InForce, since Situations
        // puts neither of these two conditions there: they can be told only from the values of the
        // one field at hand.
        const auto allows = [&](When when) {
            return std::ranges::any_of(kMayDiffer, [&](const Allowance& allowance) {
                return allowance.when == when && allowance.path == plainPath;
            });
        };
        // This works in one direction. A 0 on the client excuses whatever the server holds, while
        // a 0 on the server against a time on the client is still reported.
        if (allows(When::ClientHoldsZero) && ScalarText(client, field, 0) == "0") return true;
        // The type is tested before the two reads, as GetInt64 on a field of another type is a
        // fatal error in protobuf. With now at 1000, a client's 999 against a server's 1000 is let
        // through, and 999 against 1001 is reported, because the server's trip would still be
        // under way.
        return allows(When::BothPassed) && field.cpp_type() == FieldDescriptor::CPPTYPE_INT64 &&
               client.GetReflection()->GetInt64(client, &field) <= m_Now &&
               server.GetReflection()->GetInt64(server, &field) <= m_Now;
    }

    // A record whose time has passed is no record of either side's (When::PastItsTime).
    bool IsPastItsTime(const std::string& plainPath, const Message& record) const {
        // Looks for an entry that names a time inside the records of this list. For the list
        // Postbox_List/Posts that is Postbox_List/Posts/DeleteTime, so the field to read is
        // DeleteTime. A list without such an entry falls through the loop, and its records are all
        // kept.
        for (const Allowance& allowance : kMayDiffer) {
            if (allowance.when != When::PastItsTime || !allowance.path.starts_with(plainPath + "/")) continue;
            const std::string name(allowance.path.substr(plainPath.size() + 1));
            const FieldDescriptor* time = record.GetDescriptor()->FindFieldByName(name);
            // A wrong path in kMayDiffer would otherwise quietly let records past their time into
            // the comparison. It shows as soon as the list it names has a record, and the test
            // also guards the GetInt64 below, which needs an int64 field.
            if (!time || time->cpp_type() != FieldDescriptor::CPPTYPE_INT64) {
                throw std::logic_error(std::string(allowance.path) + " names no time of the records");
            }
            const int64_t ticks = record.GetReflection()->GetInt64(record, time);
            // A time of 0 counts as no time at all, so such a record stays. With now at 500, a
            // record with the time 500 is past it, and one with 501 or 0 is kept.
            if (ticks > 0 && ticks <= m_Now) return true;
        }
        return false;
    }

    using Records = std::map<std::string, const Message*>;

    // Pairs the records of two lists by name, where a name is the key with its value or, without a
    // key, the position. With a key the order of the lists does not matter: clients 1 and 2
    // against servers 3 and 2 compare record 2 with record 2, and report 1 and 3 as held by one
    // side alone.
    void CompareRecords(const std::string& path, const std::string& plainPath, const FieldDescriptor& field,
                        const Message& client, const Message& server) {
        const FieldDescriptor* key = KeyOf(*field.message_type());
        Records clientRecords = RecordsOf(plainPath, client, field, key);
        Records serverRecords = RecordsOf(plainPath, server, field, key);
        // A list with two records of one key is compared by position.
        if (key && (clientRecords.size() != Kept(plainPath, client, field) ||
                    serverRecords.size() != Kept(plainPath, server, field))) {
            // Both sides are made again even if just one has the duplicate, as names such as
            // FishUID=5 and 0 would never meet. Clearing the key also reaches IsEmptyBut below,
            // which then reports every record without a partner.
            key = nullptr;
            clientRecords = RecordsOf(plainPath, client, field, nullptr);
            serverRecords = RecordsOf(plainPath, server, field, nullptr);
        }
        // The names of both sides together, so that a record is found missing whichever side lacks
        // it. They are ordered as text, with [10] before [2], which affects just the order of the
        // report.
        std::set<std::string> keys;
        for (const auto& [name, record] : clientRecords) keys.insert(name);
        for (const auto& [name, record] : serverRecords) keys.insert(name);
        for (const std::string& name : keys) {
            const std::string recordPath = path + "[" + name + "]";
            const Message* a = Find(clientRecords, name);
            const Message* b = Find(serverRecords, name);
            if (a && b) {
                // The plain path goes on without the record's name, since the entries of
                // kMayDiffer are written for all records of a list.
                Compare(recordPath, plainPath, *a, *b);
            } else if (!IsEmptyBut(a ? *a : *b, key)) {
                m_Found.push_back({recordPath, a ? "{" + a->ShortDebugString() + "}" : "none",
                                   b ? "{" + b->ShortDebugString() + "}" : "none"});
            }
        }
    }

    // Compares a repeated field of plain values, text and enums included. The whole list is one
    // divergence, so a single different entry puts both lists into the report in full.
    void CompareNumbers(const std::string& path, const FieldDescriptor& field, const Message& client,
                        const Message& server) {
        std::vector<std::string> a = NumbersOf(client, field);
        std::vector<std::string> b = NumbersOf(server, field);
        // The choice goes by the field's bare name, so Counts keeps its order in whatever message
        // it occurs. Sorting is by text and leaves duplicates in: 2, 10 and 10, 2 both become 10,
        // 2 and are equal, while 3, 3 and 3 still differ.
        if (!kInOrder.contains(field.name())) {
            std::ranges::sort(a);
            std::ranges::sort(b);
        }
        if (a != b)
            m_Found.push_back({path, fmt::format("[{}]", fmt::join(a, ", ")), fmt::format("[{}]", fmt::join(b, ", "))});
    }

    static size_t Count(const Message& message, const FieldDescriptor& field) {
        return static_cast<size_t>(message.GetReflection()->FieldSize(message, &field));
    }

    // The records that are not past their time, by their key or else by their place among those.
    Records RecordsOf(const std::string& plainPath, const Message& message, const FieldDescriptor& field,
                      const FieldDescriptor* key) const {
        // The map holds pointers into the message, so the message has to outlive it. Within
        // CompareRecords it does, as both messages are the caller's.
        Records records;
        const Reflection& reflection = *message.GetReflection();
        for (int i = 0; i < reflection.FieldSize(message, &field); ++i) {
            const Message& record = reflection.GetRepeatedMessage(message, &field, i);
            // Skipped before the record gets its name, so that a record past its time on one side
            // does not shift the positions of those after it.
            if (IsPastItsTime(plainPath, record)) continue;
            // Without a key the name is the number of records kept so far, not the index in the
            // list. If the first of three records is past its time, the other two are called 0 and
            // 1, just as on a side that has already dropped it.
            const std::string name =
                key ? key->name() + "=" + ScalarText(record, *key, 0) : std::to_string(records.size());
            // emplace leaves an entry that is already there, so the second record of a key is lost
            // here. CompareRecords notices that from the size of the map.
            records.emplace(name, &record);
        }
        return records;
    }

    // Counts records where RecordsOf counts names. It must leave out the same records as RecordsOf
    // does, or a list with a record past its time would look as if it had a duplicate key.
    size_t Kept(const std::string& plainPath, const Message& message, const FieldDescriptor& field) const {
        size_t kept = 0;
        const Reflection& reflection = *message.GetReflection();
        for (int i = 0; i < reflection.FieldSize(message, &field); ++i) {
            if (!IsPastItsTime(plainPath, reflection.GetRepeatedMessage(message, &field, i))) ++kept;
        }
        return kept;
    }

    static std::vector<std::string> NumbersOf(const Message& message, const FieldDescriptor& field) {
        std::vector<std::string> numbers;
        for (int i = 0; i < static_cast<int>(Count(message, field)); ++i)
            numbers.push_back(ScalarText(message, field, i));
        return numbers;
    }

    // Gives null for a name that this side lacks, which CompareRecords relies on to tell a missing
    // record from one to compare.
    static const Message* Find(const Records& records, const std::string& name) {
        const auto found = records.find(name);
        return found == records.end() ? nullptr : found->second;
    }

    // A record that holds nothing but its key stands for none, as a count of 0 does.
    static bool IsEmptyBut(const Message& record, const FieldDescriptor* key) {
        // In a list paired by position an empty record still takes a place, so one that has no
        // partner is reported.
        if (!key) return false;
        std::vector<const FieldDescriptor*> fields;
        // ListFields names the fields that are set, with lists only if they have entries. So a
        // number or a list that turns up here, other than the key, already means that the record
        // holds something.
        record.GetReflection()->ListFields(record, &fields);
        return std::ranges::all_of(fields, [&](const FieldDescriptor* field) {
            if (field == key) return true;
            if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || field->is_repeated()) return false;
            // A nested message may be set and still hold nothing, so it is looked into and not
            // counted as content by itself. There is no key to excuse inside it.
            return IsEmptyBut(record.GetReflection()->GetMessage(record, field), nullptr, true);
        });
    }

    // The same test for a nested message, at any depth. The unused bool keeps it apart from the
    // overload above, which answers false at once when it is given a null key. A record whose
    // nested message holds another empty message counts as empty, but one number other than the
    // default within it is enough to make it count.
    static bool IsEmptyBut(const Message& record, std::nullptr_t, bool) {
        std::vector<const FieldDescriptor*> fields;
        record.GetReflection()->ListFields(record, &fields);
        return std::ranges::all_of(fields, [&](const FieldDescriptor* field) {
            return field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !field->is_repeated() &&
                   IsEmptyBut(record.GetReflection()->GetMessage(record, field), nullptr, true);
        });
    }

    // A reference to the list of the Comparison that owns this Comparer, which must therefore live
    // at least as long.
    std::vector<Divergence>& m_Found;
    std::set<When> m_InForce;
    // The time against which the records' own times are judged. CompareWithServer passes the
    // server's clock, not the client's.
    const int64_t m_Now;
};

// ---------------------------------------------------------------------------------------------------------------
// The client's side: each reply made back from the user database, as the login would have filled it from that reply.

Protocol::Account_Info_Response ClientAccount(const Game::UserDatabase& db) {
    // The values come from several models: the storage level from the house, the tutorial from its
    // own model, the redraws from the random shop. RewardedLevel and LastUpdateTimeTicks are left
    // unset, and kMayDiffer excuses both at all times. Another field left out here would be
    // reported as soon as the server's value is not the default.
    const Game::AccountModel& account = *db.account;
    Protocol::Account_Info_Response reply;
    reply.set_profileid(account.profileID);
    reply.set_worldname(account.worldName);
    reply.set_level(account.userLv);
    reply.set_exp(account.userExp);
    reply.set_life(account.userLife);
    reply.set_nerovacash(account.userCash);
    reply.set_openarea(account.openArea);
    reply.set_storagelevel(db.userHouseModel->storageLevel);
    reply.set_invitecode(account.inviteCode);
    reply.set_lifeupdatetimetick(account.lifeUpdateTimeTick);
    reply.set_ao(account.userNerovaOrganic);
    reply.set_coral(account.userCoral);
    reply.set_seaweed(account.userSeaweeds);
    reply.set_fishair(account.fishAir);
    reply.set_buildingair(account.buildingAir);
    reply.set_buildingclean(account.buildingClean);
    reply.set_areaair(account.areaAir);
    reply.set_areaclean(account.areaClean);
    for (const int theme : account.themes) reply.add_themes(theme);
    reply.set_frameid(account.frameID);
    reply.set_namechanged(account.nameChanged);
    reply.set_greeting(account.greeting);
    reply.set_mapgachaupdatetimetick(account.MapGachaUpdateTimeTick);
    reply.set_mapgachacount(account.MapGachaCount);
    reply.set_tutorial(db.m_cTutorialDataModel->m_nLastTutorialChapterID);
    reply.set_decopoint(account.userDecoPoint);
    reply.set_adcount(account.adCount);
    reply.set_adlastupdatetime(account.adLastUpdateTime);
    reply.set_expeditionmaplevel(account.ExpeditionMapLevel);
    // The same two values are compared again in Random_List, so both places need an entry under
    // When::RandomShopDue once the redraw is due.
    reply.set_randomresetcount(db.m_cRandomShopDataModel->m_nResetCnt);
    reply.set_randomresettime(db.m_cRandomShopDataModel->m_lResetRemainTime);
    reply.set_deruvrewardtime(account.deruvRewardTime);
    // The server keeps the finished lessons as bits of one number, the client as a map from kind
    // to done. If the kinds with the values 0 and 3 are done, the result is 1 + 8 = 9; a kind that
    // is listed but not done adds nothing.
    int triggers = 0;
    for (const auto& [kind, isDone] : db.m_cTutorialDataModel->m_dicTriggerTutoInfos) {
        if (isDone) triggers |= 1 << static_cast<int>(kind);
    }
    reply.set_tutorialtrigger(triggers);
    reply.set_gender(account.gender);
    reply.set_age(account.age);
    return reply;
}

// Rebuilds the fish, the delivery and the recipes. UpdateAO and FishAir stay unset, since
// kMayDiffer leaves them out at all times.
Protocol::Fish_List_Response ClientFish(const Game::UserDatabase& db) {
    const Game::User_HouseModel& house = *db.userHouseModel;
    Protocol::Fish_List_Response reply;
    for (const auto& held : house.user_FishDataList) {
        Protocol::Fish& fish = *reply.add_fishes();
        fish.set_fishuid(held->fishUID);
        fish.set_fishid(held->TID);
        fish.set_status(held->eStatus);
        fish.set_acquiretime(held->LastAcquireTime);
        fish.set_size(held->modelScale);
        fish.set_growthlevel(held->GrowthLevel);
        fish.set_growthexp(held->GrowthExp);
        fish.set_growthtime(held->GrowthTime);
        // The reply carries the lock as a number, so the flag is written as 1 or 0 to give the
        // same text as the server's.
        fish.set_islock(held->isLock ? 1 : 0);
    }
    *reply.mutable_deliveryfishes() = static_cast<Protocol::FishDelivery>(*house.user_FishDeliveryData);
    // Just the number held is compared here. Whether a recipe is open has no field that is filled
    // in here, and CompareWithServer compares it by itself.
    for (const auto& held : house.user_FishRecipeList) {
        Protocol::FishRecipe& recipe = *reply.add_recipes();
        recipe.set_recipeid(held->recipeID);
        recipe.set_count(held->recipeCount);
    }
    return reply;
}

Protocol::Item_List_Response ClientItems(const Game::UserDatabase& db) {
    Protocol::Item_List_Response reply;
    // An entry with a count of 0 may stay in the client's list: if the server has no record of
    // that item, the comparison takes the two as equal.
    for (const auto& [item, count] : db.userHouseModel->user_Stored_Product_List) {
        Protocol::Item2& stored = *reply.add_items();
        stored.set_itemid(item);
        stored.set_stack(count);
    }
    return reply;
}

Protocol::Product_Count_Response ClientPurchases(const Game::UserDatabase& db) {
    Protocol::Product_Count_Response reply;
    // Purchase counters past their time are copied too. The comparison drops them on both sides,
    // so that it does not matter which side has already forgotten one.
    for (const auto& [shop, counter] : db.account->netShopDataDic) *reply.add_products() = *counter;
    return reply;
}

Protocol::Fish_Collection_List_Response ClientCollection(const Game::UserDatabase& db) {
    Protocol::Fish_Collection_List_Response reply;
    // The order in which the client keeps these ids is of no concern, as neither list is among
    // those compared in order.
    for (const int fish : db.userHouseModel->user_FishIDs) reply.add_fishids(fish);
    for (const int family : db.userHouseModel->user_RewardFamilyIDs) reply.add_rewardfamilyids(family);
    return reply;
}

Protocol::Expedition_List_Response ClientExpeditions(const Game::UserDatabase& db) {
    Protocol::Expedition_List_Response reply;
    // The client holds on to the server's own record of a trip, so it is copied whole; the
    // progress of a map is kept field by field in a class of its own and has to be written back.
    // ExpeditionLasts is left empty, which kMayDiffer excuses.
    for (const auto& [zone, expedition] : db.account->expeditionDic) *reply.add_expeditions() = expedition->expedition;
    for (const auto& [zone, map] : db.account->expeditionMapDic) {
        Protocol::Expedition_Map& progress = *reply.add_expeditionmaps();
        progress.set_expeditionid(map->ExpeditionID);
        progress.set_queststar(map->QuestStar);
        progress.set_questcount(map->QuestCount);
        progress.set_sellfishcount(map->SellFishCount);
    }
    return reply;
}

// Rebuilds the buildings and the owned skins. The totals of the list, BuildingAir, BuildingClean
// and DecoPoint, are not filled in, because they are compared as part of Account_Info.
Protocol::Building_List_Response ClientBuildings(const Game::UserDatabase& db) {
    Protocol::Building_List_Response reply;
    for (const auto& [uid, held] : db.user_MapDataModel->buildings_Dic) {
        Protocol::Building2& building = *reply.add_buildings();
        // The record keeps the server's thousandths as a real number, so they are read back to the nearest.
        building.set_buildinguid(held->uid);
        building.set_buildingid(held->tid);
        // Rounding matters because a real number rarely hits the thousandth exactly: a product of
        // 1234.9999 has to give 1235, and a plain cast would cut it to 1234 and report a building
        // that has not moved.
        building.set_posx(static_cast<int>(std::lround(held->pos.x * kPositionScale)));
        building.set_posy(static_cast<int>(std::lround(held->pos.y * kPositionScale)));
        building.set_posz(static_cast<int>(std::lround(held->pos.z * kPositionScale)));
        building.set_rot(static_cast<int>(held->rot));
        building.set_level(held->level);
        building.set_status(held->eStatus);
        building.set_skinid(held->skinID);
        // When::LandmarkJustOpened
        const auto base = Game::Framework::GetTable<Game::Building_Table>()->GetBaseBuildingData(held->tid);
        // Three things must hold before the skin is dropped: the building is in the table, it is a
        // landmark, and its skin is exactly 1. Any other skin, and the skin of any other building,
        // is compared as it stands.
        if (base && base->buildingType == Game::eBuildingType::Landmark && held->skinID == kOpenedLandmarkSkin) {
            building.set_skinid(0);
        }
    }
    for (const int skin : db.user_MapDataModel->skinList) {
        // Left out of the client's list alone. The comparison sees the rest, so another skin that
        // one side lacks is still reported.
        if (skin != 0) reply.add_skins(skin);  // When::OwnSkin
    }
    return reply;
}

// The map model keeps a second record of each decoration, ETC object and bot under its table id, which gives the
// counts, the price of the next one and what waits in storage; the field's build makes them from the building records.
// Each is written as its uid and whether it is placed, by table id.
using MapRecords = std::map<int, std::set<std::string>>;

// Both sides are filtered with this one test, so that a kind of building without map records shows
// up on neither. An id that the table does not know counts as such a kind.
bool HasMapRecord(int tableID) {
    const auto base = Game::Framework::GetTable<Game::Building_Table>()->GetBaseBuildingData(tableID);
    if (!base) return false;
    using enum Game::eBuildingType;
    return base->buildingType == Deco || base->buildingType == ETC || base->buildingType == Bot;
}

// Both sides must build their text here, because the records are compared as text: building 17
// standing in the world reads "17 placed" on either side.
std::string MapRecordText(int uid, bool isWorld) {
    return fmt::format("{} {}", uid, isWorld ? "placed" : "stored");
}

// Lists what the client's map model holds by table id. The server's buildings are needed as well,
// to put an object held by an edit back where the server still has it.
MapRecords ClientMapRecords(const Game::UserDatabase& db, const Protocol::Building_List_Response& buildings) {
    // When::EditHoldsObject: what the edit holds stands where the server has it until the edit is confirmed.
    std::map<int, bool> held;
    // Without a field there is no edit, and the map of held objects stays empty.
    if (const auto entities = Game::FieldEntities()) {
        for (const auto& record : entities->PendingRecords()) {
            const auto building =
                std::ranges::find(buildings.buildings(), record.buildinguid(), &Protocol::Building2::buildinguid);
            // An object that the server's list does not name gets no entry, so the client's own
            // flag stands for it and the difference is seen.
            if (building != buildings.buildings().end()) {
                held[record.buildinguid()] = building->status() == Protocol::Building2::WORLD;
            }
        }
    }
    MapRecords records;
    for (const auto& [tid, kept] : db.user_MapDataModel->userMapDataModel_Dic) {
        if (!HasMapRecord(tid)) continue;
        for (const auto& record : kept) {
            const auto inEdit = held.find(record->OID);
            // The server's place wins for an object in the edit, the client's own flag for all
            // others. If building 17 has just been taken out of storage and the edit is not
            // confirmed, the client has it placed, but the text becomes "17 stored" and matches
            // the server's.
            records[tid].insert(MapRecordText(record->OID, inEdit == held.end() ? record->isWorld : inEdit->second));
        }
    }
    return records;
}

// Derives from the building list what the client's map model ought to hold. The table id leads to
// the set and the building's uid goes into the text, so several decorations of one kind stand
// together in one set.
MapRecords ServerMapRecords(const Protocol::Building_List_Response& buildings) {
    MapRecords records;
    for (const Protocol::Building2& building : buildings.buildings()) {
        if (!HasMapRecord(building.buildingid())) continue;
        records[building.buildingid()].insert(
            MapRecordText(building.buildinguid(), building.status() == Protocol::Building2::WORLD));
    }
    return records;
}

Protocol::Landmark_Info_Response ClientLandmarks(const Game::UserDatabase& db) {
    using Game::eLandmarkContentsType;
    const Game::User_HouseModel& house = *db.userHouseModel;
    Protocol::Landmark_Info_Response reply;
    // The reply has one named field for each landmark, while the client looks the times up by
    // kind. A new kind of landmark therefore needs its own line here.
    reply.set_coraltreeupdateticks(house.GetLandMarkTime(eLandmarkContentsType::Coraltree));
    reply.set_volcanoupdateticks(house.GetLandMarkTime(eLandmarkContentsType::Volcano));
    reply.set_icecrystalupdateticks(house.GetLandMarkTime(eLandmarkContentsType::Icecrystal));
    reply.set_lighthouseupdateticks(house.GetLandMarkTime(eLandmarkContentsType::Lighthouse));
    reply.set_icecrystalstep(house.iceLandmarkStep);
    return reply;
}

Protocol::Production_List_Response ClientCrops(const Game::UserDatabase& db) {
    Protocol::Production_List_Response reply;
    for (const auto& field : db.user_ProductionModel->farmlandProductinList) {
        Protocol::Farmland& record = *reply.add_farmlands();
        // This is a copy, so clearing the product below leaves the client's record as it is.
        record = *field;
        // An item id of 0 means that nothing grows. The count left over from the last harvest
        // would otherwise differ from the server's empty product; once cleared, the missing
        // product reads as an empty one.
        if (record.product().itemid() == 0) record.clear_product();  // When::Harvested
    }
    return reply;
}

Protocol::Postbox_List_Response ClientMail(const Game::UserDatabase& db) {
    Protocol::Postbox_List_Response reply;
    // Mails past their time are written too; IsPastItsTime takes them out of both sides. The rest
    // is copied field by field, as the client keeps mails in a class of its own.
    for (const auto& [id, mail] : db.m_cMailModel->m_dicMails) {
        Protocol::Post& post = *reply.add_posts();
        post.set_postid(mail->m_nID);
        post.set_sender(mail->m_strSender);
        post.set_title(mail->m_strTitle);
        post.set_body(mail->m_strMsg);
        for (const Game::RewardInfo& reward : mail->m_lstRewards) {
            Protocol::Item2& item = *post.add_rewards();
            item.set_itemid(reward.m_nID);
            item.set_stack(reward.m_nCount);
        }
        post.set_rewardfishid(mail->m_nFishID);
        post.set_deletable(mail->m_isDeletable ? 1 : 0);
        post.set_deletetime(mail->m_lDeleteTime);
        post.set_received(mail->m_isReceived ? 1 : 0);
    }
    return reply;
}

Protocol::Buff_List_Response ClientBuffs(const Game::UserDatabase& db) {
    Protocol::Buff_List_Response reply;
    for (const auto& [id, buff] : db.account->BuffInfoDic) *reply.add_buffinfos() = *buff;
    return reply;
}

Protocol::Achievement_List_Response ClientAchievements(const Game::UserDatabase& db) {
    Protocol::Achievement_List_Response reply;
    for (const auto& [kind, held] : db.account->AchievementDic) {
        Protocol::Achievement& achievement = *reply.add_achievements();
        // The kinds that the client holds without progress are written as well. A kind with a
        // count and a reward level of 0 is equal to one that the server's side leaves out.
        achievement.set_type(static_cast<int>(kind));
        achievement.set_count(held->count());
        achievement.set_rewardlevel(held->rewardLevel());
    }
    return reply;
}

Protocol::Friend_List_Response ClientFriends(const Game::UserDatabase& db) {
    Protocol::Friend_List_Response reply;
    // The underscore comes from protobuf's C++ generator, as friend is a reserved word of the
    // language. The field itself is called Friend in the paths.
    for (const auto& held : db.communityDataModel->FriendList()) *reply.add_friend_() = *held;
    reply.set_dailycount(db.communityDataModel->DailyCount());
    return reply;
}

Protocol::Random_List_Response ClientRandomShop(const Game::UserDatabase& db) {
    const Game::RandomShopDataModel& shop = *db.m_cRandomShopDataModel;
    Protocol::Random_List_Response reply;
    for (const auto& held : shop.m_lstRandomShopProduct) {
        Protocol::RandomProduct& product = *reply.add_products();
        product.set_productid(held->m_nID);
        // The offer is stored as positions, not as goods and amounts, so these indices are what
        // has to agree.
        product.set_goodsindex(held->m_nGoodsIdx);
        product.set_countindex(held->m_nCountIdx);
        product.set_ispurchased(held->m_isCompleteBuy ? 1 : 0);
    }
    reply.set_resetcount(shop.m_nResetCnt);
    reply.set_resettime(shop.m_lResetRemainTime);
    return reply;
}

Protocol::Box_Refresh_Response ClientBoxes(const Game::UserDatabase& db) {
    Protocol::Box_Refresh_Response reply;
    for (const auto& box : db.boxDataModel->BoxList()) *reply.add_boxlist() = *box;
    return reply;
}

Protocol::PrevRank_Info_Response ClientPreviousSeasons(const Game::UserDatabase& db) {
    Protocol::PrevRank_Info_Response reply;
    for (const auto& [type, held] : db.m_cRankingDataModel->m_dicMyPrevRankingInfos) {
        // A season without a result is no record of the server's.
        if (held->m_nRankNo == Game::kNoRank && held->m_nScore == 0 && !held->m_isReward) continue;
        Protocol::RankRewardInfo& info = *reply.add_rankinfos();
        info.set_ranktype(static_cast<int>(type));
        info.set_ranking(held->m_nRankNo);
        info.set_score(held->m_nScore);
        info.set_isreward(held->m_isReward);
    }
    return reply;
}

Protocol::Like_List_Response ClientLikes(const Game::UserDatabase& db) {
    Protocol::Like_List_Response reply;
    // Order does not matter for these uids, but a like recorded twice on one side does, since the
    // lists are sorted and not reduced to different values.
    for (const uint32_t uid : db.communityDataModel->m_lstAlreadyLikeUsers) reply.add_uids(uid);
    return reply;
}

// Rebuilds the main chapter and the daily quests. The model's chapter records are read without a
// test, so they must exist even before the server has sent any quests; their ids are then 0, which
// Situations takes as the sign that they were not asked for.
Protocol::Quest_List_Response ClientQuests(const Game::UserDatabase& db) {
    const Game::QuestDataModel& quests = *db.questModel;
    Protocol::Quest_List_Response reply;
    Protocol::QuestMain& main = *reply.mutable_main();
    main.set_mainid(quests.m_cMainQuestInfo->m_cChapterInfo->m_nID);
    main.set_totalrewardcheck(quests.m_cMainQuestInfo->m_cChapterInfo->m_byReward);
    // The main chapter's reply has no quest ids here: entry i of both lists belongs to the quest
    // at position i. That is why kInOrder names Counts and RewardChecks; sorting them would let
    // swapped progress pass.
    for (const auto& quest : quests.m_cMainQuestInfo->m_lstSubQuestInfos) {
        main.add_counts(quest->m_nGetCount);
        main.add_rewardchecks(quest->m_byReward);
    }
    Protocol::QuestDaily& daily = *reply.mutable_daily();
    daily.set_dailyid(quests.m_cDailyQuestInfo->m_cChapterInfo->m_nID);
    daily.set_totalrewardcheck(quests.m_cDailyQuestInfo->m_cChapterInfo->m_byReward);
    daily.set_updatetimeticks(quests.m_cDailyQuestInfo->m_lUpdateTimeTick);
    // The three lists run in parallel, one entry in each for a quest. As they are compared in
    // order, the same quests in a different order are reported.
    for (const auto& quest : quests.m_cDailyQuestInfo->m_lstSubQuestInfos) {
        daily.add_questids(quest->m_nID);
        daily.add_counts(quest->m_nGetCount);
        daily.add_rewardchecks(quest->m_byReward);
    }
    return reply;
}

Protocol::Attendance_Info_Response ClientAttendance(const Game::UserDatabase& db) {
    const Game::AttendanceDataModel& attendance = *db.m_cAttendanceDataModel;
    Protocol::Attendance_Info_Response reply;
    // The client's flags are written as 1 and 0, since the reply carries them as numbers.
    reply.set_yesterday(attendance.m_isCheckYesterday ? 1 : 0);
    reply.set_lastupdateticks(attendance.m_lLastUpdateTicks);
    reply.set_continueorder(attendance.m_nContinuousOrder);
    reply.set_continueday(attendance.m_nContinuousCnt);
    reply.set_continuereward(attendance.m_isGetContinuousReward ? 1 : 0);
    reply.set_continuelastupdatetick(attendance.m_lLastUpdateTicksContinuous);
    return reply;
}

// The pass that the server runs, as the client holds it; its permanent challenges lie parallel to the pass's list.
Protocol::EventPass_Info_Response ClientPass(const Game::UserDatabase& db, int eventID) {
    Protocol::EventPass_Info_Response reply;
    const auto pass = db.account->userEventPassData.Get(eventID);
    // A client without this pass gives an empty reply, which would differ in nearly everything.
    // Situations excuses that case, under When::PassBegan or When::PassNotAsked.
    if (!pass) return reply;
    reply.set_eventid(pass->eventID);
    reply.set_dailynextupdatetick(pass->dailyNextUpdateTick);
    for (const int level : pass->rewardNormals) reply.add_rewardnormals(level);
    for (const int level : pass->rewardPremiums) reply.add_rewardpremiums(level);
    reply.set_ispremiumpurchased(pass->isPremiumPurchased ? 1 : 0);
    const Game::QuestDataModel& quests = *db.questModel;
    Protocol::ChallengeMain& main = *reply.mutable_main();
    if (const auto row = Game::Framework::GetTable<Game::EventPassTable>()->GetEventPassData(eventID)) {
        // The table gives the order, not the client's own list, because the reply names no ids for
        // these challenges. With the ids 11, 12 and 13 in the table and just 13 and 11 on the
        // client, the counts are that of 11, then 0, then that of 13.
        for (const int id : row->eventpassQuests.Get(Game::eQuestDayType::Permanance)) {
            const auto found =
                std::ranges::find_if(quests.mainEventPassInfo(), [&](const auto& quest) { return quest->m_nID == id; });
            // A challenge that the client does not hold still takes its place with a 0. Leaving it
            // out would move all later counts to the wrong challenge.
            main.add_counts(found == quests.mainEventPassInfo().end() ? 0 : (*found)->m_nGetCount);
            main.add_rewardchecks(found == quests.mainEventPassInfo().end() ? 0 : (*found)->m_byReward);
        }
    }
    Protocol::ChallengeDaily& daily = *reply.mutable_daily();
    // The daily challenges carry their ids, so no table is needed. QuestID is also compared in
    // order, which keeps ids, counts and reward checks together.
    for (const auto& quest : quests.dailyEventPassInfo()) {
        daily.add_questid(quest->m_nID);
        daily.add_counts(quest->m_nGetCount);
        daily.add_rewardchecks(quest->m_byReward);
    }
    return reply;
}

// ---------------------------------------------------------------------------------------------------------------
// The server's side, where its replies leave something out that the client fills in.

// The list names only the kinds that have a record; the client has one of each kind, with nothing done for those that
// the server lacks, and reads the kinds that measure the account from the account itself. So the server's side is its
// progress in every kind that either side names.
Protocol::Achievement_List_Response ServerAchievements(Server::LocalServer& server, uint32_t uid,
                                                       const Game::UserDatabase& db) {
    Protocol::Achievement_List_Response reply;
    // All that is needed of the user is copied into the reply within the callback, so nothing
    // refers to the server's data afterwards.
    server.Look(uid, [&](const Server::User& user) {
        // A set, because most kinds can be named by both sides and must still give one record
        // each. Two records of one kind would make the comparison fall back to positions.
        std::set<int> kinds;
        for (const auto& [kind, held] : db.account->AchievementDic) kinds.insert(static_cast<int>(kind));
        for (const auto& kept : user.save.achievements()) kinds.insert(kept.type());
        for (const int kind : kinds) {
            Protocol::Achievement& achievement = *reply.add_achievements();
            const auto kept =
                std::ranges::find_if(user.save.achievements(), [&](const auto& a) { return a.type() == kind; });
            // The order counts: the saved record is copied first, for its reward level, and type
            // and count are then written over it. The other way round, the copy would bring back
            // the saved count in place of the progress that the server works out.
            if (kept != user.save.achievements().end()) achievement = *kept;
            achievement.set_type(kind);
            achievement.set_count(user.Progress(static_cast<Server::eAchievementType>(kind)));
        }
    });
    return reply;
}

// The server fixes a player's result of a season when it is first asked for while they are ranked, which a look must
// not do: the results kept of the latest season of each kind that has ended.
// `lastEnd` is when the latest of them ended.
Protocol::PrevRank_Info_Response ServerPreviousSeasons(Server::LocalServer& server, uint32_t uid,
                                                       Server::Ticks& lastEnd) {
    // Reads the results from the save. Situations calls this for lastEnd alone, and
    // CompareWithServer for the reply.
    Protocol::PrevRank_Info_Response reply;
    server.Look(uid, [&](const Server::User& user) {
        std::map<int, const SQLite::Data::Rank*> latest;
        for (const auto& row : user.data.All<SQLite::Data::Rank>()) {
            const Server::Ticks end = Server::ParseDate(row.RankCheck_Date_End);
            const auto kind = static_cast<int>(row.RankType);
            // Finds the latest ended season of each kind in one pass. With seasons ending at 10,
            // 20 and 40 and the time at 30, 10 is taken first, 20 replaces it, and 40 is passed
            // over as still running. A season that ends exactly now has not ended yet.
            if (end < user.now && (!latest[kind] || end > Server::ParseDate(latest[kind]->RankCheck_Date_End))) {
                latest[kind] = &row;
            }
        }
        for (const auto& [kind, season] : latest) {
            // Taken over whether or not the player has a result, because the client has to ask
            // again in either case. If no season has ended, lastEnd keeps the value the caller
            // gave it, so callers start it at 0.
            if (season) lastEnd = std::max(lastEnd, Server::ParseDate(season->RankCheck_Date_End));
            const auto found =
                season ? user.save.social().seasons().find(season->ID) : user.save.social().seasons().end();
            // A season in which the player has no result gives no record, in line with
            // ClientPreviousSeasons, which leaves such seasons out on its side.
            if (found != user.save.social().seasons().end()) *reply.add_rankinfos() = found->second;
        }
    });
    return reply;
}

// ---------------------------------------------------------------------------------------------------------------

template <class Reply>
Reply Peeked(Server::LocalServer& server, uint32_t uid, ProtocolType operation) {
    // The answer comes as serialized bytes. Nothing ties the operation to the type Reply, so a
    // call must name the message that this operation answers with.
    Reply reply;
    reply.ParseFromString(server.Peek(uid, operation));
    return reply;
}

// Holds the list of differences for one run and the Comparer that fills it. The Comparer refers to
// the list inside this very object, so a Comparison has to stay where it was made: the Comparer of
// a copy would still write into the first one's list.
class Comparison {
public:
    Comparison(Server::LocalServer& server, uint32_t uid, std::set<When> inForce, int64_t now)
        : m_Server(server), m_Uid(uid), m_Comparer(m_Found, std::move(inForce), now) {}

    // The client's reply against the server's to the same request.
    template <class Reply>
    void Peek(const std::string& name, ProtocolType operation, const Reply& client) {
        // For replies that the server can give without changing anything. Where asking would have
        // an effect, or the reply leaves something out, the caller builds the server's side and
        // uses Pair.
        Pair(name, client, Peeked<Reply>(m_Server, m_Uid, operation));
    }

    template <class Reply>
    void Pair(const std::string& name, const Reply& client, const Reply& server) {
        // At the top the two paths are the same; they part at the first list of records.
        m_Comparer.Compare(name, name, client, server);
    }

    void Value(const std::string& path, const std::string& client, const std::string& server) {
        // For single values that belong to no reply. Unlike Pair, this does not look at what the
        // values themselves would allow, so just the entries in force apply.
        if (!m_Comparer.IsAllowed(path) && client != server) m_Found.push_back({path, client, server});
    }

    // Moves the list out, so it belongs at the end of a run: a second call would no longer give
    // the differences.
    std::vector<Divergence> Found() { return std::move(m_Found); }

private:
    Server::LocalServer& m_Server;
    const uint32_t m_Uid;
    std::vector<Divergence> m_Found;
    // Must stay below m_Found. Members are made in the order of their declaration, and the
    // Comparer is given a reference to that list as it is made.
    Comparer m_Comparer;
};

bool IsWindowOpen(const char* name) {
    // Without a popup manager no window can be open, and the answer is false.
    const auto windows = Game::GlobalPopupManager::Inst();
    return windows && windows->GetPopup(name);
}

bool IsAPollutantDisappearing() {
    const auto entities = Game::FieldEntities();
    // Without a field there are no pollutants, so nothing can be disappearing.
    if (!entities) return false;
    return std::ranges::any_of(
        entities->EntitiesOf<Game::ActorEntity>(Game::eEntityType::Pollution),
        [](const auto& entity) { return entity && entity->ActiveState() == Game::Actor::eState::Pollution_Disappear; });
}

// Whether the day has turned since the latest answer to any of these requests.
bool HasTheDayTurnedSince(Server::LocalServer& server, std::initializer_list<ProtocolType> operations, int64_t now) {
    Server::Ticks asked = 0;
    // The latest answer counts, as each of the requests brings the value afresh. If the friend
    // list was answered yesterday and a friend was added today, the count is today's and nothing
    // is excused.
    for (const ProtocolType operation : operations) asked = std::max(asked, server.LastAnswered(operation));
    // Days are compared with GameDate and not by the time between them: two moments a minute apart
    // are different days if the turn lies between them. If nothing has been answered, the date is
    // that of tick 0, and the day counts as turned.
    return Game::GameDate(asked) != Game::GameDate(now);
}

// What goes on now that lets a field of MayDiffer() differ. `now` is the client's clock, and `serverNow` the server's,
// which runs a few frames ahead: the client learnt it from a reply at the login, those frames after the server read
// it. What the client does on its own clock goes by the first, what the server renews as it answers by the second.
std::set<When> Situations(Server::LocalServer& server, uint32_t uid, const Game::UserDatabase& db,
                          const Protocol::Account_Info_Response& account, int64_t now, int64_t serverNow) {
    // Not all conditions are settled here. ClientHoldsZero, BothPassed and PastItsTime are judged
    // by the Comparer from the values, and LandmarkJustOpened, Harvested, OwnSkin and
    // EditHoldsObject are dealt with while the client's side is built.
    std::set<When> inForce;
    const auto when = [&](When situation, bool holds) {
        if (holds) inForce.insert(situation);
    };
    const bool lesson = Game::TutorialPopupManager::IsShown();
    when(When::LessonPlays, lesson);
    // Only those two lessons' bits, and only set on the client.
    const int marks = 1 << static_cast<int>(Game::eTutoTriggerType::TutoExpeditionStart) |
                      1 << static_cast<int>(Game::eTutoTriggerType::TutoETCGet);
    const int triggers = ClientAccount(db).tutorialtrigger();
    // Say the two lessons have the bits 4 and 8. A client with 5 against a server with 1 has
    // marked 4, which is allowed. A client with 7 has also marked 2, which neither lesson does, so
    // the difference is reported. So is a client with 5 against a server with 3, where the server
    // has a bit that the client lacks.
    const int marked = triggers & ~account.tutorialtrigger();
    when(When::LessonMarksItsTrigger,
         lesson && marked != 0 && (marked & ~marks) == 0 && (account.tutorialtrigger() & ~triggers) == 0);
    when(When::FishWindowOpen, IsWindowOpen("UIObjectManageFishWindow"));
    when(When::MailResultOpen, IsWindowOpen("UIItemresultWindow"));
    when(When::PollutantDisappears, IsAPollutantDisappearing());
    when(When::TotalsHeld, IsAnythingHeldBack());

    // The client recharges one advert an interval on its own clock, also after a long absence, and the server all that
    // are due: the client lags once an interval or a day has passed, until a reply brings the count.
    const Game::AccountModel& held = *db.account;
    // The table gives the interval in seconds; the clocks run in ticks.
    const int64_t adInterval = Game::GameConstant(Game::eConstantType::AD_Count_Charge_Time) * kTicksPerSecond;
    // Any one of three signs is enough: an interval has passed since the server's last recharge,
    // the game day has turned since then, or the client has fewer adverts with a later time, which
    // shows that it has recharged by itself and is still catching up. The client's clock is used,
    // because its recharge runs by that clock.
    when(When::AdvertRecharged,
         now > account.adlastupdatetime() + adInterval ||
             Game::GameDate(account.adlastupdatetime()) != Game::GameDate(now) ||
             (held.adCount < account.adcount() && held.adLastUpdateTime > account.adlastupdatetime()));
    // Excuses the time alone, and only while the counts are equal. With an interval of 600
    // seconds, times a few frames apart pass, but times a whole interval apart are reported, as
    // one side has then missed or added a recharge.
    when(When::AdvertCountsAgree, held.adCount == account.adcount() &&
                                      std::abs(held.adLastUpdateTime - account.adlastupdatetime()) < adInterval);
    // CompareWithServer has the same condition before it compares Clean_Info. Without the
    // pollution system's data that reply is not compared, and these two conditions are not needed.
    if (const auto pollution = Game::PollutionSystem::Get(); pollution && pollution->NetCleanInfo()) {
        const auto clean = Peeked<Protocol::Clean_Info_Response>(server, uid, ProtocolType::Clean_Info);
        const auto& kept = *pollution->NetCleanInfo();
        const int64_t helpInterval =
            Game::GameConstant(Game::eConstantType::Purification_Charge_Time) * kTicksPerSecond;
        // Measured from the server's last recharge, by the client's clock. Once the interval is
        // over, both the count and its time may differ.
        when(When::CleanHelpRecharged, now > clean.cleanhelpcountlastupdatetick() + helpInterval);
        // As with the adverts: the counts must agree and the times lie less than one interval
        // apart.
        when(When::CleanHelpCountsAgree,
             kept.cleanhelpcount() == clean.cleanhelpcount() &&
                 std::abs(kept.cleanhelpcountlastupdatetick() - clean.cleanhelpcountlastupdatetick()) < helpInterval);
    }

    // The client's own reset time is tested, since the question is whether what it was told has
    // run out. The shop counts as due from that very tick on.
    when(When::RandomShopDue, serverNow >= db.m_cRandomShopDataModel->m_lResetRemainTime);
    when(When::DailyQuestsDue, serverNow >= db.questModel->m_cDailyQuestInfo->m_lUpdateTimeTick);
    const auto pass = Peeked<Protocol::EventPass_Info_Response>(server, uid, ProtocolType::EventPass_Info);
    // The server's answer tells which pass runs now, and the client is asked for that one. A
    // client that still holds an earlier pass therefore counts as not having this one.
    const auto heldPass = db.account->userEventPassData.Get(pass.eventid());
    when(When::PassDailyDue, heldPass && serverNow >= heldPass->dailyNextUpdateTick);
    when(When::PassBegan, !heldPass);
    // The calendar's answer is of the game day on which it was asked.
    const int64_t calendarAsked = server.LastAnswered(ProtocolType::Attendacne_Info);
    // A calendar that has not been asked for is left to When::AttendanceNotAsked below; comparing
    // the date of tick 0 would wrongly call it a day that has turned.
    when(When::AttendanceDayTurned, calendarAsked != 0 && Game::GameDate(calendarAsked) != Game::GameDate(serverNow));
    Server::Ticks seasonEnd = 0;
    ServerPreviousSeasons(server, uid, seasonEnd);
    // The reply of the call above is not used, just the end of the latest season. If the client
    // asked at 100 and a season ended at 150, its results are out of date until it asks again; a
    // season that ended at 90 was already in the answer.
    when(When::SeasonEnded, seasonEnd > server.LastAnswered(ProtocolType::RANK_PREV_INFO));
    // The friends added today come with the friend list and with each friend added; the likes given today only with
    // the like list.
    when(When::FriendsDayTurned,
         HasTheDayTurnedSince(server, {ProtocolType::Friend_List, ProtocolType::Friend_Add}, serverNow));
    when(When::LikesDayTurned, HasTheDayTurnedSince(server, {ProtocolType::Like_Click_List}, serverNow));

    // A list that the client has not been given yet leaves its model as it was made.
    const Game::AttendanceDataModel& attendance = *db.m_cAttendanceDataModel;
    // All four values must still be as they were at the start. One of them set is enough to show
    // that an answer has arrived, and from then on the calendar is compared.
    when(When::AttendanceNotAsked, attendance.m_nContinuousOrder == 0 && attendance.m_lLastUpdateTicks == 0 &&
                                       attendance.m_lLastUpdateTicksContinuous == 0 && !attendance.m_isCheckYesterday);
    // Both ids are tested, so a model that has received just one of the two chapters is compared
    // in full.
    when(When::QuestsNotAsked, db.questModel->m_cMainQuestInfo->m_cChapterInfo->m_nID == 0 &&
                                   db.questModel->m_cDailyQuestInfo->m_cChapterInfo->m_nID == 0);
    // No pass at all, where When::PassBegan above stands for the lack of the one that runs now.
    when(When::PassNotAsked, db.account->userEventPassData.count() == 0);
    return inForce;
}

}  // namespace

const std::vector<Allowance>& MayDiffer() {
    return kMayDiffer;
}

// While this is true, Situations puts When::TotalsHeld in force and the balances, the level and
// the stored items are left out. A comparison that should cover them has to wait until it turns
// false.
bool IsAnythingHeldBack() {
    return Game::HeldTotals::IsAnyHolding();
}

std::vector<Divergence> CompareWithServer(Server::LocalServer& server, uint32_t uid) {
    const auto db = Game::UserDB();
    // The user database and its models are used without a test, so a player must be logged in
    // before this is called. The client's time is read from its own model and the server's from
    // the user just below, and the two are kept apart from here on.
    const int64_t now = db->environmentModel->Get_CurrTick();
    Server::Ticks serverNow = 0;
    server.Look(uid, [&](const Server::User& user) { serverNow = user.now; });
    // Read once and used twice: Situations judges the adverts and the lesson marks by the same
    // answer that is then compared.
    const auto account = Peeked<Protocol::Account_Info_Response>(server, uid, ProtocolType::Account_Info);
    // Records past their time are those that the server drops as it answers, by its own clock.
    Comparison comparison(server, uid, Situations(server, uid, *db, account, now, serverNow), serverNow);
    comparison.Pair("Account_Info", ClientAccount(*db), account);

    // The fish list also harvests for the bots while the player was away, which a look must not do: it is read from
    // the save, as the list copies it.
    Protocol::Fish_List_Response fish;
    Protocol::Item_List_Response items;
    std::map<int, bool> openRecipes;
    int stoneLevel = 0;
    server.Look(uid, [&](const Server::User& user) {
        *fish.mutable_fishes() = user.save.fishes();
        *fish.mutable_recipes() = user.save.recipes();
        *fish.mutable_deliveryfishes() = user.save.delivery();
        for (const auto& [item, count] : user.save.items()) {
            // The balances are compared as fields of Account_Info. Item 6 is skipped and item 7 is
            // taken; without this each balance would be reported as an item that the client's
            // storage lacks.
            if (item <= kLastBalanceItem) continue;
            Protocol::Item2& stored = *items.add_items();
            stored.set_itemid(item);
            stored.set_stack(count);
        }
        for (const auto& recipe : user.save.recipes())
            openRecipes[recipe.recipeid()] = user.IsRecipeOpen(recipe.recipeid());
        for (const auto& building : user.save.buildings()) {
            // Stays 0 if the player has no such building, which the client's stone level then has
            // to match.
            if (building.buildingid() == Server::kStoneBuilding) stoneLevel = building.level();
        }
    });
    comparison.Pair("Fish_List", ClientFish(*db), fish);
    comparison.Pair("Items", ClientItems(*db), items);
    // Goes by the server's recipes. One that the client lacks reads as closed here, and the
    // missing record itself is found in Fish_List, as is a recipe that the client alone holds.
    for (const auto& [recipe, isOpen] : openRecipes) {
        const auto held = db->userHouseModel->GetRecipe(recipe);
        comparison.Value(fmt::format("Recipes[RecipeID={}]/IsOpen", recipe), held && held->isOpen ? "true" : "false",
                         isOpen ? "true" : "false");
    }
    // The client keeps this level as a number in the account, apart from its building records, so
    // it could fall behind even where Building_List agrees.
    comparison.Value("Account/StoneLevel", std::to_string(db->account->stoneLevel), std::to_string(stoneLevel));

    comparison.Peek("Store_Get_Product_Count", ProtocolType::Store_Get_Product_Count, ClientPurchases(*db));
    comparison.Peek("Fish_Collection_List", ProtocolType::Fish_Collection_List, ClientCollection(*db));
    comparison.Peek("Expedition_List", ProtocolType::Expedition_List, ClientExpeditions(*db));
    // Kept in a variable because the map records below are made from the same answer.
    const auto buildings = Peeked<Protocol::Building_List_Response>(server, uid, ProtocolType::Building_List);
    comparison.Pair("Building_List", ClientBuildings(*db), buildings);
    // The map records are made as the field is built.
    if (db->user_MapDataModel->userMapDataModel_Dic.count() > 0) {
        // The server's buildings go into both sides: the client's side needs them for objects held
        // by an edit.
        const MapRecords clientRecords = ClientMapRecords(*db, buildings);
        const MapRecords serverRecords = ServerMapRecords(buildings);
        // The table ids of both sides, so that a kind which one side lacks altogether is still
        // compared.
        std::set<int> kinds;
        for (const auto& [tid, records] : clientRecords) kinds.insert(tid);
        for (const auto& [tid, records] : serverRecords) kinds.insert(tid);
        for (const int tid : kinds) {
            // A kind that is missing reads as "[]". The records lie in a sorted set, so equal sets
            // give equal texts, such as "[17 placed, 21 stored]", whatever order they were added
            // in.
            const auto text = [tid](const MapRecords& records) {
                const auto found = records.find(tid);
                return found == records.end() ? "[]" : fmt::format("[{}]", fmt::join(found->second, ", "));
            };
            comparison.Value(fmt::format("Map_Records[TID={}]", tid), text(clientRecords), text(serverRecords));
        }
    }
    comparison.Peek("Landmark_Info", ProtocolType::Landmark_Info, ClientLandmarks(*db));
    comparison.Peek("Production_List", ProtocolType::Production_List, ClientCrops(*db));
    comparison.Peek("Postbox_List", ProtocolType::Postbox_List, ClientMail(*db));
    comparison.Peek("Buff_List", ProtocolType::Buff_List, ClientBuffs(*db));
    comparison.Pair("Achievement_List", ClientAchievements(*db), ServerAchievements(server, uid, *db));
    comparison.Peek("Friend_List", ProtocolType::Friend_List, ClientFriends(*db));
    comparison.Peek("Random_List", ProtocolType::Store_Get_Random_List, ClientRandomShop(*db));
    comparison.Peek("Box_Refresh", ProtocolType::Store_Get_BOX_List, ClientBoxes(*db));
    // Needed for the call alone; Situations has already made use of this time.
    Server::Ticks seasonEnd = 0;
    comparison.Pair("PrevRank_Info", ClientPreviousSeasons(*db), ServerPreviousSeasons(server, uid, seasonEnd));
    comparison.Peek("Like_List", ProtocolType::Like_Click_List, ClientLikes(*db));
    comparison.Peek("Quest_List", ProtocolType::Quest_List, ClientQuests(*db));
    comparison.Peek("Attendance_Info", ProtocolType::Attendacne_Info, ClientAttendance(*db));
    // The server is asked first, because its event id tells which of the client's passes to
    // rebuild.
    const auto pass = Peeked<Protocol::EventPass_Info_Response>(server, uid, ProtocolType::EventPass_Info);
    comparison.Pair("EventPass_Info", ClientPass(*db, pass.eventid()), pass);
    // The client's side needs no rebuilding here, as the pollution system keeps the server's
    // message itself. Before it has one there is nothing to compare.
    if (const auto pollution = Game::PollutionSystem::Get(); pollution && pollution->NetCleanInfo()) {
        comparison.Peek("Clean_Info", ProtocolType::Clean_Info, *pollution->NetCleanInfo());
    }
    return comparison.Found();
}

}  // namespace Testing
