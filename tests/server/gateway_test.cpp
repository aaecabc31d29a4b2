#include <sqlite3.h>

#include <fstream>
#include <future>
#include <thread>

#include "protocol/messages/Account2.pb.h"
#include "protocol/messages/Auth2.pb.h"
#include "protocol/messages/Friend.pb.h"
#include "protocol/routes.h"
#include "server/operation.h"
#include "tests/server/server_test.h"

namespace Server {
namespace {

using ServerGateway = ServerTest;

TEST_F(ServerGateway, ANewPlayerSignsUpAndLoadsEverything) {
    const std::string check = "PlatformCodes: [99, 1] PlatformIDs: ['phone', '']";
    EXPECT_TRUE(Holds(Ask<Check_Platform_Exist_Response>(Op::Auth_Check_Platform, check), check + " GameUIDs: [0, 0]"));
    SignIn("phone");
    EXPECT_EQ(Send(Op::Account_Info).status, 204);
    EXPECT_TRUE(Holds(Ask<Account_Create_Response>(Op::Account_Create, "Name: 'Cove'"),
                      fmt::format("WorldName: 'Cove' Level: 1 StorageLevel: 1 OpenArea: 1 AreaAir: 10 AreaClean: 75 "
                                  "AdCount: 6 LifeUpdateTimeTick: {}",
                                  now.load())));
    for (const int id : {1100, 1200, 2701, 1213, 2000, 1400, 2100, 1500, 1700, 2200, 1800, 2400,
                         2500, 2801, 2702, 2708, 3001, 2814, 1300, 2900, 1900, 2300, 2305}) {
        EXPECT_EQ(Send(static_cast<Op>(id)).status, 200) << id;
    }
    Ask<GuestBook_List_Response>(Op::GuestBook_Get_List, fmt::format("GameUID: {} Page: 1", uid));
    EXPECT_EQ(Ask<Check_Platform_Exist_Response>(Op::Auth_Check_Platform, check).gameuids(0), 1u);
    EXPECT_EQ(Refused<Account_Create_Response>(Op::Account_Create, "Name: 'Again'"), "ACCOUNT_FAIL_TO_CREATE_ACCOUNT");
}

TEST_F(ServerGateway, OffersEveryOperationButThoseThatGrantFreelyOrHaveNoRules) {
    const std::set withheld = {1103, 1104, 1207, 1301, 1402, 1403, 1601, 2005, 2008};
    for (const Route& route : HTTP_PROTOCOL::DELIMETER()) {
        EXPECT_EQ(Operation::Find(route.operation) == nullptr, withheld.contains(ToInt(route.operation))) << route.key;
    }
}

TEST_F(ServerGateway, RefusesWhatIsMalformedOrNotSignedIn) {
    Play(Account());
    std::string damaged = EncodeFrame({Op::Account_Info, token, 1, "x"});
    damaged.back() ^= 1;
    EXPECT_EQ(CodeOf(Post(damaged)), Result::INVALID_BODY);
    EXPECT_EQ(CodeOf(Post("")), Result::INVALID_BODY);
    EXPECT_EQ(CodeOf(Send(Op::Item_Sell, "\x0A\x7F")), Result::INVALID_BODY);
    EXPECT_EQ(CodeOf(Send(static_cast<Op>(77))), Result::NOT_SUPPORT_API);

    const std::string earlier = token;
    SignIn("device after 0");
    for (const std::string& stale : {earlier, std::string()}) {
        token = stale;
        EXPECT_EQ(CodeOf(Send(Op::Account_Info)), Result::TOKEN_INCORRECT);
    }
}

TEST_F(ServerGateway, NoRequestMakesItFailOrLeavesANegativeTotal) {
    Play(Account().Life(500).Cash(50).AO(50).Item(200, 5).Areas(2).Fish(1, 3).Building(1001).Building(7002));
    const int64_t values[] = {0, 1, 2, 3, 4, 5, 11, 102, 200, 1001, 1002, 5001, -1, INT32_MAX, INT32_MIN};
    Dice dice(1);
    for (int round = 0; round < 12; ++round) {
        for (const Route& route : HTTP_PROTOCOL::DELIMETER()) {
            google::protobuf::UnknownFieldSet fields;
            for (int number = 1; number <= 4; ++number)
                fields.AddVarint(number, values[dice.Position(std::size(values))]);
            std::string payload;
            fields.SerializeToString(&payload);
            EXPECT_NE(CodeOf(Send(route.operation, payload)), Result::INTERNAL_ERROR) << route.key;
        }
    }
    const Save save = server->Read(uid);
    for (const auto& [item, count] : save.items()) EXPECT_GE(count, 0) << item;
}

TEST_F(ServerGateway, WhatWasAnsweredSurvivesARestart) {
    Play(Account().Item(200, 5));
    Ask<Item_Sell_Response>(Op::Item_Sell, "ItemID: 200 Count: 2");
    Restart();
    EXPECT_TRUE(Holds(Ask<Item_List_Response>(Op::Item_List), "Items { ItemID: 200 Stack: 3 }"));
    EXPECT_EQ(Ask<Recommend_Friend_List_Response>(Op::Friend_Recommend_List).friends_size(), 1);
}

// The first column of the first row, or "" without one.
std::string Query(const std::filesystem::path& file, const std::string& text) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    std::string cell;
    sqlite3_exec(
        database, text.c_str(),
        [](void* found, int, char** values, char**) {
            *static_cast<std::string*>(found) = values[0] ? values[0] : "";
            return 1;
        },
        &cell, nullptr);
    sqlite3_close(database);
    return cell;
}

TEST_F(ServerGateway, ALoginThatMakesAnAccountSavesItAtOnceAndAnAccountWithoutASaveIsMendedAtStart) {
    const std::filesystem::path file = folder / "data/world.db";
    SignIn("phone");
    const Uid waiting = uid;
    EXPECT_EQ(Query(file, "SELECT count(*) FROM accounts WHERE save IS NULL"), "0");
    // Until its player creates it, nobody sees it.
    EXPECT_EQ(Send(Op::Account_Info).status, 204);
    Play(Account());
    EXPECT_EQ(Ask<Recommend_Friend_List_Response>(Op::Friend_Recommend_List).friends_size(), 1);

    // As an older server left them: a login's account without its save, and a row that nothing leads to.
    server.reset();
    Query(file, fmt::format("UPDATE accounts SET save = NULL WHERE uid = {}; INSERT INTO accounts (uid) VALUES (5000)",
                            waiting));
    testing::internal::CaptureStderr();
    Restart();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("account {} had no save, and waits", waiting)));
    EXPECT_THAT(log, testing::HasSubstr("account 5000 had no save and no login, and is removed"));
    EXPECT_EQ(Query(file, "SELECT count(*) FROM accounts WHERE save IS NULL OR uid = 5000"), "0");

    SignIn("phone");
    EXPECT_EQ(uid, waiting);
    EXPECT_EQ(Send(Op::Account_Info).status, 204);
    EXPECT_TRUE(Holds(Ask<Account_Create_Response>(Op::Account_Create, "Name: 'Cove'"), "WorldName: 'Cove' Level: 1"));
}

TEST_F(ServerGateway, ALoginTakesTheSecretOfItsFirstSignInAndRefusesAnyOtherWithoutAChange) {
    const auto login = [&](const std::string& device, const std::string& secret) {
        return Send(Op::Auth_Login,
                    Encode(*Auth_Login_Response::descriptor(),
                           fmt::format("PlatformCode: 99 PlatformID: '{}' PlatformToken: '{}'", device, secret)));
    };
    server->Seed(Account(), "phone");
    Auth_Login_Response first;
    ASSERT_TRUE(first.ParseFromString(login("phone", "first secret").body));
    token = first.token();
    uid = first.gameuid();
    const std::string before = server->Read(uid).DebugString();
    const HttpReply refused = login("phone", "second secret");
    EXPECT_EQ(refused.status, 202);
    EXPECT_EQ(CodeOf(refused), Result::AUTH_FAIL_TO_VERIFY_EXPIRED);
    // Without a secret, neither an account nor a login is made, for the next to come would take it.
    for (const std::string& device : {"phone", "new device"}) {
        EXPECT_EQ(CodeOf(login(device, "")), Result::AUTH_PARAM_IS_INVALID) << device;
    }
    EXPECT_EQ(server->UidOfDevice("new device"), 0u);
    EXPECT_EQ(CodeOf(Send(Op::Auth_Add_Platform,
                          Encode(*Auth_Add_Platform_Response::descriptor(), "PlatformCode: 1 PlatformID: 'social'"))),
              Result::CHANGE_PLATFORM_PARAM_IS_INVALID);
    EXPECT_EQ(server->Read(uid).DebugString(), before);
    EXPECT_EQ(Send(Op::Account_Info).status, 200);
    EXPECT_EQ(login("phone", "first secret").status, 200);

    // Salted: the same secret of another login is kept as another hash.
    EXPECT_EQ(login("tablet", "first secret").status, 200);
    const std::filesystem::path file = folder / "data/world.db";
    const std::string phone = Query(file, "SELECT hex(secret) FROM logins WHERE CAST(id AS TEXT) = 'phone'");
    EXPECT_EQ(phone.size(), 96u);
    EXPECT_NE(phone, Query(file, "SELECT hex(secret) FROM logins WHERE CAST(id AS TEXT) = 'tablet'"));

    // Whose a platform account is, nobody learns without a session, nor another session without its secret.
    EXPECT_TRUE(Holds(Ask<Check_Platform_Exist_Response>(Op::Auth_Check_Platform,
                                                         "PlatformCodes: [99, 99, 99, 99] "
                                                         "PlatformIDs: ['tablet', 'nobody', 'phone', 'tablet']"),
                      "GameUIDs: [1, 0, 2, 1]"));
    Play(Account());
    EXPECT_EQ(Refused<Auth_Add_Platform_Response>(Op::Auth_Add_Platform,
                                                  "PlatformCode: 99 PlatformID: 'phone' PlatformToken: 'guess'"),
              "CHANGE_PLATFORM_FAIL_TO_VERIFY_FIREBASE");
}

TEST_F(ServerGateway, AWorldSavedBeforeSecretsWereKeptOpensAndEachLoginTakesTheSecretOfItsNextSignIn) {
    const Uid owner = Play(Account().Cash(77));
    const std::filesystem::path file = folder / "data/world.db";
    server.reset();
    Query(file,
          "CREATE TABLE kept AS SELECT platform, id, uid FROM logins; DROP TABLE logins; DROP TABLE replies; "
          "CREATE TABLE logins (platform INTEGER, id BLOB, uid INTEGER, PRIMARY KEY (platform, id)); "
          "INSERT INTO logins SELECT * FROM kept; DROP TABLE kept; "
          "CREATE TABLE replies (uid INTEGER, key BLOB, operation INTEGER, time INTEGER, reply BLOB, "
          "PRIMARY KEY (uid, key))");
    Restart();

    const auto login = [&](const std::string& secret) {
        return Send(Op::Auth_Login,
                    Encode(*Auth_Login_Response::descriptor(),
                           fmt::format("PlatformCode: 99 PlatformID: 'device after 0' PlatformToken: '{}'", secret)));
    };
    Auth_Login_Response reply;
    ASSERT_TRUE(reply.ParseFromString(login("phone secret").body));
    EXPECT_EQ(reply.gameuid(), owner);
    EXPECT_EQ(Count(kCash), 77);
    EXPECT_EQ(CodeOf(login("tablet secret")), Result::AUTH_FAIL_TO_VERIFY_EXPIRED);
    EXPECT_EQ(login("phone secret").status, 200);
}

TEST_F(ServerGateway, ADamagedSaveIsReportedAndLeftAlone) {
    Play(Account());
    const std::filesystem::path file = folder / "data/world.db";
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "UPDATE accounts SET save = x'ffff'", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    EXPECT_EQ(CodeOf(Send(Op::Account_Info)), Result::ACCOUNT_FAIL_TO_LOAD);
    EXPECT_EQ(CodeOf(Send(Op::Account_Create, "\x0A\x01x")), Result::ACCOUNT_FAIL_TO_LOAD);

    server.reset();
    std::ofstream(file) << std::string(4096, 'x');
    EXPECT_THROW(Restart(), std::runtime_error);
    EXPECT_EQ(file_size(file), 4096u);
}

TEST_F(ServerGateway, ServesContentOnlyFromItsFolder) {
    EXPECT_EQ(Get("/nw/dev//banner.json").body, "[\"" + server->Url() + "\"]");
    EXPECT_EQ(Get("/nrvwdata/AOS.json").status, 200);
    EXPECT_EQ(Get("/nw").status, 404);
    EXPECT_EQ(Get("/../server/world.txtpb").status, 400);
    EXPECT_EQ(Get("/nw/%2e%2e/%2e%2e/server/world.txtpb").status, 400);
    EXPECT_EQ(Get("/" + (folder / "pack/server/world.txtpb").string()).status, 404);

    // A link is followed only as far as the folder.
    const std::filesystem::path content = folder / "pack/cdn";
    create_symlink(folder / "pack/server/world.txtpb", content / "outside.txtpb");
    create_directory_symlink(folder / "pack/server", content / "outside");
    create_symlink(content / "nrvwdata/AOS.json", content / "inside.json");
    EXPECT_EQ(Get("/outside.txtpb").status, 404);
    EXPECT_EQ(Get("/outside/world.txtpb").status, 404);
    const HttpReply inside = Get("/inside.json");
    EXPECT_EQ(inside.status, 200);
    EXPECT_EQ(inside.body, Get("/nrvwdata/AOS.json").body);
}

TEST_F(ServerGateway, TestsCanMakeAnOperationFailGarbleOrStall) {
    Play(Account());
    server->Fail(Op::Item_List, Result::ITEM_GET_FAIL_TO_LOAD);
    server->Garble(Op::Item_List);
    EXPECT_EQ(CodeOf(Send(Op::Item_List)), Result::ITEM_GET_FAIL_TO_LOAD);
    EXPECT_FALSE(Item_List_Response().ParseFromString(Send(Op::Item_List).body));

    server->Stall(Op::Item_List);
    auto answer = std::async(std::launch::async, [&] { return Send(Op::Item_List).status; });
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    server->Release();
    EXPECT_EQ(answer.get(), 200);
    EXPECT_THAT(server->Requests(), testing::ElementsAre(Op::Auth_Login, Op::Item_List, Op::Item_List, Op::Item_List));
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(ServerGateway, ARequestAskedAgainWithItsKeyGetsTheSameReplyWithoutRunningAgain) {
    Play(Account().Item(200, 40));
    const std::string sell = Encode(*Item_Sell_Response::descriptor(), "ItemID: 200 Count: 1");
    const HttpReply first = Send(Op::Item_Sell, sell, "sale 1");
    EXPECT_TRUE(Holds(Ask<Item_List_Response>(Op::Item_List), "Items { ItemID: 200 Stack: 39 }"));
    Restart();
    EXPECT_EQ(Send(Op::Item_Sell, sell, "sale 1").body, first.body);
    EXPECT_EQ(Count(200), 39);
    EXPECT_THAT(server->Runs(), testing::ElementsAre());

    // A session keeps its sixteen newest, and a new session none of the earlier one's.
    for (int sale = 2; sale <= 17; ++sale) Send(Op::Item_Sell, sell, fmt::format("sale {}", sale));
    EXPECT_EQ(Count(200), 23);
    Send(Op::Item_Sell, sell, "sale 17");
    Send(Op::Item_Sell, sell, "sale 1");
    EXPECT_EQ(Count(200), 22);
    SignIn("device after 0");
    Send(Op::Item_Sell, sell, "sale 17");
    EXPECT_EQ(Count(200), 21);

    // Nor does one that has waited half an hour.
    Send(Op::Item_Sell, sell, "sale 18");
    SkipTime(30 * kMinute + 1);
    Send(Op::Item_Sell, sell, "sale 18");
    EXPECT_EQ(Count(200), 19);
}

// A key stands for one request: sent with another operation, another body or by another account, it is refused and
// changes nothing, and the request that it was kept for still gets its reply.
TEST_F(ServerGateway, AKeyAnsweredForOneRequestRefusesEveryOther) {
    const Uid buyer = Play(Account().Cash(100));
    const std::string buyerToken = token;
    const auto purchase = [](int stack) {
        return Encode(*Item_Buy_With_Cash_Response::descriptor(),
                      fmt::format("PurchaseItem {{ ItemID: 200 Stack: {} }}", stack));
    };
    const HttpReply first = Send(Op::Item_Buy_With_Cash, purchase(5), "key");
    ASSERT_EQ(first.status, 200);
    const std::string bought = server->Read(buyer).DebugString();

    const std::string greeting = Encode(*Greeting_Update_Response::descriptor(), "Greeting: 'Hello, sea'");
    EXPECT_EQ(CodeOf(Send(Op::Account_Update_Greeting, greeting, "key")), Result::DUPLICATE_SEQ);
    EXPECT_EQ(CodeOf(Send(Op::Item_Buy_With_Cash, purchase(7), "key")), Result::DUPLICATE_SEQ);
    Play(Account().Cash(100));
    EXPECT_EQ(CodeOf(Send(Op::Item_Buy_With_Cash, purchase(5), "key")), Result::DUPLICATE_SEQ);
    EXPECT_EQ(Count(kCash), 100);

    token = buyerToken;
    EXPECT_EQ(Send(Op::Item_Buy_With_Cash, purchase(5), "key").body, first.body);
    EXPECT_EQ(server->Read(buyer).DebugString(), bought);
    EXPECT_EQ(std::ranges::count(server->Runs(), Op::Item_Buy_With_Cash), 1);
}

TEST_F(ServerGateway, ALoginAskedAgainWithItsKeyGetsTheSameSessionWhichIsKeptSealed) {
    server->Seed(Account(), "phone");
    const auto login = [&](const std::string& device, const std::string& secret) {
        return Send(Op::Auth_Login,
                    Encode(*Auth_Login_Response::descriptor(),
                           fmt::format("PlatformCode: 99 PlatformID: '{}' PlatformToken: '{}'", device, secret)),
                    "login 1");
    };
    const HttpReply first = login("phone", "phone secret");
    Auth_Login_Response reply;
    ASSERT_TRUE(reply.ParseFromString(first.body));
    token = reply.token();

    // Whoever else sends the key learns nothing of the session, and makes no account: another platform id, or this
    // one with a secret that does not verify.
    const std::pair<std::string, std::string> others[] = {
        {"phone", "guess"}, {"phone", ""}, {"tablet", "tablet secret"}, {"tablet", "phone secret"}};
    for (const auto& [device, secret] : others) {
        const HttpReply refused = login(device, secret);
        EXPECT_EQ(CodeOf(refused), Result::DUPLICATE_SEQ) << device << ", " << secret;
        EXPECT_EQ(refused.body.find(token), std::string::npos) << device << ", " << secret;
    }
    EXPECT_EQ(server->UidOfDevice("tablet"), 0u);

    EXPECT_EQ(login("phone", "phone secret").body, first.body);
    EXPECT_EQ(Send(Op::Account_Info).status, 200);
    EXPECT_THAT(server->Runs(), testing::ElementsAre(Op::Auth_Login, Op::Account_Info));

    server.reset();
    for (const char* file : {"world.db", "world.db-wal"}) {
        EXPECT_EQ(FileText(folder / "data" / file).find(token), std::string::npos) << file;
    }
}

TEST(ServerWorld, TheRealContentMakesANewAccountAndItsNeighbours) {
    const auto pack = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pack";
    LocalServer server({.pack = pack, .clock = [] { return ParseDate("2030-06-10"); }});
    EXPECT_EQ(server.Read(server.Seed(Account().TutorialsDone())).buildings(0).buildingid(), kStoneBuilding);
}

}  // namespace
}  // namespace Server
