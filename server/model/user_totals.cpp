// The client applies a total that a reply leaves out as 0, so totals are filled here, by field name, for every reply.
#include "server/model/user.h"

namespace Server {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

using Total = std::function<int64_t(const User&)>;

// Captures the item by value, as the returned function outlives this call.
Total Currency(int item) {
    return [item](const User& user) { return user.Count(item); };
}

// The keys are field names of the replies, matched exactly, case included. Apart from the Level
// rule in FillNumber, a field with such a name gets the total whatever was in it, so a message
// cannot use one of these names for something else.
const std::map<std::string, Total> kTotals = {
    {"Life", Currency(kLife)},
    {"NerovaCash", Currency(kCash)},
    {"AO", Currency(kAO)},
    {"Coral", Currency(kCoral)},
    {"Seaweed", Currency(kSeaweed)},
    {"UpdatedLife", Currency(kLife)},
    {"UpdatedNerovaCash", Currency(kCash)},
    {"UpdatedAO", Currency(kAO)},
    {"UpdatedCoral", Currency(kCoral)},
    {"UpdatedSeaweed", Currency(kSeaweed)},
    {"Level", [](const User& user) { return user.save.level(); }},
    {"Exp", [](const User& user) { return user.save.exp(); }},
    {"AdCount", [](const User& user) { return user.save.ad_count(); }},
    {"AdLastUpdateTime", [](const User& user) { return user.save.ad_time(); }},
    {"CleanPoint", [](const User& user) { return user.save.cleaning().points(); }},
    {"FishAir", &User::FishAir},
    {"BuildingAir", &User::BuildingAir},
    {"BuildingClean", &User::BuildingClean},
    {"AreaAir", &User::AreaAir},
    {"AreaClean", &User::AreaClean},
    {"DecoPoint", &User::DecoPoint},
};

// Every other field of items holds new totals.
bool HoldsChangedItems(const FieldDescriptor& field) {
    // A generated message type has a single descriptor, so comparing pointers is enough. For a
    // number message_type is null and does not match.
    return field.message_type() == Item2::descriptor() && field.name() != "ViewItems";
}

void FillNumber(const User& user, Message& reply, const FieldDescriptor& field) {
    const auto total = kTotals.find(field.name());
    if (total == kTotals.end()) return;
    // A level that comes without experience is an object's, not the player's.
    if (field.name() == "Level" && !reply.GetDescriptor()->FindFieldByName("Exp")) return;
    // Whatever is not int64 is written as int32, so a field with a listed name needs one of these
    // two types: reflection treats another as a fatal error.
    if (field.type() == FieldDescriptor::TYPE_INT64) {
        reply.GetReflection()->SetInt64(&reply, &field, total->second(user));
    } else {
        reply.GetReflection()->SetInt32(&reply, &field, static_cast<int>(total->second(user)));
    }
}

void FillItems(const User& user, Message& reply, const FieldDescriptor& field) {
    const auto& reflection = *reply.GetReflection();
    // Ids come in ascending order. A repeated field gets an entry for each, while a single field
    // is overwritten each time and ends with the highest id.
    for (const int id : user.changedItems) {
        Item2 item;
        item.set_itemid(id);
        item.set_stack(user.Count(id));
        (field.is_repeated() ? reflection.AddMessage(&reply, &field) : reflection.MutableMessage(&reply, &field))
            ->CopyFrom(item);
    }
}

void FillBuffs(const User& user, Message& reply, const FieldDescriptor& field) {
    // Walks the saved buffs, so a changed id that has no buff in the save sends nothing.
    for (const BuffInfo& buff : user.save.buffs()) {
        if (user.changedBuffs.contains(buff.buffid()))
            reply.GetReflection()->AddMessage(&reply, &field)->CopyFrom(buff);
    }
}

}  // namespace

// Goes through the reply's own fields, not those of messages inside it. Repeated items and buffs
// are appended, so a reply should be filled once, after the last change to the user.
void FillTotals(const User& user, Message& reply) {
    for (int i = 0; i < reply.GetDescriptor()->field_count(); ++i) {
        const FieldDescriptor& field = *reply.GetDescriptor()->field(i);
        if (HoldsChangedItems(field)) {
            FillItems(user, reply, field);
        } else if (field.message_type() == BuffInfo::descriptor()) {
            FillBuffs(user, reply, field);
        } else {
            FillNumber(user, reply, field);
        }
    }
}

}  // namespace Server
