/*
 * Runs web requests against a scripted local peer, and against local files, to check what a
 * finished request reports. A test queues the peer's answers in the order they will be used,
 * starts a request and passes it to Finish, which waits for the workers and then steps the engine.
 * Only after that are the body, status, errors or picture read.
 */
#include "platform/web/web_request.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"
#include "platform/scene/engine.h"
#include "platform/web/web_workers.h"
#include "tests/support/scripted_peer.h"

namespace Platform {
namespace {

class WebRequests : public testing::Test {
protected:
    // The worker finishing is not enough: the request must still read as not done until an engine
    // step publishes the result. Stepping before the wait could miss a reply that is still under
    // way.
    Ref<WebRequest> Finish(Ref<WebRequest> request) {
        WebWorkers::WaitForAll();
        EXPECT_FALSE(request->IsDone());
        engine.Step();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    Engine engine;
    Testing::ScriptedPeer peer;
};

TEST_F(WebRequests, AGetSendsItsHeadersAndFollowsRedirects) {
    peer.Answer({302, "moved", {{"Location", "/new"}}});
    peer.Answer({200, "coral"});
    const auto request = Finish(WebRequest::Get(peer.Url() + "old", {{"Cache-Control", "no-cache"}}));
    EXPECT_FALSE(request->HasFailed());
    EXPECT_EQ(request->Body(), "coral");
    EXPECT_EQ(request->DownloadedBytes(), 5);
    // Index 1 is the request made after the redirect, so this shows that the caller's headers are
    // sent again, and that lookup ignores case.
    EXPECT_EQ(peer.Requests().at(1).content.Header("cache-control"), "no-cache");
}

TEST_F(WebRequests, AHeadGivesTheSizeWithoutTheBody) {
    peer.Answer({200, "coral"});
    const auto request = Finish(WebRequest::Head(peer.Url()));
    EXPECT_EQ(request->ResponseHeader("Content-Length"), "5");
    EXPECT_EQ(request->Body(), "");
}

TEST_F(WebRequests, AnErrorStatusIsToldFromNoAnswer) {
    peer.Answer({404});
    const auto missing = Finish(WebRequest::Get(peer.Url()));
    EXPECT_TRUE(missing->IsHttpError() && !missing->IsNetworkError());
    // Nothing is expected to listen on port 1, so no status ever arrives.
    const auto unreachable = Finish(WebRequest::Get("http://127.0.0.1:1/"));
    EXPECT_TRUE(unreachable->IsNetworkError() && !unreachable->IsHttpError());
    EXPECT_NE(unreachable->ErrorText(), "");
}

TEST_F(WebRequests, FilesAreReadDirectlyButNeverThroughARedirect) {
    const std::string file = "file:///proc/self/exe";
    EXPECT_EQ(Finish(WebRequest::Head(file))->ResponseCode(), 200);
    EXPECT_NE(Finish(WebRequest::Get("file:///etc/passwd"))->Body(), "");
    EXPECT_EQ(Finish(WebRequest::Get("file:///no such folder/Version.json"))->ResponseCode(), 404);
    // The same file was just found by a direct Head, so the failure here comes from the redirect
    // and not from a missing file.
    peer.Answer({302, "", {{"Location", file}}});
    EXPECT_TRUE(Finish(WebRequest::Get(peer.Url()))->IsNetworkError());
}

TEST_F(WebRequests, APictureIsDecodedOnlyFromAReplyThatIsOne) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">)"
                            R"(<rect width="4" height="2" fill="#ff0000"/></svg>)";
    peer.Answer({200, svg});
    const auto request = Finish(WebRequest::GetPicture(peer.Url()));
    const Ref<Texture> picture = request->Picture();
    ASSERT_TRUE(picture);
    // Asking again must give the same texture, not a second decoded copy.
    EXPECT_EQ(request->Picture(), picture);
    EXPECT_EQ(request->Body(), svg);
    EXPECT_EQ(picture->Width(), 4);
    EXPECT_EQ(picture->Height(), 2);
    // Counting from zero, (3, 1) is the last pixel of the 4 by 2 image.
    EXPECT_EQ(picture->Pixels().At(3, 1), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture->GetUsage(), Texture::Usage::Picture);
    peer.Answer({200, svg});
    EXPECT_EQ(Finish(WebRequest::GetPicture(peer.Url(), Texture::Usage::Plain))->Picture()->GetUsage(),
              Texture::Usage::Plain);

    // Three ways to get no picture: a body that is not an image, an image sent with an error
    // status, and an image fetched by plain Get.
    peer.Answer({200, "coral"});
    EXPECT_FALSE(Finish(WebRequest::GetPicture(peer.Url()))->Picture());
    peer.Answer({404, svg});
    EXPECT_FALSE(Finish(WebRequest::GetPicture(peer.Url()))->Picture());
    peer.Answer({200, svg});
    EXPECT_FALSE(Finish(WebRequest::Get(peer.Url()))->Picture());
}

}  // namespace
}  // namespace Platform
