/*
 * Carries one operation from loading accounts to storing them. FindUser parses a save once and
 * keeps it beside the bytes it came from, callers change the User in place, and Commit writes the
 * accounts whose bytes now differ. A Call destroyed without Commit rolls its transaction back.
 */
#include "server/model/call.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <iostream>

#include "server/model/user.h"

namespace Server {
namespace {

// With the maps in key order, so that an unchanged save gives unchanged bytes.
std::string Serialise(const Save& save) {
    std::string bytes;
    {
        // Both streams hand over their last bytes when destroyed, so this scope must close before
        // `bytes` is returned.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        save.SerializeToCodedStream(&coded);
    }
    return bytes;
}

}  // namespace

Call::Call(const GameData& data, AccountStore& store, Dice& dice, Ticks now)
    : data(data), store(store), dice(dice), now(now), m_Transaction(store) {}

// Defined here because the header only declares User, and destroying the map needs the whole type.
Call::~Call() = default;

User* Call::FindUser(Uid uid) {
    // A second lookup gives the same object, so changes made through either pointer are stored
    // together.
    if (const auto loaded = m_Users.find(uid); loaded != m_Users.end()) {
        return loaded->second.user->save.awaiting_creation() ? nullptr : loaded->second.user.get();
    }
    const std::optional<std::string> stored = store.ReadSave(uid);
    if (!stored) return nullptr;

    auto user = std::make_unique<User>(*this, uid);
    // Bytes that hold no fields can still parse, so the level is checked as well.
    if (!user->save.ParseFromString(*stored) || user->save.level() < 1) {
        std::cerr << "server: the save of account " << uid << " is damaged\n";
        throw Refusal(Result::ACCOUNT_FAIL_TO_LOAD);
    }
    if (user->save.awaiting_creation()) return nullptr;
    return (m_Users[uid] = {std::move(user), *stored}).user.get();
}

std::vector<User*> Call::AllUsers() {
    std::vector<User*> users;
    for (const Uid uid : store.SavedUids()) {
        try {
            if (User* user = FindUser(uid)) users.push_back(user);
        } catch (const Refusal&) {
            // One damaged save must not take the rankings away from everybody else.
        }
    }
    return users;
}

User& Call::CreateUser(Uid uid, const std::string& name) {
    // `stored` stays empty, so Commit sees a difference and writes the new save.
    User& user = *(m_Users[uid] = {std::make_unique<User>(*this, uid)}).user;
    user.Start(name);
    return user;
}

void Call::AwaitCreation(Uid uid) {
    User& user = CreateUser(uid, "");
    user.save.set_awaiting_creation(true);
}

void Call::Commit() {
    for (const auto& [uid, loaded] : m_Users) {
        const std::string bytes = Serialise(loaded.user->save);
        if (bytes != loaded.stored) store.WriteSave(uid, bytes);
    }
    m_Transaction.Commit();
}

}  // namespace Server
