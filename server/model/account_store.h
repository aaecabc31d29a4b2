// The accounts on disk: each one's save, the platform accounts that sign in to it, and its session.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Server {

using Uid = uint32_t;

// Every operation throws std::runtime_error when the file fails.
class AccountStore {
public:
    // An empty path keeps the accounts in memory. A damaged file throws and is left as it is.
    explicit AccountStore(const std::filesystem::path& file);

    // Undoes everything since its making, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(AccountStore& store);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        AccountStore& m_Store;
    };

    // A uid has no save until its player creates the account.
    Uid AddAccount();
    std::optional<std::string> ReadSave(Uid uid);
    void WriteSave(Uid uid, const std::string& save);
    std::vector<Uid> SavedUids();
    std::vector<Uid> UnsavedUids();
    // With its logins and kept replies.
    void RemoveAccount(Uid uid);

    // 0 when nobody signs in with it.
    Uid FindLogin(int platform, const std::string& id);
    // Whether the secret is that of the login. One that has none yet, as logins saved before secrets were kept, takes
    // any.
    bool IsSecretOf(int platform, const std::string& id, const std::string& secret);
    // Gives a login that has none the secret. Only a salted hash of it is kept.
    void BindSecret(int platform, const std::string& id, const std::string& secret);
    bool HasLogin(Uid uid, int platform);
    bool HasAnyLogin(Uid uid);
    void AddLogin(int platform, const std::string& id, Uid uid, const std::string& secret = {});

    // Ends the account's earlier session, and forgets the replies kept for it. Only the token's hash is kept.
    std::string StartSession(Uid uid);
    // 0 for a token that is not current.
    Uid FindSession(const std::string& token);

    // What a request answered under an idempotency key left: whose it was, its operation, whether the request now
    // asked is the same, and its reply.
    struct KeptReply {
        Uid uid = 0;
        int operation = 0;
        bool isSameRequest = false;
        std::string reply;
    };

    // The reply to a request of the account, kept under the request's idempotency key so that an attempt again gets
    // the same answer. Only the key's hash is kept, with a hash of the request salted by the key, and the reply is
    // sealed with the key itself. The oldest go once the account has too many, or they are old.
    void KeepReply(Uid uid, int operation, const std::string& key, const std::string& request, int64_t now,
                   const std::string& reply);
    // What the key was last used for, unless that is too long ago. `request` is the one asked now.
    std::optional<KeptReply> FindKeptReply(const std::string& key, const std::string& request, int64_t now);

private:
    using Value = std::variant<int64_t, std::string>;

    // The first column of each row.
    std::vector<std::string> Run(const char* text, const std::vector<Value>& values = {});
    // Every column of each row.
    std::vector<std::vector<std::string>> RunForRows(const char* text, const std::vector<Value>& values = {});
    Uid RunForUid(const char* text, const std::vector<Value>& values = {});
    void Check(bool succeeded) const;

    std::filesystem::path m_File;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace Server
