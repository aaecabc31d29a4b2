/*
 * Drives the gateway's Request against a scripted HTTP peer and checks the state in which a reply,
 * a silence, a closed port or a dropped request ends. Exchange sends one request, waits for the
 * web workers and returns the Response for comparison. The timing is a static member shared by
 * requests, so Exchange changes it only around the sending. The last test needs no peer, because
 * it reads result codes straight from response bodies.
 */
#include "net/gateway/request.h"

#include <gtest/gtest.h>

#include "platform/web/web_workers.h"
#include "tests/support/scripted_peer.h"

namespace NetworkLayer {
namespace {

using namespace std::chrono_literals;
using CommonLib::Protocol::CompressReply;
using Testing::ScriptedPeer;
using enum Response::ResponseState;

// Swaps the given timing into the shared static for the length of Send and swaps the old one back
// before waiting, so later tests find it unchanged. The method goes in as "post" and has to reach
// the peer as "POST".
Response Exchange(const std::string& url, Request::Timing timing = Request::timing) {
    Request request("post", url, false, "body");
    std::swap(Request::timing, timing);
    request.Send();
    std::swap(Request::timing, timing);
    Platform::WebWorkers::WaitForAll();
    EXPECT_FALSE(request.Wait());
    return request.GetResponse();
}

TEST(GatewayExchange, EachKindOfReplyEndsInItsState) {
    const std::string packed = CompressReply("abc");
    // A body is unpacked when the reply's Accept-Encoding header starts with gzip, whatever the
    // header's case. With deflate named first, or with Content-Encoding instead, the packed bytes
    // come through untouched. Bytes that cannot be unpacked give status 500 and no body. A result
    // code in the body separates PROTOCOL_ERROR from EXCEPTION. Rows without an exception status
    // expect the default one.
    const struct {
        ScriptedPeer::Reply reply;
        Response expected;
    } cases[] = {
        {{200, "abc"}, {SUCCESS, 200, "abc"}},
        {{200, ""}, {NO_CONTENTS, 200, ""}},
        {{204, ""}, {NO_CONTENTS, 204, ""}},
        {{302, "x", {{"Location", "/elsewhere"}}}, {SUCCESS, 302, "x"}},
        {{200, packed, {{"accept-encoding", "gzip , deflate"}}}, {SUCCESS, 200, "abc"}},
        {{200, packed, {{"Accept-Encoding", "deflate, gzip"}}}, {SUCCESS, 200, packed}},
        {{200, packed, {{"Content-Encoding", "gzip"}}}, {SUCCESS, 200, packed}},
        {{200, "damaged", {{"Accept-Encoding", "gzip"}}}, {EXCEPTION, 500, "", Response::kWebUnknownError}},
        {{500, R"({"resultCode":1023})"}, {PROTOCOL_ERROR, 500, R"({"resultCode":1023})", Response::kWebProtocolError}},
        {{503, "busy"}, {EXCEPTION, 503, "busy", Response::kWebProtocolError}},
    };
    ScriptedPeer peer;
    for (const auto& [reply, expected] : cases) {
        peer.Answer(reply);
        const Response response = Exchange(peer.Url());
        EXPECT_EQ(std::tie(response.eState, response.status, response.bytes, response.exceptionStatus),
                  std::tie(expected.eState, expected.status, expected.bytes, expected.exceptionStatus));
    }
    // One request for each case means that no failure was retried and the 302 was not followed.
    ASSERT_EQ(peer.Requests().size(), std::size(cases));
    const ScriptedPeer::Received sent = peer.Requests().front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.content.body, "body");
    EXPECT_EQ(sent.content.Header("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(sent.content.Header("Authorization"));
}

TEST(GatewayExchange, SilenceTimesOutWithoutASecondAttempt) {
    ScriptedPeer peer;
    peer.Answer({.isSilent = true});
    // Gives up after half a second, with no wait between attempts, so a second attempt would start
    // without delay.
    const Response response = Exchange(peer.Url(), {500ms, 0ms});
    EXPECT_EQ(std::tie(response.eState, response.status, response.exceptionStatus),
              std::tuple(TIME_OUT, 500, Response::kWebTimeout));
    EXPECT_LE(peer.Requests().size(), 1u);
}

TEST(GatewayExchange, AClosedPortIsTriedThreeTimesWithAWaitAfterEach) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Exchange("http://127.0.0.1:1/", {15s, 40ms}).eState, MAX_RETRY);
    // Three attempts with a 40 ms wait after each take at least 3 * 40 = 120 ms. Without a wait
    // after the last attempt the sum could be as low as 80 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 120ms);
}

TEST(GatewayExchange, DroppingTheRequestStopsItsWorker) {
    const auto start = std::chrono::steady_clock::now();
    // The temporary request is destroyed at the end of this statement, while its worker may still
    // be retrying. Three full attempts would take three waits, so ending in under two shows that
    // the worker stopped early.
    Request("POST", "http://127.0.0.1:1/", false, "").Send();
    Platform::WebWorkers::WaitForAll();
    EXPECT_LT(std::chrono::steady_clock::now() - start, Request::timing.reconnectWait * 2);
}

TEST(GatewayExchange, OnlyA32BitIntegerOfTheOutermostObjectIsAResultCode) {
    // The nested 1 is passed over for the outer 2, and neither the fraction in the list nor the
    // text after the closing brace gets in the way.
    EXPECT_EQ((Response{.bytes = R"({"a":{"resultCode":1},"resultCode":2,"b":[1.5]} trailing)"}).ResultCode(), 2);
    // These count as having no code: an empty body, a body whose outermost value is no object, a
    // code that is only nested or null, an oversized number in another field, and an object that
    // is never closed.
    for (const char* body : {"", "7", R"([{"resultCode":2}])", R"({"a":{"resultCode":2}})", R"({"resultCode":null})",
                             R"({"resultCode":2,"a":9999999999})", R"({"resultCode":2)"}) {
        EXPECT_FALSE(Response{.bytes = body}.HasResultCode()) << body;
    }
    // Here the code is present but is a fraction, a string or a number beyond 32 bits, so reading
    // it throws.
    for (const char* body : {R"({"resultCode":2.0})", R"({"resultCode":"2"})", R"({"resultCode":12345678901})"}) {
        EXPECT_THROW(Response{.bytes = body}.ResultCode(), std::runtime_error) << body;
    }
}

}  // namespace
}  // namespace NetworkLayer
