// A server on a tiny world of its own, and a client that speaks to it over loopback in protobuf's text format.
#pragma once

#include <gmock/gmock.h>

#include <atomic>

#include "protocol/frame.h"
#include "server/local_server.h"
#include "server/model/user.h"
#include "tests/support/temp_folder.h"

namespace Server {

using Op = ProtocolType;

// The message holds these fields, and perhaps others.
testing::AssertionResult Holds(const google::protobuf::Message& message, const std::string& fields);

class ServerTest : public testing::Test {
protected:
    ServerTest();

    void Restart();
    void SkipTime(Ticks ticks) { now += ticks; }
    // Seeds the account, with its tutorials done, and signs in to it.
    Uid Play(const Account& account);
    // With the device's secret, "secret of " and its id.
    void SignIn(const std::string& device);
    int Count(int item);

    HttpReply Get(const std::string& path);
    // With an idempotency key, when it is not empty.
    HttpReply Post(const std::string& body, const std::string& key = {});
    HttpReply Send(Op operation, const std::string& payload = {}, const std::string& key = {});
    static Result CodeOf(const HttpReply& reply);

    // The request is of the type that belongs to the reply's.
    template <class Reply>
    Reply Ask(Op operation, const std::string& request = {}) {
        const HttpReply answer = Send(operation, Encode(*Reply::descriptor(), request));
        EXPECT_EQ(ResultName(CodeOf(answer)), "SUCCESS") << "operation " << ToInt(operation) << ": " << request;
        Reply reply;
        reply.ParseFromString(answer.body);
        return reply;
    }

    // The name of the refusal's code. Also checks that the account has not changed.
    template <class Reply>
    std::string Refused(Op operation, const std::string& request = {}) {
        const std::string before = server->Read(uid).DebugString();
        const Result code = CodeOf(Send(operation, Encode(*Reply::descriptor(), request)));
        EXPECT_EQ(server->Read(uid).DebugString(), before);
        return ResultName(code);
    }

    static std::string Encode(const google::protobuf::Descriptor& replyType, const std::string& request);

    const Testing::TempFolder temporary;
    const std::filesystem::path folder = temporary.Path();
    std::atomic<Ticks> now = ParseDate("2030-06-10 12:00:00");
    std::unique_ptr<LocalServer> server;
    std::string token;
    Uid uid = 0;
};

}  // namespace Server
