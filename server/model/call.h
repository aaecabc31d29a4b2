// One operation in progress: a transaction, the moment at which it happens, and the accounts that it has loaded.
#pragma once

#include <map>
#include <memory>

#include "server/model/account_store.h"
#include "server/model/dice.h"
#include "server/model/game_data.h"

namespace Server {

class User;

class Call {
public:
    Call(const GameData& data, AccountStore& store, Dice& dice, Ticks now);
    ~Call();

    // Null when the uid has no account, or one that its player has not created yet. A damaged save is reported and
    // refuses the operation.
    User* FindUser(Uid uid);
    User& GetUser(Uid uid, Result otherwise) { return Found(FindUser(uid), otherwise); }
    // Everybody whose save can be read.
    std::vector<User*> AllUsers();

    // Gives the uid the account of a new player.
    User& CreateUser(Uid uid, const std::string& name);
    // Gives the uid a save that waits for its player to create the account, so that it is never without one.
    void AwaitCreation(Uid uid);

    // Stores every account that has changed. Without this, the call changes nothing.
    void Commit();

    const GameData& data;
    AccountStore& store;
    Dice& dice;
    const Ticks now;
    Uid caller = 0;  // Who the frame's token belongs to.
    // A test's look at what an account would be answered, which is never committed: what accrues with time alone
    // waits for a real request, as the client has not been told of it.
    bool isLook = false;

private:
    struct Loaded {
        std::unique_ptr<User> user;
        std::string stored;
    };

    AccountStore::Transaction m_Transaction;
    std::map<Uid, Loaded> m_Users;
};

}  // namespace Server
