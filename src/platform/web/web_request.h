// A download that runs beside the frames. A routine awaits it, or polls IsDone:
//
//     const auto request = WebRequest::Get(url, {{"Cache-Control", "no-cache"}});
//     co_await request;
//     if (!request->HasFailed()) Read(request->Body());
//
// A file:// address reads that file, and answers 404 when there is none. Dropping the request ends the download.
#pragma once

#include "platform/core/object.h"
#include "platform/render/texture.h"
#include "platform/web/http.h"

namespace Platform {

class WebRequest {
public:
    // What the worker does with a reply besides keeping its body.
    enum class Decoding {
        None,
        // A large picture takes longer to decode than a frame lasts, so the worker does it.
        Picture,
    };

    static Ref<WebRequest> Get(std::string url, HttpHeaders headers = {});
    static Ref<WebRequest> Head(std::string url, HttpHeaders headers = {});
    // A Get whose reply is also decoded as a PNG, JPEG or SVG picture, which becomes a texture of that usage.
    static Ref<WebRequest> GetPicture(std::string url, Texture::Usage usage = Texture::Usage::Picture,
                                      HttpHeaders headers = {});

    // Sends the request at once.
    explicit WebRequest(HttpRequest request, Decoding decoding = Decoding::None);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest() { Abort(); }

    // Never true in the frame that sent the request, so that the speed of the worker cannot change a run.
    bool IsDone() const;
    // From 0 to 1.
    float Progress() const;
    int64_t DownloadedBytes() const;
    // The request then ends as a network error, unless it has finished already.
    void Abort() { m_Stop.request_stop(); }

    // Until the request is done, these report no failure and an empty reply.
    bool IsNetworkError() const { return IsDone() && Reply().outcome != HttpOutcome::Answered; }
    bool IsHttpError() const { return ResponseCode() >= kHttpFirstError; }
    bool HasFailed() const { return IsNetworkError() || IsHttpError(); }
    std::string ErrorText() const;
    int ResponseCode() const { return Reply().status; }
    std::optional<std::string> ResponseHeader(std::string_view name) const { return Reply().Header(name); }
    const std::string& Body() const { return Reply().body; }
    // The picture of a request that decodes one, once it is done. Null when the reply failed or was no picture. Every
    // call gives the same texture.
    Ref<Texture> Picture();

private:
    struct Download;

    const HttpReply& Reply() const;

    std::shared_ptr<Download> m_Download;  // Shared with the worker.
    std::stop_source m_Stop;
    int64_t m_SentFrame;
    Texture::Usage m_PictureUsage = Texture::Usage::Picture;
    Ref<Texture> m_Picture;
};

}  // namespace Platform
