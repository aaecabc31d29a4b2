/*
 * Keeps accounts, logins, sessions and replies in SQLite over one connection. Statements go
 * through RunForRows, which binds the values and hands every cell back as bytes; Run and RunForUid
 * narrow its rows to a column or one uid. Secrets, tokens and idempotency keys are hashed before
 * they reach a table, so a lookup hashes what it is given and compares. The account methods open
 * no transaction themselves: a caller whose steps must stand or fall together holds a Transaction
 * and commits it.
 */
#include "server/model/account_store.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>

namespace Server {
namespace {

// How long a statement waits for another connection's lock before it fails and Check throws.
constexpr int kBusyMilliseconds = 2000;
// A client asks again within seconds, with one request in flight: half an hour and sixteen replies are ample.
constexpr int kKeptReplies = 16;
// Ten million ticks a second make 18,000,000,000, more than 32 bits hold, so the product starts as
// int64_t.
constexpr int64_t kKeptReplyTicks = int64_t{30} * 60 * 10'000'000;

// A kept secret is these 16 bytes followed by the 32 of its hash, 48 in all. Changing either size
// makes Matches refuse every secret already stored.
constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 32;

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no randomness");
    }
    return bytes;
}

std::string RandomToken() {
    return fmt::format("{:02x}", fmt::join(RandomBytes(16), ""));
}

// The digest is 32 raw bytes, not hex, and may hold zeros, so it is passed on with its length and
// bound as a blob.
std::string HashOf(const std::string& token) {
    std::array<unsigned char, 32> digest;
    if (!EVP_Digest(token.data(), token.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("cannot hash a token");
    }
    return std::string(digest.begin(), digest.end());
}

// ChaCha20 under a key derived from the idempotency key, which is not kept. Each key seals one reply, so a fixed nonce
// is safe. Sealing twice opens.
std::string Sealed(const std::string& key, const std::string& bytes) {
    // The prefix keeps the cipher key apart from HashOf(key), which stands in the row's key
    // column. Without it the table would hold what opens its own replies.
    const std::string cipherKey = HashOf("seal " + key);
    const std::array<unsigned char, 16> nonce{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string out(bytes.size(), '\0');
    int length = 0;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    // A stream cipher gives as many bytes as it takes, so `out` has its final size beforehand and
    // one update does it all, with no closing block.
    if (!context ||
        !EVP_EncryptInit_ex(context.get(), EVP_chacha20(), nullptr,
                            reinterpret_cast<const unsigned char*>(cipherKey.data()), nonce.data()) ||
        !EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(out.data()), &length, in,
                           static_cast<int>(bytes.size()))) {
        throw std::runtime_error("cannot seal a reply");
    }
    return out;
}

// The salt, then the hash of the salt and the secret. A platform's secrets are long and random, so one hash guards them
// as well as a slow one would, and a sign-in does not hold up everybody else's requests.
std::string SaltedHashOf(const std::string& secret, const std::string& salt) {
    return salt + HashOf(salt + secret);
}

// Stands for a request in the table of kept replies. It is salted by its key, which is not kept, as a sign-in's
// request holds its secret.
std::string RequestHashOf(const std::string& key, const std::string& request) {
    // The inner hash has a fixed length, so key and request cannot run into each other: key "a"
    // with request "bc" differs from key "ab" with request "c".
    return HashOf(HashOf("request " + key) + request);
}

bool Matches(const std::string& kept, const std::string& secret) {
    // The comparison below reads kept.size() bytes from both strings, so a value of another length
    // has to be turned away first.
    if (kept.size() != kSaltSize + kHashSize) return false;
    const std::string expected = SaltedHashOf(secret, kept.substr(0, kSaltSize));
    return CRYPTO_memcmp(expected.data(), kept.data(), kept.size()) == 0;
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : m_File(file), m_Connection(nullptr, sqlite3_close) {
    if (file.has_parent_path()) create_directories(file.parent_path());
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // Owned before the status is checked: a failed open can still leave a handle, which must be
    // closed and from which Check takes its message.
    m_Connection.reset(connection);
    Check(status == SQLITE_OK);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // Comes before the first statement that writes, so that a damaged file is not altered. A sound
    // one gives the single row "ok", others a list of problems.
    if (Run("PRAGMA quick_check") != std::vector<std::string>{"ok"}) {
        throw std::runtime_error(file.string() + ": the saved world is damaged");
    }

    // A commit reaches the operating system before the reply, without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // UNIQUE also gives FindSession its index. Accounts without a session do not clash, as SQLite
    // counts nulls as different from each other.
    Run("CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY, save BLOB, session BLOB UNIQUE)");
    Run("CREATE TABLE IF NOT EXISTS logins (platform INTEGER, id BLOB, uid INTEGER, PRIMARY KEY (platform, id))");
    // Files from before secrets were kept lack the column, and their logins take the secret of their next sign-in.
    if (Run("SELECT count(*) FROM pragma_table_info('logins') WHERE name = 'secret'") ==
        std::vector<std::string>{"0"}) {
        Run("ALTER TABLE logins ADD COLUMN secret BLOB");
    }
    // A key is one request's, whoever sends it. Files from before that was checked kept replies by account and key,
    // without their requests; they are dropped, as they are only of use for half an hour.
    if (Run("SELECT count(*) FROM pragma_table_info('replies') WHERE name = 'request'") ==
        std::vector<std::string>{"0"}) {
        // The count is also 0 in a new file, which has no such table yet, hence IF EXISTS.
        Run("DROP TABLE IF EXISTS replies");
    }
    Run("CREATE TABLE IF NOT EXISTS replies (key BLOB PRIMARY KEY, uid INTEGER, operation INTEGER, request BLOB, "
        "time INTEGER, reply BLOB)");
    Run("CREATE INDEX IF NOT EXISTS replies_by_uid ON replies (uid, time)");
}

AccountStore::Transaction::Transaction(AccountStore& store) : m_Store(store) {
    // IMMEDIATE takes the write lock at once, so that no other connection can write between this
    // transaction's reads and its own writes. SQLite does not nest these: a second BEGIN on the
    // connection throws.
    m_Store.Run("BEGIN IMMEDIATE");
}

AccountStore::Transaction::~Transaction() {
    sqlite3* connection = m_Store.m_Connection.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a successful
    // commit, and a failed one that left it open is undone. Run is avoided because it may throw,
    // which a destructor must not.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void AccountStore::Transaction::Commit() {
    m_Store.Run("COMMIT");
}

Uid AccountStore::AddAccount() {
    // The first account in an empty table gets 1001, and 1001 and 1002 are followed by 1003. Once
    // the highest is removed its uid is given out again, so RemoveAccount has to clear all that
    // refers to it.
    return RunForUid("INSERT INTO accounts (uid) SELECT coalesce(max(uid), 1000) + 1 FROM accounts RETURNING uid");
}

std::optional<std::string> AccountStore::ReadSave(Uid uid) {
    // A missing account and one whose save is still null both give nullopt.
    const auto saves = Run("SELECT save FROM accounts WHERE uid = ? AND save NOT NULL", {uid});
    return saves.empty() ? std::nullopt : std::optional(saves.front());
}

void AccountStore::WriteSave(Uid uid, const std::string& save) {
    // A uid without a row changes nothing and raises no error.
    Run("UPDATE accounts SET save = ? WHERE uid = ?", {save, uid});
}

std::vector<Uid> AccountStore::SavedUids() {
    std::vector<Uid> uids;
    for (const std::string& uid : Run("SELECT uid FROM accounts WHERE save NOT NULL ORDER BY uid")) {
        uids.push_back(std::stoul(uid));
    }
    return uids;
}

std::vector<Uid> AccountStore::UnsavedUids() {
    std::vector<Uid> uids;
    for (const std::string& uid : Run("SELECT uid FROM accounts WHERE save IS NULL ORDER BY uid")) {
        uids.push_back(std::stoul(uid));
    }
    return uids;
}

// Three separate statements: outside a Transaction, a failure between them leaves the account half
// removed.
void AccountStore::RemoveAccount(Uid uid) {
    Run("DELETE FROM replies WHERE uid = ?", {uid});
    Run("DELETE FROM logins WHERE uid = ?", {uid});
    Run("DELETE FROM accounts WHERE uid = ?", {uid});
}

Uid AccountStore::FindLogin(int platform, const std::string& id) {
    // Uids start above 1000, so 0 is free to mean that there is no such login.
    return RunForUid("SELECT uid FROM logins WHERE platform = ? AND id = ?", {platform, id});
}

bool AccountStore::HasLogin(Uid uid, int platform) {
    return RunForUid("SELECT uid FROM logins WHERE platform = ? AND uid = ?", {platform, uid}) != 0;
}

bool AccountStore::HasAnyLogin(Uid uid) {
    return RunForUid("SELECT uid FROM logins WHERE uid = ? LIMIT 1", {uid}) != 0;
}

void AccountStore::AddLogin(int platform, const std::string& id, Uid uid, const std::string& secret) {
    // Replacing deletes the old row with its secret, so the new one starts at null and BindSecret
    // can fill it.
    Run("INSERT OR REPLACE INTO logins (platform, id, uid) VALUES (?, ?, ?)", {platform, id, uid});
    BindSecret(platform, id, secret);
}

bool AccountStore::IsSecretOf(int platform, const std::string& id, const std::string& secret) {
    // An unknown login gives no row and fails, while one without a secret gives an empty cell and
    // passes.
    const auto kept = Run("SELECT coalesce(secret, '') FROM logins WHERE platform = ? AND id = ?", {platform, id});
    return !kept.empty() && (kept.front().empty() || Matches(kept.front(), secret));
}

void AccountStore::BindSecret(int platform, const std::string& id, const std::string& secret) {
    if (secret.empty()) return;
    // The null test lets the first secret win: a later call with another changes nothing.
    Run("UPDATE logins SET secret = ? WHERE platform = ? AND id = ? AND secret IS NULL",
        {SaltedHashOf(secret, RandomBytes(kSaltSize)), platform, id});
}

std::string AccountStore::StartSession(Uid uid) {
    const std::string token = RandomToken();
    // An account has one session column, so overwriting it is what ends the earlier session.
    Run("UPDATE accounts SET session = ? WHERE uid = ?", {HashOf(token), uid});
    Run("DELETE FROM replies WHERE uid = ?", {uid});
    return token;
}

Uid AccountStore::FindSession(const std::string& token) {
    return RunForUid("SELECT uid FROM accounts WHERE session = ?", {HashOf(token)});
}

void AccountStore::KeepReply(Uid uid, int operation, const std::string& key, const std::string& request, int64_t now,
                             const std::string& reply) {
    Run("INSERT OR REPLACE INTO replies (key, uid, operation, request, time, reply) VALUES (?, ?, ?, ?, ?, ?)",
        {HashOf(key), uid, operation, RequestHashOf(key, request), now, Sealed(key, reply)});
    // Runs after the insert so that the new reply counts among the sixteen: a seventeenth pushes
    // out the oldest. The rowid settles the order of replies kept at the same tick.
    Run("DELETE FROM replies WHERE uid = ? AND (time < ? OR key NOT IN "
        "(SELECT key FROM replies WHERE uid = ? ORDER BY time DESC, rowid DESC LIMIT ?))",
        {uid, now - kKeptReplyTicks, uid, kKeptReplies});
}

std::optional<AccountStore::KeptReply> AccountStore::FindKeptReply(const std::string& key, const std::string& request,
                                                                   int64_t now) {
    // The age is tested here too, as old rows are deleted only when their account keeps another
    // reply or starts a session. The search is by key alone, so the row may be another account's,
    // which the uid tells.
    const auto rows = RunForRows("SELECT uid, operation, request, reply FROM replies WHERE key = ? AND time >= ?",
                                 {HashOf(key), now - kKeptReplyTicks});
    if (rows.empty()) return std::nullopt;
    const std::vector<std::string>& row = rows.front();
    const std::string asked = RequestHashOf(key, request);
    // The reply is filled in even when the request differs, so a caller has to look at
    // isSameRequest before using it.
    return KeptReply{
        .uid = static_cast<Uid>(std::stoul(row[0])),
        .operation = std::stoi(row[1]),
        .isSameRequest = row[2].size() == asked.size() && CRYPTO_memcmp(row[2].data(), asked.data(), asked.size()) == 0,
        .reply = Sealed(key, row[3]),
    };
}

std::vector<std::string> AccountStore::Run(const char* text, const std::vector<Value>& values) {
    std::vector<std::string> cells;
    for (std::vector<std::string>& row : RunForRows(text, values)) cells.push_back(std::move(row.front()));
    return cells;
}

std::vector<std::vector<std::string>> AccountStore::RunForRows(const char* text, const std::vector<Value>& values) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_Connection.get(), text, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    for (int i = 0; i < std::ssize(values); ++i) {
        const auto* bytes = std::get_if<std::string>(&values[i]);
        // Parameters count from 1. Strings are bound as blobs, which SQLite never finds equal to
        // text, so columns compared this way must be written this way. SQLITE_STATIC makes no
        // copy: `values` outlives the statement, which ends with this function.
        const int bound = bytes ? sqlite3_bind_blob64(statement, i + 1, bytes->data(), bytes->size(), SQLITE_STATIC)
                                : sqlite3_bind_int64(statement, i + 1, std::get<int64_t>(values[i]));
        Check(bound == SQLITE_OK);
    }

    std::vector<std::vector<std::string>> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The blob is asked for before its size, as the call may convert the cell: an integer
            // arrives as its decimal text, which callers parse. A null becomes an empty string, so
            // queries that must tell the two apart do so in SQL.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    // A lock that outlasts the wait or a broken constraint also ends the loop, and throws here.
    Check(status == SQLITE_DONE);
    return rows;
}

Uid AccountStore::RunForUid(const char* text, const std::vector<Value>& values) {
    const auto cells = Run(text, values);
    return cells.empty() ? 0 : std::stoul(cells.front());
}

void AccountStore::Check(bool succeeded) const {
    // SQLite keeps only the latest message of a connection, so Check must directly follow the call
    // it judges.
    if (!succeeded) throw std::runtime_error(m_File.string() + ": " + sqlite3_errmsg(m_Connection.get()));
}

}  // namespace Server
