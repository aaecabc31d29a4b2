/*
 * Builds a tiny data pack and a server in a temporary folder, then acts as the server's client
 * over loopback HTTP. A request written as text fields is encoded, framed with the session token
 * and posted, and the reply's status or body is turned back into a result code. The tests share
 * uid, token and now: signing in sets the first two, and the server reads its time from the third.
 * An account therefore has to be played or signed in to before calls that act on one.
 */
#include "tests/server/server_test.h"

#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>
#include <httplib.h>
#include <re2/re2.h>

#include "protocol/messages/Auth2.pb.h"
#include "tests/server/tiny_world.h"
#include "tools/packer/packer.h"

namespace Server {

using google::protobuf::Message;
using google::protobuf::TextFormat;

// Fields that the text leaves out are ignored, but a repeated field that it names must match in
// length and order. "Counts: [30, 2]" does not hold for a reply with [30, 2, 0].
testing::AssertionResult Holds(const Message& message, const std::string& fields) {
    const std::unique_ptr<Message> expected(message.New());
    if (!TextFormat::ParseFromString(fields, expected.get())) return testing::AssertionFailure() << "bad fields";
    google::protobuf::util::MessageDifferencer differencer;
    differencer.set_scope(google::protobuf::util::MessageDifferencer::PARTIAL);
    // The expected message has to come first, because a partial comparison takes the fields to
    // check from its first argument.
    if (differencer.Compare(*expected, message)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << message.ShortDebugString();
}

ServerTest::ServerTest() {
    // The tiny world has no texts or art, so what its rows name is not checked.
    Packer::Problems unchecked;
    Packer::WriteFolder(folder / "pack", Packer::Pack(TinyWorld(), unchecked));
    Restart();
}

void ServerTest::Restart() {
    // The old server must be gone before the new one is made. Assigning alone would build the
    // second while the first still had the same data folder open.
    server.reset();
    server = std::make_unique<LocalServer>(
        Options{.pack = folder / "pack", .dataFolder = folder / "data", .clock = [this] { return now.load(); }});
}

Uid ServerTest::Play(const Account& account) {
    // The name uses the uid from before this sign-in, so the first player is "device after 0" and
    // the next is named after the first one's uid. Tests use such names to return to an earlier
    // player.
    const std::string device = fmt::format("device after {}", uid);
    server->Seed(Account(account).TutorialsDone(), device);
    SignIn(device);
    return uid;
}

void ServerTest::SignIn(const std::string& device) {
    const auto login = Ask<Auth_Login_Response>(
        Op::Auth_Login, fmt::format("PlatformCode: 99 PlatformID: '{0}' PlatformToken: 'secret of {0}'", device));
    uid = login.gameuid();
    token = login.token();
}

int ServerTest::Count(int item) {
    // An item that the account lacks reads as 0, because indexing the map adds a default entry.
    return (*server->Read(uid).mutable_items())[item];
}

HttpReply ServerTest::Get(const std::string& path) {
    const auto result = httplib::Client("127.0.0.1", server->Port()).Get(path);
    return result ? HttpReply{result->status, result->body} : HttpReply{0};
}

HttpReply ServerTest::Post(const std::string& body, const std::string& key) {
    httplib::Client client("127.0.0.1", server->Port());
    client.set_tcp_nodelay(true);
    // The client leaves the body packed, and it is unpacked below when the reply's own
    // Accept-Encoding header says gzip.
    client.set_decompress(false);
    httplib::Headers headers = {{"Accept-Encoding", "gzip, deflate"}};
    if (!key.empty()) headers.emplace("Idempotency-Key", key);
    const auto result = client.Post("/Gateway/", headers, body, "application/octet-stream");
    if (!result) return {0};
    const bool packed = result->get_header_value("Accept-Encoding") == "gzip";
    return {result->status, packed ? DecompressReply(result->body).value() : result->body};
}

HttpReply ServerTest::Send(Op operation, const std::string& payload, const std::string& key) {
    return Post(EncodeFrame({operation, token, 1, payload}), key);
}

Result ServerTest::CodeOf(const HttpReply& reply) {
    if (reply.status == 200) return Result::SUCCESS;
    // A 204 has no code to read, so this value stands. Any other status must come with a body of
    // exactly the form {"resultCode":12}, or the test fails.
    int code = ToInt(Result::NO_CONTENTS);
    EXPECT_TRUE(reply.status == 204 || RE2::FullMatch(reply.body, R"(\{"resultCode":(\d+)\})", &code)) << reply.status;
    return static_cast<Result>(code);
}

std::string ServerTest::Encode(const google::protobuf::Descriptor& replyType, const std::string& request) {
    std::string name = replyType.full_name();
    // Three spellings of the ending are accepted, with or without the underscore, so
    // Quest_List_Response gives Quest_List_Request. The resulting name has to exist among the
    // generated messages.
    RE2::Replace(&name, "_?Re(sponse|spone|ponse)$", "_Request");
    const auto* type = replyType.file()->pool()->FindMessageTypeByName(name);
    const std::unique_ptr<Message> message(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    EXPECT_TRUE(TextFormat::ParseFromString(request, message.get())) << request;
    return message->SerializeAsString();
}

}  // namespace Server
